// "Export In&dicators...": the export row of the indicator table, the tidy
// file of roz-cli indicators.

#include "indicators_file.h"
#include "scenario_commands.h"

namespace roz {

namespace {

constexpr const char* kIndicatorsDialogTitle = "Export Indicators";
constexpr const char* kIndicatorsFilter = "CSV files (*.csv *.CSV);;All Files (*)";

}  // namespace

ExportRow IndicatorsExport(const ScenarioDocument& document, const IndicatorTable& table) {
    ExportRow row{ExportKind::Indicators, QLatin1String(kIndicatorsDialogTitle),
                  QLatin1String(kIndicatorsFilter), QStringLiteral("csv"),
                  ProposedIndicatorsFileName(document.Data().Header.FileName)};
    // Document and table are captured by reference, so both must outlive the row; their contents
    // are read when the file is written, not when the row is built.
    row.Write = [&document, &table](const std::string& path, const QString&, InPlaceRewrite inPlace,
                                    std::string&) {
        return ExportIndicators(path, document.Data(), table, nullptr, inPlace);
    };
    return row;
}

void ScenarioCommands::ExportIndicators(const IndicatorTable& table) {
    // The row is built before Export checks for a scenario; without one it is dropped unrun and no
    // file is written.
    Export(IndicatorsExport(document_, table));
}

}  // namespace roz
