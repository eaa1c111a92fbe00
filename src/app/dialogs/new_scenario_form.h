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

// One item of StatesList: a state's name and its colour.
struct StateListItem {
    std::string Name;
    int32_t Color = 0;
    bool operator==(const StateListItem&) const = default;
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

    // StatesList and its selection (−1 for none).
    const std::vector<StateListItem>& Items() const { return items_; }
    int SelectedIndex() const { return selectedIndex_; }
    void SelectState(int index);

    // StatesText: the name of the selected state.
    const std::string& StatesText() const { return statesText_; }
    bool StatesTextEnabled() const { return statesTextEnabled_; }
    void TypeStateName(const std::string& text);

    // ColorScroller (1 … 512), EditColor and EditNumber.
    int ColorPosition() const { return colorPosition_; }
    bool ColorScrollerEnabled() const { return colorScrollerEnabled_; }
    void ScrollColor(int position);
    int32_t EditColor() const { return editColor_; }
    int EditNumber() const { return colorPosition_; }
    int EditedStateIndex() const { return editedStateIndex_; }

    // The state names as a ";"-list with a ";" after every name, and one
    // colour per state, as the dialog holds them before the list is filled.
    const std::string& DialogStateNames() const { return dialogStateNames_; }
    const std::vector<int32_t>& DialogColors() const { return dialogColors_; }

    // "&Ok": runs the checks; when they pass and "&Ok" is enabled, writes the
    // new scenario into scenario (which holds the current one on entry) and
    // reports Accepted. A refused "&Ok" leaves scenario untouched.
    NewScenarioOutcome PressOk(Scenario& scenario);

    // The checked entries, or false (with the outcome of the refusal).
    bool Entries(NewScenarioEntries& entries, NewScenarioOutcome& outcome);

  private:
    void UpdateOkButton();
    void StatesNumberChanged();
    void FillStatesList();
    void CommitEditColor();

    const Scenario& current_;
    bool copyMode_ = false;
    std::string boxes_[8];
    bool okEnabled_ = true;
    std::vector<StateListItem> items_;
    int selectedIndex_ = -1;
    std::string statesText_;
    bool statesTextEnabled_ = false;
    int colorPosition_ = 1;
    bool colorScrollerEnabled_ = false;
    int32_t editColor_ = 0xFFFFFF;
    int editedStateIndex_ = -1;
    std::string dialogStateNames_;
    std::vector<int32_t> dialogColors_;
};

// A number typed into one of the dialog's boxes: optional blanks, an optional
// "-", digits and decimals after the program's decimal separator or ".".
bool ParseBoxNumber(const std::string& text, double& value);

}  // namespace roz
