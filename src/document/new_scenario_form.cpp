#include "new_scenario_form.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "age_labels.h"
#include "list_items.h"
#include "number_symbols.h"
#include "number_text.h"
#include "numeric_helpers.h"
#include "one_line_text.h"
#include "palette.h"
#include "whole_population_name.h"

namespace roz {

namespace {

constexpr int kShortMax = std::numeric_limits<int16_t>::max();
constexpr int kShortMin = std::numeric_limits<int16_t>::min();

// The design values of the boxes, in the order of NewScenarioBox.
const char* const kDesignValues[8] = {
    "Population Projection of",
    "Variant No X",
    "0-4;5-9;10-14;15-19;20-24;25-29;30-34;35-39;40-44;45-49;50-54;55-59;60-64;65-69;70-74;75+",
    "1990",
    "2025",
    "5",
    "16",
    "4",
};

double Nearest(double x) {
    return RoundHalfEvenToDouble(x);
}

bool FitsShort(double whole) {
    return whole >= kShortMin && whole <= kShortMax;
}

std::string DefaultStateName(int i) {
    return "State " + FormatInteger(i);
}

struct BoxNumber {
    bool Ok = false;   // the box holds a number
    double Value = 0;  // as typed
    double Whole = 0;  // rounded to a whole number
};

BoxNumber ReadBox(const std::string& text) {
    BoxNumber b;
    b.Ok = ParseBoxNumber(text, b.Value);
    b.Whole = b.Ok ? Nearest(b.Value) : 0;
    return b;
}

// The number of list entries a states box asks for: never negative and never
// more states than a scenario can hold, so that a mistyped huge number cannot
// flood the list (such a number is refused by "&Ok" anyway).
int ListedStateCount(const BoxNumber& b) {
    if (!b.Ok || b.Whole <= 0)
        return 0;
    return static_cast<int>(std::min<double>(b.Whole, kShortMax));
}

}  // namespace

bool ParseBoxNumber(const std::string& text, double& value) {
    if (ParseNumber(text, DecimalSeparator(), value))
        return true;
    return DecimalSeparator() != '.' && ParseNumber(text, '.', value);
}

NewScenarioForm::NewScenarioForm(const Scenario& current, bool copyMode)
    : current_(current), copyMode_(copyMode) {
    for (int i = 0; i < 8; ++i)
        boxes_[i] = kDesignValues[i];
    const ScenarioHeader& h = current.Header;
    if (copyMode_) {
        boxes_[int(NewScenarioBox::Header1Text)] = h.LargeHeader;
        boxes_[int(NewScenarioBox::Header2Text)] = h.SmallHeader;
        boxes_[int(NewScenarioBox::AxisText)] = JoinList(h.AgeLabels);
        boxes_[int(NewScenarioBox::StartText)] = FormatInteger(h.StartYear);
        boxes_[int(NewScenarioBox::EndText)] = FormatInteger(h.EndYear);
        boxes_[int(NewScenarioBox::StatesNumberText)] = FormatInteger(h.StateCount);
        boxes_[int(NewScenarioBox::AgeSizeText)] = FormatInteger(h.AgeGroupSize);
        boxes_[int(NewScenarioBox::AgeNumberText)] = FormatInteger(h.AgeGroupCount);
        dialogStateNames_ = h.StateNames;
        dialogColors_ = current.Header.StateColors;
        dialogColors_.resize(std::max(0, int(h.StateCount)), kWhite);
        UpdateOkButton();
    } else {
        const int n = ListedStateCount(ReadBox(boxes_[int(NewScenarioBox::StatesNumberText)]));
        for (int i = 1; i <= n; ++i)
            dialogStateNames_.push_back(DefaultStateName(i));
        dialogColors_.assign(n, kWhite);
    }
    FillStatesList();
}

const std::string& NewScenarioForm::Text(NewScenarioBox box) const {
    return boxes_[int(box)];
}

void NewScenarioForm::SetText(NewScenarioBox box, const std::string& text) {
    // The texts are single lines of the scenario file; the headers are
    // ";"-list items there as well.
    switch (box) {
        case NewScenarioBox::Header1Text:
        case NewScenarioBox::Header2Text:
            boxes_[int(box)] = OneLineText(text, true);
            break;
        case NewScenarioBox::AxisText:
        case NewScenarioBox::StartText:
        case NewScenarioBox::EndText:
        case NewScenarioBox::AgeSizeText:
        case NewScenarioBox::AgeNumberText:
        case NewScenarioBox::StatesNumberText:
            boxes_[int(box)] = OneLineText(text, false);
            break;
    }
    switch (box) {
        case NewScenarioBox::StartText:
        case NewScenarioBox::EndText:
        case NewScenarioBox::AgeSizeText:
        case NewScenarioBox::AgeNumberText:
            if (!ReadBox(text).Ok)
                okEnabled_ = false;
            else
                UpdateOkButton();
            if (box == NewScenarioBox::AgeSizeText || box == NewScenarioBox::AgeNumberText)
                RefillAxisText();
            break;
        case NewScenarioBox::AxisText:
            axisEdited_ = true;
            break;
        case NewScenarioBox::StatesNumberText:
            StatesNumberChanged();
            break;
        case NewScenarioBox::Header1Text:
        case NewScenarioBox::Header2Text:
            break;
    }
}

// The axis text follows the size and number of the age groups until the user
// types into it: labels that fit the groups, "0-4;5-9;…;75+" for 16 groups of
// 5 years (the design value is that one), "0;1;…;100+" for single years.
void NewScenarioForm::RefillAxisText() {
    if (axisEdited_)
        return;
    const BoxNumber size = ReadBox(Text(NewScenarioBox::AgeSizeText));
    const BoxNumber count = ReadBox(Text(NewScenarioBox::AgeNumberText));
    // Beyond the largest possible array the numbers are refused at "&Ok"
    // anyway; no labels are made for them.
    constexpr double kMostGroups = 32767;
    if (!size.Ok || !count.Ok || size.Whole < 1 || count.Whole < 1 || count.Whole > kMostGroups ||
        size.Whole > kMostGroups)
        return;
    boxes_[int(NewScenarioBox::AxisText)] = AgeGroupLabels(int(size.Whole), int(count.Whole));
}

// "&Ok" is usable when the size is at least one year (whole part not 0), the
// projection runs forward and its length is a whole number of periods.
void NewScenarioForm::UpdateOkButton() {
    const BoxNumber start = ReadBox(Text(NewScenarioBox::StartText));
    const BoxNumber end = ReadBox(Text(NewScenarioBox::EndText));
    const BoxNumber size = ReadBox(Text(NewScenarioBox::AgeSizeText));
    okEnabled_ = start.Ok && end.Ok && size.Ok && std::trunc(size.Value) != 0 && start.Value < end.Value &&
                 std::fmod(end.Whole - start.Whole, size.Whole) == 0;
}

void NewScenarioForm::StatesNumberChanged() {
    const BoxNumber number = ReadBox(Text(NewScenarioBox::StatesNumberText));
    if (!number.Ok) {
        okEnabled_ = false;
        return;
    }
    states_.ClearStatesText();
    const int n = ListedStateCount(number);
    const int oldCount = current_.Header.StateCount;
    // Names typed in the dialog are given up for the numbered defaults, or in
    // copy mode for the current scenario's names as far as it has states.
    dialogStateNames_.clear();
    for (int i = 1; i <= n; ++i) {
        if (copyMode_ && i <= oldCount)
            dialogStateNames_.push_back(StateName(current_.Header, i - 1));
        else
            dialogStateNames_.push_back(DefaultStateName(i));
    }
    // Colours: existing entries stay; states the current scenario does not
    // have are white; a new entry for a state it has starts black.
    dialogColors_.resize(n, 0);
    for (int i = std::max(0, oldCount); i < n; ++i)
        dialogColors_[i] = kWhite;
    UpdateOkButton();
    FillStatesList();
}

void NewScenarioForm::FillStatesList() {
    const int n = ListedStateCount(ReadBox(Text(NewScenarioBox::StatesNumberText)));
    std::vector<StateListItem> items;
    items.reserve(n);
    const std::vector<std::string>& names = dialogStateNames_;
    for (int i = 1; i <= n; ++i) {
        const RgbColor color = i <= int(dialogColors_.size()) ? dialogColors_[i - 1] : kWhite;
        items.push_back({i <= int(names.size()) ? names[i - 1] : std::string(), QuantiseColor(color)});
    }
    states_.Fill(std::move(items));
}

bool NewScenarioForm::Entries(NewScenarioEntries& entries, NewScenarioOutcome& outcome) {
    outcome = {};
    const BoxNumber start = ReadBox(Text(NewScenarioBox::StartText));
    const BoxNumber end = ReadBox(Text(NewScenarioBox::EndText));
    const BoxNumber size = ReadBox(Text(NewScenarioBox::AgeSizeText));
    const BoxNumber ages = ReadBox(Text(NewScenarioBox::AgeNumberText));
    const BoxNumber states = ReadBox(Text(NewScenarioBox::StatesNumberText));

    // The four checks in order; each failing one beeps and takes the focus,
    // the last failing one is named. Besides the zero values the checks refuse
    // boxes without a number, negative counts and sizes and values that do not
    // fit the scenario's 16-bit fields; these also select the box's text.
    std::string named;
    const auto fail = [&](const char* name, NewScenarioBox box, bool select) {
        ++outcome.Beeps;
        named = name;
        outcome.HasFocusBox = true;
        outcome.FocusBox = box;
        outcome.SelectFocusBox = select;
    };
    if (!start.Ok || !end.Ok || !FitsShort(start.Whole) || !FitsShort(end.Whole))
        fail("'Starting Year - Ending Year'", NewScenarioBox::EndText, true);
    else if (start.Whole >= end.Whole)
        fail("'Starting Year - Ending Year'", NewScenarioBox::EndText, false);
    if (!states.Ok || states.Whole < 0 || !FitsShort(states.Whole))
        fail("'Number of Multiple States'", NewScenarioBox::StatesNumberText, true);
    else if (states.Whole == 0)
        fail("'Number of Multiple States'", NewScenarioBox::StatesNumberText, false);
    if (!size.Ok || size.Whole < 0 || !FitsShort(size.Whole))
        fail("'Size of Agegroups'", NewScenarioBox::AgeSizeText, true);
    else if (size.Whole == 0)
        fail("'Size of Agegroups'", NewScenarioBox::AgeSizeText, false);
    if (!ages.Ok)
        fail("'Number of Agegroups'", NewScenarioBox::AgeNumberText, true);
    else if (ages.Whole == 0)
        fail("'Number of Agegroups'", NewScenarioBox::AgeNumberText, false);
    if (!named.empty()) {
        outcome.Message = "The parameter " + named + " is not valid!";
        return false;
    }
    if (ages.Value < 4) {
        outcome.Beeps = 1;
        outcome.Message = "The number of agegroups should exceed 3!";
        outcome.HasFocusBox = true;
        outcome.FocusBox = NewScenarioBox::AgeNumberText;
        return false;
    }
    // The transition array S·S·P·2·A is the largest one, except with a single
    // state, where the population (P + 1)·S·2·A is one time point larger than
    // the mortality; both must stay below the limit that the file reader
    // enforces, or the saved scenario could not be opened again.
    const double periods = (end.Whole - start.Whole) / size.Whole;
    const double transitionCells = Nearest(states.Whole * states.Whole * periods * ages.Whole * 2);
    const double populationCells = Nearest((periods + 1) * states.Whole * 2 * ages.Whole);
    if (transitionCells >= double(kMaxArrayCells) || populationCells >= double(kMaxArrayCells)) {
        outcome.Message =
            "The dimensions of your projection are too large,\rso you should decrease the number of states\r"
            "or the number of agegroups or the ending year!";
        return false;
    }

    entries.LargeHeader = Text(NewScenarioBox::Header1Text);
    entries.SmallHeader = Text(NewScenarioBox::Header2Text);
    entries.ContinueLastPeriod = copyMode_ && continueLastPeriod_;
    entries.StartYear = static_cast<int16_t>(start.Whole);
    entries.EndYear = static_cast<int16_t>(end.Whole);
    entries.AgeGroupSize = static_cast<int16_t>(size.Whole);
    entries.AgeGroupCount = static_cast<int16_t>(ages.Whole);
    entries.StateCount = static_cast<int16_t>(states.Whole);
    // One label per age group from the box's ";"-list; groups it does not
    // reach get the empty label.
    entries.AgeLabels = ListItemsOf(Text(NewScenarioBox::AxisText), std::size_t(entries.AgeGroupCount));
    return true;
}

NewScenarioOutcome NewScenarioForm::PressOk(Scenario& scenario) {
    NewScenarioEntries entries;
    NewScenarioOutcome outcome;
    if (!Entries(entries, outcome))
        return outcome;
    // Entries that pass the checks but do not make whole periods keep "&Ok"
    // disabled; the dialog never presses it then.
    if (!okEnabled_)
        return outcome;
    for (const std::string& name : states_.Names())
        if (NamesWholePopulation(name)) {
            outcome.Message = WholePopulationNameMessage();
            return outcome;
        }
    states_.CommitEditColor();
    entries.StateColors = states_.Colors();
    dialogStateNames_ = states_.Names();
    entries.StateNames = dialogStateNames_;
    BuildNewScenario(entries, copyMode_, scenario);
    outcome.Accepted = true;
    return outcome;
}

}  // namespace roz
