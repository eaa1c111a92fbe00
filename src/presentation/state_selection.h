#pragma once
// Which states the charts show: the state list's selection as plain data.
// The list holds "All states" and then the states in state order; any number
// of items may be selected.

#include <vector>

namespace roz {

struct StateSelection {
    bool AllStates = true;       // item "All states" selected
    std::vector<bool> Selected;  // Selected[s - 1]: state s selected (shorter means unselected)

    static StateSelection All() { return {}; }
    static StateSelection None() { return {false, {}}; }
    // States counted from 1.
    static StateSelection Of(const std::vector<int>& states);
    bool IsSelected(int state) const;  // state counted from 1; the item itself
};

// 0 when "All states" is selected, else the number of selected state items.
int CountSelectedStates(const StateSelection& selection);

// Whether the pyramid draws state s (from 1) in colour: every state when the
// count is 0 ("All states", or nothing selected), else the selected ones.
bool PyramidDrawsState(const StateSelection& selection, int state);

// Whether the total population graph draws state s as its own band: only
// with "All states" or the state itself selected (nothing selected draws
// the total area alone).
bool TotalsDrawsState(const StateSelection& selection, int state);

}  // namespace roz
