// The main window's uncertainty commands: Edit > "U&ncertainty..." runs
// random paths around the scenario and puts their bands on the charts,
// File > "Export &Uncertainty..." writes their quantiles as roz-cli simulate
// does. The bands are announced on the hint line while they are shown and
// go with the next change of the scenario (DocumentChanged).

#include <QDir>
#include <QFileInfo>

#include "main_window.h"
#include "uncertainty_dialog.h"

namespace roz {

namespace {

constexpr const char* kExportUncertaintyTitle = "Export Uncertainty";
constexpr const char* kExportUncertaintyFilter = "CSV Files (*.csv);;All Files (*)";

// "/data/two.roz" gives "/data/two-uncertainty.csv".
std::string ProposedUncertaintyFileName(const std::string& scenarioFileName) {
    const QFileInfo file(QString::fromStdString(scenarioFileName.empty() ? "scenario" : scenarioFileName));
    return file.dir().filePath(file.completeBaseName() + QStringLiteral("-uncertainty.csv")).toStdString();
}

}  // namespace

ExportRow UncertaintyExport(const ScenarioDocument& document, const UncertaintyResult& result) {
    ExportRow row{ExportKind::Uncertainty, QLatin1String(kExportUncertaintyTitle),
                  QLatin1String(kExportUncertaintyFilter), QStringLiteral("csv"),
                  ProposedUncertaintyFileName(document.Data().Header.FileName)};
    row.Write = [&result](const std::string& path, const QString&, InPlaceRewrite inPlace, std::string&) {
        return WriteFileAtomically(path, result.QuantileFile(), nullptr, inPlace);
    };
    return row;
}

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

void MainWindow::ShowUncertainty(std::shared_ptr<const UncertaintyResult> result) {
    if (result)
        uncertainty_.Show(std::move(result));
    else
        uncertainty_.Clear();
    UpdateActions();
    hintLine_.ShowBands(uncertainty_.Shown() ? QString::fromStdString(uncertainty_.StatusText()) : QString());
    if (uncertainty_.Shown())
        view_.RedrawCharts();
}

}  // namespace roz
