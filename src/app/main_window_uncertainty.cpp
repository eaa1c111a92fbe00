// The main window's uncertainty commands: Edit > "&Uncertainty..." runs
// random paths around the scenario and puts their bands on the charts,
// File > "Export &Uncertainty..." writes their quantiles as roz-cli simulate
// does. The bands are announced in the status line while they are shown and
// go with the next change of the scenario (DocumentChanged).

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

#include "atomic_file.h"
#include "file_messages.h"
#include "in_place_write.h"
#include "main_window.h"
#include "prompts.h"
#include "uncertainty_dialog.h"
#include "wait_cursor.h"

namespace roz {

namespace {

inline constexpr const char* kExportUncertaintyTitle = "Export Uncertainty";
inline constexpr const char* kExportUncertaintyFilter = "CSV Files (*.csv);;All Files (*)";

// "/data/two.roz" gives "/data/two-uncertainty.csv".
QString ProposedUncertaintyFileName(const std::string& scenarioFileName) {
    // Only the last extension is dropped: "run.v2.roz" becomes "run.v2-uncertainty.csv". An
    // unnamed scenario gives a relative "scenario-uncertainty.csv", which OnFileExportUncertainty
    // then moves into the working directory.
    const QFileInfo file(QString::fromStdString(scenarioFileName.empty() ? "scenario" : scenarioFileName));
    return file.dir().filePath(file.completeBaseName() + QStringLiteral("-uncertainty.csv"));
}

}  // namespace

// A null result skips ShowUncertainty, because there null means clear: bands from an earlier run
// stay on the charts.
void MainWindow::OnEditUncertainty() {
    if (!document_.HasScenario() || !view_.Active())
        return;
    std::shared_ptr<const UncertaintyResult> result =
        RunUncertaintyDialog(this, document_.Data(), uncertainty_.Settings());
    if (result)
        ShowUncertainty(std::move(result));
}

// Null clears the bands and a result replaces them; either way the export command and the status
// line are brought into step here. Only the showing branch redraws the charts, so a caller that
// passes null has to see to the redraw itself.
void MainWindow::ShowUncertainty(std::shared_ptr<const UncertaintyResult> result) {
    if (result)
        uncertainty_.Show(std::move(result));
    else
        uncertainty_.Clear();
    // Asked after Show or Clear has run, so that the command is enabled exactly while there are
    // bands to export.
    fileExportUncertainty_->setEnabled(uncertainty_.Shown());
    QStatusBar* status = statusBar();
    status->setObjectName(QStringLiteral("UncertaintyStatus"));
    if (uncertainty_.Shown()) {
        status->showMessage(QString::fromStdString(uncertainty_.StatusText()));
        status->show();
        view_.RedrawCharts();
    } else {
        status->clearMessage();
        status->hide();
    }
}

void MainWindow::OnFileExportUncertainty() {
    const UncertaintyResult* result = uncertainty_.Result();
    if (!result)
        return;
    FileDialogRequest request;
    request.Title = QLatin1String(kExportUncertaintyTitle);
    request.Filter = QLatin1String(kExportUncertaintyFilter);
    request.DefaultSuffix = QStringLiteral("csv");
    QString proposed = ProposedUncertaintyFileName(document_.Data().Header.FileName);
    // The scenario's folder may be unknown or gone; then just the file name is kept. If /gone does
    // not exist, "/gone/two-uncertainty.csv" with the working directory /work becomes
    // "/work/two-uncertainty.csv".
    if (QFileInfo(proposed).isRelative() || !QFileInfo(proposed).dir().exists())
        proposed = QDir(workingDirectory_).filePath(QFileInfo(proposed).fileName());
    request.ProposedPath = proposed;
    request.ConfirmOverwrite = true;
    const std::optional<QString> path = CurrentPrompts().SaveFile(this, request);
    // An empty path counts as a cancelled dialog.
    if (!path || path->isEmpty())
        return;
    const std::optional<FileResult> written =
        WriteAskingBeforeInPlace(this, QLatin1String(kExportUncertaintyTitle), [&](InPlaceRewrite inPlace) {
            return WriteFileAtomically(path->toStdString(), result->QuantileFile(), nullptr, inPlace);
        });
    // Without a value there is no write result to report, and the command ends silently; only a
    // write that was tried and failed gets a message.
    if (written && !written->Ok)
        CurrentPrompts().Message(
            this, QLatin1String(kExportUncertaintyTitle),
            QString::fromStdString(FileFailureMessage(FileCommand::SaveResults, *written).Text),
            PromptIcon::Exclamation, PromptButtons::Ok);
}

}  // namespace roz
