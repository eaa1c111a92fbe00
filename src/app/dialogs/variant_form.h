#pragma once
// The variant dialog "Make Variant" without widgets: the choices of a
// variant as roz-cli variant offers them — constant fertility, a fertility
// shift with its phase-in over the first periods, a mortality shift and a
// migration factor — the note for the small header, and "&Ok", which makes
// the variant. The dialog forwards the user's edits here; tests drive this
// class directly.
//
// The boxes hold numbers with the program's decimal separator. The phase-in
// list separates its numbers by ";" or, where the decimal separator is not
// ",", by "," (one of them in a list); it may be empty. The note follows the choices
// (VariantNote) until the user types into it; from then on it is the user's.
// An empty note leaves the small header as it is.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "scenario.h"
#include "scenario_variant.h"
#include "variant_edit.h"

namespace roz {

enum class VariantChoice { ConstantFertility, FertilityShift, MortalityShift, MigrationFactor };
enum class VariantBox { Shift, PhaseIn, Years, Factor };

// What pressing "&Ok" led to: accepted; a beep with the whole text of the
// offending box selected (no number there); or the message of a variant the
// engine refused (a target that cannot be reached, a negative factor), its
// second line naming the state, sex and period.
struct VariantOutcome {
    bool Accepted = false;
    bool Beep = false;
    VariantBox SelectBox = VariantBox::Shift;
    std::optional<ScheduleMessage> Message;
};

class VariantForm {
  public:
    // `scenario` must outlive the form; it is only read.
    explicit VariantForm(const Scenario& scenario);

    bool Chosen(VariantChoice choice) const { return chosen_[int(choice)]; }
    void Choose(VariantChoice choice, bool on);
    // The box belongs to a chosen option (otherwise the dialog disables it).
    bool BoxEnabled(VariantBox box) const;
    const std::string& Text(VariantBox box) const { return boxes_[std::size_t(box)]; }
    void SetText(VariantBox box, std::string text);

    // The note and the small header it gives.
    const std::string& Note() const { return note_; }
    bool NoteTyped() const { return noteTyped_; }
    // The user typed the note (a line break or ";" is left out when it is
    // added to the header).
    void TypeNote(std::string note);
    std::string SmallHeader() const;

    // "&Ok" is offered once something is chosen.
    bool OkEnabled() const;
    // The options the boxes describe, or nothing while a chosen box holds no
    // number (or the phase-in list no list of numbers).
    std::optional<VariantOptions> Options() const;

    // "&Ok": reads the boxes and makes the variant of the scenario. Accepted
    // only when the variant could be made; the scenario is never touched.
    VariantOutcome PressOk();
    // After an accepted "&Ok": the edit of the variant, one step of the
    // document (nothing before, or when taken already).
    std::unique_ptr<VariantEdit> TakeEdit();

    // After "Make Variant" the window may offer the scenario before the
    // variant as the reference to compare with; on by default.
    bool CompareWithBefore() const { return compareWithBefore_; }
    void SetCompareWithBefore(bool on) { compareWithBefore_ = on; }

  private:
    std::optional<VariantBox> FirstBadBox() const;
    void FollowChoices();

    const Scenario& scenario_;
    bool chosen_[4] = {false, false, false, false};
    std::array<std::string, 4> boxes_;  // in the order of VariantBox
    std::string note_;
    bool noteTyped_ = false;
    bool compareWithBefore_ = true;
    std::unique_ptr<VariantEdit> edit_;
};

// The numbers of a phase-in list ("0.25, 0.4"; with "," decimals "0,25; 0,4"),
// or nothing. An empty or blank text is an empty list.
std::optional<std::vector<double>> ReadPhaseIn(std::string_view text);

}  // namespace roz
