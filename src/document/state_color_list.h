#pragma once
// The states' names and colours as the New dialog and the graph settings
// dialog edit them, without widgets: the list of states, the name box of the
// selected state, the colour scroll bar over the 512-colour palette, the
// colour swatch and the number box beside it. The dialogs' widget group
// (StateColorGroup) shows one of these and forwards the user's edits here;
// tests drive it directly.
//
// The colour chosen with the scroll bar belongs to the swatch until it is
// committed: to the state edited so far when another state is selected, and
// by the dialog's "&Ok".

#include <functional>
#include <string>
#include <vector>

#include "color.h"

namespace roz {

// One item of the state list: a state's name and its colour.
struct StateListItem {
    std::string Name;
    RgbColor Color = 0;
    bool operator==(const StateListItem&) const = default;
};

class StateColorList {
  public:
    // Told of every edit the scenario should know of: a name typed (whether
    // or not a state is selected) and a changed colour committed to a state.
    void SetEditHandler(std::function<void()> edited) { edited_ = std::move(edited); }

    // Refills the list (colours as given): nothing selected, no state
    // edited, the swatch white.
    void Fill(std::vector<StateListItem> items);

    const std::vector<StateListItem>& Items() const { return items_; }
    int SelectedIndex() const { return selectedIndex_; }
    // Selects item index (−1 or out of range: none, which disables the
    // scroll bar). The colour chosen for the state edited before stays with
    // it; the name box and the scroll bar then show the selected state.
    void SelectState(int index);

    // The name box: the selected state's name.
    const std::string& StatesText() const { return statesText_; }
    bool StatesTextEnabled() const { return statesTextEnabled_; }
    // The user typed into the name box. Line breaks become spaces, ";" is
    // left out and the name is cut to kStateNameMaxLength characters; an
    // emptied name shows as "?" in the list.
    void TypeStateName(const std::string& text);
    void ClearStatesText() { statesText_.clear(); }

    // The scroll bar (1 … 512), the swatch and the number box.
    int ColorPosition() const { return colorPosition_; }
    bool ColorScrollerEnabled() const { return colorScrollerEnabled_; }
    void ScrollColor(int position);
    RgbColor EditColor() const { return editColor_; }
    int EditNumber() const { return colorPosition_; }
    int EditedStateIndex() const { return editedStateIndex_; }

    // Gives the swatch's colour to the state last edited; true when that
    // changed the state's colour.
    bool CommitEditColor();

    // The items' names and their colours, in list order.
    std::vector<std::string> Names() const;
    std::vector<RgbColor> Colors() const;

  private:
    void Edited() const {
        if (edited_)
            edited_();
    }

    std::vector<StateListItem> items_;
    int selectedIndex_ = -1;
    std::string statesText_;
    bool statesTextEnabled_ = false;
    int colorPosition_ = 1;
    bool colorScrollerEnabled_ = false;
    RgbColor editColor_ = 0xFFFFFF;
    int editedStateIndex_ = -1;
    std::function<void()> edited_;
};

}  // namespace roz
