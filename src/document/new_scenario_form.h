#pragma once
// The New dialog's behaviour, without widgets: the texts of its boxes, the
// list of states with their colours, the colour scroll bar, the state of
// "&Ok", every change handler and the checks of "&Ok". The dialog widget
// forwards the user's edits here and shows the result; tests drive this class
// directly.

#include <cstdint>
#include <string>
#include <vector>

#include "new_scenario_builder.h"
#include "scenario.h"
#include "state_color_list.h"

namespace roz {

// The text boxes of the dialog.
enum class NewScenarioBox {
    Header1Text,
    Header2Text,
    AxisText,
    StartText,
    EndText,
    AgeSizeText,
    AgeNumberText,
    StatesNumberText,
};

// What pressing "&Ok" led to.
struct NewScenarioOutcome {
    bool Accepted = false;
    int Beeps = 0;             // one per failing check
    std::string Message;       // empty when no message is shown; lines joined by '\r'
    bool HasFocusBox = false;  // whether the focus moves to FocusBox
    NewScenarioBox FocusBox = NewScenarioBox::Header1Text;
    bool SelectFocusBox = false;  // the whole text of FocusBox is selected as well
};

inline constexpr const char* kNewScenarioTitle = "New ROZ Projection";

class NewScenarioForm {
  public:
    // Opens the dialog: with copyMode the boxes, names and colours come from
    // current, otherwise the boxes hold their design values and the states are
    // "State 1" … in white. current is the scenario the program holds (an
    // empty one when there is none); it is kept by reference and must outlive
    // the form.
    NewScenarioForm(const Scenario& current, bool copyMode);

    bool CopyMode() const { return copyMode_; }

    // The text boxes. SetText is a change of the box (typed by the user) and
    // runs the box's change handling.
    const std::string& Text(NewScenarioBox box) const;
    void SetText(NewScenarioBox box, const std::string& text);

    bool OkEnabled() const { return okEnabled_; }

    // Copy mode's check box "Continue the last period's rates into added
    // periods" (off: added periods start at zero).
    bool ContinueLastPeriod() const { return continueLastPeriod_; }
    void SetContinueLastPeriod(bool on) { continueLastPeriod_ = on; }

    // StatesList with the name box, the colour scroll bar, EditColor and
    // EditNumber (see StateColorList); the widget group edits it directly.
    StateColorList& States() { return states_; }
    const StateColorList& States() const { return states_; }
    const std::vector<StateListItem>& Items() const { return states_.Items(); }
    int SelectedIndex() const { return states_.SelectedIndex(); }
    void SelectState(int index) { states_.SelectState(index); }
    const std::string& StatesText() const { return states_.StatesText(); }
    bool StatesTextEnabled() const { return states_.StatesTextEnabled(); }
    void TypeStateName(const std::string& text) { states_.TypeStateName(text); }
    int ColorPosition() const { return states_.ColorPosition(); }
    bool ColorScrollerEnabled() const { return states_.ColorScrollerEnabled(); }
    void ScrollColor(int position) { states_.ScrollColor(position); }
    RgbColor EditColor() const { return states_.EditColor(); }
    int EditNumber() const { return states_.EditNumber(); }
    int EditedStateIndex() const { return states_.EditedStateIndex(); }

    // The state names and one colour per state, as the dialog holds them
    // before the list is filled.
    const std::vector<std::string>& DialogStateNames() const { return dialogStateNames_; }
    const std::vector<RgbColor>& DialogColors() const { return dialogColors_; }

    // "&Ok": runs the checks; when they pass and "&Ok" is enabled, writes the
    // new scenario into scenario (which holds the current one on entry) and
    // reports Accepted. A refused "&Ok" leaves scenario untouched.
    NewScenarioOutcome PressOk(Scenario& scenario);

    // The checked entries, or false (with the outcome of the refusal).
    bool Entries(NewScenarioEntries& entries, NewScenarioOutcome& outcome);

  private:
    void UpdateOkButton();
    void RefillAxisText();
    void StatesNumberChanged();
    void FillStatesList();

    const Scenario& current_;
    bool copyMode_ = false;
    std::string boxes_[8];
    bool okEnabled_ = true;
    bool axisEdited_ = false;
    bool continueLastPeriod_ = false;  // typed into by the user: no longer refilled
    StateColorList states_;
    std::vector<std::string> dialogStateNames_;
    std::vector<RgbColor> dialogColors_;
};

// A number typed into one of the dialog's boxes: optional blanks, an optional
// "-", digits and decimals after the program's decimal separator or ".".
bool ParseBoxNumber(const std::string& text, double& value);

}  // namespace roz
