// The main window's "Export Report as &HTML or PDF...": the report of
// roz-cli report for the open scenario, as one row of the export command —
// the references being compared, the population bands of the run shown (if
// any), the pyramids at the first, middle and last time points and the
// window's chart settings. The file type chosen in the dialog decides
// between the HTML page and the A4 pages of a PDF.

#include <QDate>

#include "main_window.h"
#include "number_text.h"
#include "path_name.h"
#include "report_content.h"
#include "report_writer.h"
#include "set_chart_data.h"

namespace roz {

namespace {

constexpr const char* kReportFilter = "HTML pages (*.html *.htm);;PDF files (*.pdf);;All Files (*)";

std::string ProposedReportName(const std::string& scenarioFileName) {
    const std::size_t slash = scenarioFileName.find_last_of('/');
    const std::size_t dot = scenarioFileName.find_last_of('.');
    const std::string stem = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                 ? scenarioFileName
                                 : scenarioFileName.substr(0, dot);
    return stem + "-report.html";
}

}  // namespace

void MainWindow::OnFileExportReport() {
    if (!view_.Active())
        return;
    const Scenario& scenario = document_.Data();
    const std::string& fileName = scenario.Header.FileName;
    auto in = std::make_shared<ReportInputs>();
    in->Open = &scenario;
    in->Result = &document_.Result();
    in->Table = &indicators_;
    in->FileName = FileNameOf(fileName);
    in->References = comparison_.References();
    if (const UncertaintyResult* run = uncertainty_.Result()) {
        in->PopulationBands = SetBandsOfTimePoints(run->PopulationOfStates({}), indicators_);
        in->BandsNote = FormatNumber(double(run->Runs()), "###,###,###,##0") + " runs, seed " +
                        FormatInteger(static_cast<long long>(run->Settings().Seed));
    }
    in->Years = DefaultReportYears(scenario);
    in->Settings = settings_;
    in->Date = QDate::currentDate().toString(Qt::ISODate).toStdString();

    ExportRow row{ExportKind::Report,     QStringLiteral("Export Report"), QLatin1String(kReportFilter),
                  QStringLiteral("html"), ProposedReportName(fileName),    true};
    row.Write = [in](const std::string& path, const QString& fileType, InPlaceRewrite inPlace, std::string&) {
        const ReportDocument document = AssembleReport(*in);
        const bool pdf = fileType.contains(QStringLiteral("*.pdf")) ||
                         (!fileType.contains(QStringLiteral("*.html")) && IsPdfReportName(path));
        const std::string bytes = pdf ? ReportPdfBytes(document) : ReportHtmlText(document);
        if (bytes.empty())
            return FileResult::Failure(FileError::EncodingFailed);
        return WriteFileAtomically(path, bytes, nullptr, inPlace);
    };
    commands_.Export(row);
}

}  // namespace roz
