/*
 * Builds and queries the set of states the charts show. The pyramid and the totals graph differ
 * when nothing is selected: PyramidDrawsState is then true for every state, TotalsDrawsState for
 * none.
 */
#include "state_selection.h"

namespace roz {

StateSelection StateSelection::Of(const std::vector<int>& states) {
    StateSelection selection{false, {}};
    for (int s : states) {
        if (s < 1)
            continue;
        // Grows only as far as the highest state named: {3, 1} gives true, false, true. Duplicates
        // change nothing.
        if (selection.Selected.size() < static_cast<std::size_t>(s))
            selection.Selected.resize(s, false);
        selection.Selected[static_cast<std::size_t>(s - 1)] = true;
    }
    return selection;
}

bool StateSelection::IsSelected(int state) const {
    // The range check must come first, as the vector may be shorter than the state list.
    return state >= 1 && static_cast<std::size_t>(state) <= Selected.size() && Selected[state - 1];
}

int CountSelectedStates(const StateSelection& selection) {
    if (selection.AllStates)
        return 0;
    int n = 0;
    for (bool b : selection.Selected)
        n += b ? 1 : 0;
    return n;
}

bool PyramidDrawsState(const StateSelection& selection, int state) {
    return CountSelectedStates(selection) == 0 || selection.IsSelected(state);
}

bool TotalsDrawsState(const StateSelection& selection, int state) {
    return selection.AllStates || selection.IsSelected(state);
}

}  // namespace roz
