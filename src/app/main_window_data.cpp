// The main window's "&Import Data...": the import runs through
// DataCommands; after an accepted import the hint line says what came in,
// until the document changes again.

#include "main_window.h"

namespace roz {

void MainWindow::OnFileImportData() {
    const std::optional<std::string> imported = dataCommands_.Import(this, workingDirectory_);
    if (imported)
        hintLine_.ShowReport(QString::fromStdString(*imported));
}

}  // namespace roz
