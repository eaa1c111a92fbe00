// What the enabling of the main window's commands reads of the document,
// the view, the comparison and the bands.

#include "main_window.h"

namespace roz {

CommandState MainWindow::CurrentCommandState() const {
    CommandState state;
    state.Scenario = view_.Active();
    state.StateCount = state.Scenario ? document_.Data().Header.StateCount : 0;
    state.CanUndo = document_.CanUndo();
    state.CanRedo = document_.CanRedo();
    state.ChartShown = state.Scenario && view_.CurrentView() != ViewKind::Results;
    state.PyramidShown = state.Scenario && view_.CurrentView() == ViewKind::Pyramid;
    state.Comparing = comparison_.Comparing();
    state.BandsShown = uncertainty_.Shown();
    return state;
}

}  // namespace roz
