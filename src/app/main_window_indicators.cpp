// The main window's "Export In&dicators...": the indicator table of the
// document's projection as roz-cli indicators writes it.

#include "main_window.h"

namespace roz {

void MainWindow::OnFileExportIndicators() {
    if (!view_.Active())
        return;
    commands_.ExportIndicators(indicators_);
}

}  // namespace roz
