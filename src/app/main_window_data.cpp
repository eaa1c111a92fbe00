// The main window's data-table commands: "&Import Data..." and "E&xport
// Data..." run through DataCommands; after an accepted import the hint line
// says what came in, until the document changes again.

#include <QGroupBox>
#include <QLabel>

#include "main_window.h"

namespace roz {

void MainWindow::OnFileImportData() {
    const std::optional<std::string> imported = dataCommands_.Import(this, workingDirectory_);
    if (!imported)
        return;
    // What came in is longer than a tool button's hint: the line wraps into
    // the room above the presentation frame, its first line where the hints
    // stand.
    infoLabel_->setWordWrap(true);
    infoLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    infoLabel_->resize(infoLabel_->width(),
                       std::max(infoLabel_->height(), framePresent_->y() - infoLabel_->y() - 2));
    importReport_ = QString::fromStdString(*imported);
    infoLabel_->setText(importReport_);
}

void MainWindow::ForgetImportReport() {
    // The document's notice of the import itself comes before the report.
    if (!importReport_.isEmpty() && infoLabel_->text() == importReport_)
        infoLabel_->clear();
    importReport_.clear();
}

void MainWindow::OnFileExportData() {
    dataCommands_.Export(this, workingDirectory_);
}

}  // namespace roz
