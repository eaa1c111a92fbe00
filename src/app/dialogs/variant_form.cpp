/*
 * Holds the choices, number texts and note of a variant, and turns them into an edit of the
 * scenario. Changing a choice or a number rewrites the note until the user types one. The numbers
 * stay plain text and are parsed again whenever they are needed, so half-typed input is allowed.
 * PressOk checks the boxes in use, makes the variant and either stores the edit for TakeEdit or
 * reports what stopped it.
 */
#include "variant_form.h"

#include "number_symbols.h"
#include "number_text.h"

namespace roz {

namespace {

// "0.5" with the program's decimal separator.
std::string Decimal(std::string text) {
    for (char& c : text)
        c = c == '.' ? DecimalSeparator() : c;
    return text;
}

std::optional<double> ReadNumber(std::string_view text) {
    double value = 0;
    if (!ParseNumber(text, DecimalSeparator(), value))
        return std::nullopt;
    return value;
}

bool Blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

// Blank text is a valid empty list; nullopt is kept for text that cannot be read.
std::optional<std::vector<double>> ReadPhaseIn(std::string_view text) {
    std::vector<double> values;
    if (Blank(text))
        return values;
    // Where the comma is the decimal separator it cannot also part the list: "0,25; 0,4" then
    // reads as 0.25 and 0.4.
    const std::string separators = DecimalSeparator() == ',' ? ";" : ";,";
    // One separator a list: "0,25; 0,4" typed with "." decimals is a
    // mistake, not four numbers.
    if (separators.size() > 1 && text.find(';') != std::string_view::npos &&
        text.find(',') != std::string_view::npos)
        return std::nullopt;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last number end is npos, and the huge count it gives is cut by substr to the
        // rest of the text. start is at most the text's length, so substr does not throw.
        const std::optional<double> value = ReadNumber(text.substr(start, end - start));
        if (!value)
            return std::nullopt;
        values.push_back(*value);
        if (end == std::string_view::npos)
            return values;
        start = end + 1;
    }
}

// The UN's high variant stands in the boxes until the user changes them:
// +0.5 children per woman, reached over +0.25 and +0.4 in the first two
// periods; two years more life expectancy; zero migration.
VariantForm::VariantForm(const Scenario& scenario)
    : scenario_(scenario),
      boxes_{Decimal("0.5"), Decimal(DecimalSeparator() == ',' ? "0.25; 0.4" : "0.25, 0.4"), "2", "0"} {}

void VariantForm::Choose(VariantChoice choice, bool on) {
    chosen_[int(choice)] = on;
    FollowChoices();
}

bool VariantForm::BoxEnabled(VariantBox box) const {
    switch (box) {
        case VariantBox::Shift:
        case VariantBox::PhaseIn:
            return Chosen(VariantChoice::FertilityShift);
        case VariantBox::Years:
            return Chosen(VariantChoice::MortalityShift);
        case VariantBox::Factor:
            break;
    }
    return Chosen(VariantChoice::MigrationFactor);
}

void VariantForm::SetText(VariantBox box, std::string text) {
    boxes_[std::size_t(box)] = std::move(text);
    FollowChoices();
}

// Emptying the note counts as typing it too, so later choices leave it empty.
void VariantForm::TypeNote(std::string note) {
    note_ = std::move(note);
    noteTyped_ = true;
}

std::string VariantForm::SmallHeader() const {
    return SmallHeaderWithNote(scenario_.Header.SmallHeader, note_);
}

bool VariantForm::OkEnabled() const {
    for (const bool chosen : chosen_)
        if (chosen)
            return true;
    return false;
}

// Boxes of choices that are off are skipped: unreadable text under years does not matter while the
// mortality shift is not chosen.
std::optional<VariantBox> VariantForm::FirstBadBox() const {
    for (const VariantBox box :
         {VariantBox::Shift, VariantBox::PhaseIn, VariantBox::Years, VariantBox::Factor}) {
        if (!BoxEnabled(box))
            continue;
        const bool good = box == VariantBox::PhaseIn ? ReadPhaseIn(Text(box)).has_value()
                                                     : ReadNumber(Text(box)).has_value();
        if (!good)
            return box;
    }
    return std::nullopt;
}

std::optional<VariantOptions> VariantForm::Options() const {
    if (FirstBadBox())
        return std::nullopt;
    VariantOptions o;
    o.ConstantFertility = Chosen(VariantChoice::ConstantFertility);
    if (Chosen(VariantChoice::FertilityShift)) {
        o.FertilityShift = ReadNumber(Text(VariantBox::Shift));
        // The dereference relies on the FirstBadBox check above, which has already read this same
        // text with success. A blank box gives an empty list here.
        o.PhaseIn = *ReadPhaseIn(Text(VariantBox::PhaseIn));
    }
    if (Chosen(VariantChoice::MortalityShift))
        o.MortalityShift = ReadNumber(Text(VariantBox::Years));
    if (Chosen(VariantChoice::MigrationFactor))
        o.MigrationFactor = ReadNumber(Text(VariantBox::Factor));
    return o;
}

// The note says what the choices do, as long as the user has not typed it;
// while a box holds no number it keeps what it said.
void VariantForm::FollowChoices() {
    if (noteTyped_)
        return;
    if (const std::optional<VariantOptions> o = Options())
        note_ = VariantNote(*o);
}

VariantOutcome VariantForm::PressOk() {
    VariantOutcome outcome;
    // Dropped before any check, so that a press that fails cannot leave the edit of an earlier one
    // to be taken.
    edit_.reset();
    if (!OkEnabled())
        return outcome;
    if (const std::optional<VariantBox> bad = FirstBadBox()) {
        outcome.Beep = true;
        outcome.SelectBox = *bad;
        return outcome;
    }
    // Options has a value here, because FirstBadBox has just found nothing wrong and no text has
    // changed since.
    ScenarioVariant variant = MakeVariant(scenario_, *Options());
    if (!variant.Ok()) {
        ScheduleMessage message = variant.Refusal->Message;
        const std::string place = RefusalPlace(scenario_.Header, variant.RefusedKind, *variant.Refusal);
        if (!place.empty())
            message.Text += "\r" + place;
        outcome.Message = std::move(message);
        return outcome;
    }
    // The note reaches the scenario only through the header built here, as it reads at the moment
    // of the press.
    edit_ = MakeVariantEdit(std::move(variant.Arrays), SmallHeader());
    outcome.Accepted = true;
    return outcome;
}

// Hands over ownership: a second call gives nullptr until another press is accepted.
std::unique_ptr<VariantEdit> VariantForm::TakeEdit() {
    return std::move(edit_);
}

}  // namespace roz
