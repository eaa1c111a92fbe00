/*
 * Keeps a state list in step with a name box and a colour swatch. A typed name goes into the
 * selected item at once, while a scrolled colour waits in the swatch until CommitEditColor writes
 * it. The selected and the edited index are separate: selecting nothing clears only the first, so
 * a waiting colour can still be committed.
 */
#include "state_color_list.h"

#include <algorithm>

#include "color.h"
#include "one_line_text.h"
#include "palette.h"

namespace roz {

void StateColorList::Fill(std::vector<StateListItem> items) {
    // Dropped so that a colour waiting for the old list cannot be committed to an item of the new
    // one.
    editedStateIndex_ = -1;
    items_ = std::move(items);
    selectedIndex_ = -1;
    editColor_ = kWhite;
}

bool StateColorList::CommitEditColor() {
    if (editedStateIndex_ < 0 || editedStateIndex_ >= int(items_.size()) ||
        items_[editedStateIndex_].Color == editColor_)
        return false;
    items_[editedStateIndex_].Color = editColor_;
    Edited();
    return true;
}

void StateColorList::SelectState(int index) {
    if (index < 0 || index >= int(items_.size())) {
        selectedIndex_ = -1;
        colorScrollerEnabled_ = false;
        return;
    }
    selectedIndex_ = index;
    // Must run before the swatch is reloaded below, while editedStateIndex_ still names the state
    // edited before.
    CommitEditColor();
    statesText_ = items_[index].Name;
    editColor_ = items_[index].Color;
    colorScrollerEnabled_ = true;
    statesTextEnabled_ = true;
    colorPosition_ = PaletteIndex(editColor_);
    editedStateIndex_ = index;
}

void StateColorList::TypeStateName(const std::string& text) {
    // A ";" would split the name into two items of the name list and shift
    // every later state's name, so it is not taken.
    const std::string name = OneLineText(text, true, kStateNameMaxLength);
    statesText_ = name;
    Edited();
    if (selectedIndex_ < 0)
        return;
    items_[selectedIndex_].Name = name.empty() ? "?" : name;
}

void StateColorList::ScrollColor(int position) {
    // Positions count from 1, so 0 becomes 1 and 600 becomes 512.
    colorPosition_ = std::clamp(position, 1, kPaletteSize);
    editColor_ = PaletteColor(colorPosition_);
}

std::vector<std::string> StateColorList::Names() const {
    std::vector<std::string> names;
    names.reserve(items_.size());
    for (const StateListItem& item : items_)
        names.push_back(item.Name);
    return names;
}

std::vector<RgbColor> StateColorList::Colors() const {
    std::vector<RgbColor> colors;
    colors.reserve(items_.size());
    for (const StateListItem& item : items_)
        colors.push_back(item.Color);
    return colors;
}

}  // namespace roz
