// The main window's data-table commands: "&Import Data..." and "E&xport
// Data..." run through DataCommands; after an accepted import the hint line
// says what came in.

#include <QLabel>

#include "main_window.h"

namespace roz {

void MainWindow::OnFileImportData() {
    const std::optional<std::string> imported = dataCommands_.Import(this, workingDirectory_);
    if (imported)
        infoLabel_->setText(QString::fromStdString(*imported));
}

void MainWindow::OnFileExportData() {
    dataCommands_.Export(this, workingDirectory_);
}

}  // namespace roz
