// The main window's comparison with a reference scenario: "Compare
// &With..." reads one, "Stop &Comparing" ends it, and every drawing of the
// charts (on screen, printed, exported) overlays what of it matches. The
// reference outlives the open scenario: a new or opened scenario is matched
// against the same reference until the user stops comparing.

#include "main_window.h"
#include "view_controller.h"

namespace roz {

void MainWindow::OnFileCompareWith() {
    std::string path;
    std::optional<Scenario> scenario = commands_.ReadReference(path);
    if (!scenario)
        return;
    SetReference(std::move(*scenario), path.substr(path.find_last_of('/') + 1));
}

void MainWindow::SetReference(Scenario scenario, const std::string& label) {
    comparison_.SetReference(std::move(scenario), label);
    UpdateActions();
    if (view_.Active())
        view_.RedrawCharts();
}

void MainWindow::OnFileStopComparing() {
    comparison_.StopComparing();
    UpdateActions();
    hintLine_.Clear();
    if (view_.Active())
        view_.RedrawCharts();
}

const ReferenceOverlay* MainWindow::MatchReference() {
    if (!comparison_.Comparing() || !document_.HasScenario())
        return nullptr;
    return comparison_.Match(document_.Data(), Selection(), view_.DisplayedYear());
}

}  // namespace roz
