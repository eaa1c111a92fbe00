// roz-cli report: a projection report of a scenario as one self-contained
// HTML page (the charts as inline SVG) or, for a name ending in ".pdf", A4
// pages: headers and story, assumptions, the projection set with the
// references and the bands of random paths, pyramids, the components of
// change and the indicator tables. Part of roz-render, as it draws charts
// with Qt.

#include <QByteArray>
#include <QGuiApplication>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "chart_settings.h"
#include "cli_arguments.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "cli_usage.h"
#include "number_text.h"
#include "offscreen_application.h"
#include "path_name.h"
#include "path_simulation.h"
#include "printer_font.h"
#include "report_content.h"
#include "report_writer.h"
#include "scenario_projection.h"
#include "set_chart_data.h"
#include "set_chart_sources.h"
#include "settings_file.h"

namespace roz::cli {

namespace {

// The command line once parsed. Runs stays empty unless --runs is given, and that decides whether
// random paths are simulated; Seed is used only in that case. Years may be empty, which means the
// default years of the report.
struct ReportRequest {
    std::string In, Out, Workdir, Bands;
    std::vector<std::string> References;
    std::optional<long long> Runs;
    std::uint64_t Seed = 1;
    std::vector<int> Years;
};

// Digits only, filling the whole text: "12x", "+5" and a number too large for Integer all give
// nothing. The minus sign is tested by hand because from_chars accepts one for signed types. The
// test for an empty text must stay ahead of text[0].
template <typename Integer>
std::optional<Integer> WholeNumber(std::string_view text) {
    Integer value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text[0] == '-' || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The day of the report: today (UTC), or the day of SOURCE_DATE_EPOCH where
// that is set, as reproducible builds ask, so that a report can be made again
// byte for byte.
std::string ReportDate() {
    using namespace std::chrono;
    // The clock is the fallback: a SOURCE_DATE_EPOCH that is not a whole number is passed over
    // without a message. With 86400 the date becomes 1970-01-02.
    sys_seconds now = time_point_cast<seconds>(system_clock::now());
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"))
        if (const auto s = WholeNumber<long long>(epoch))
            now = sys_seconds(seconds(*s));
    const year_month_day day{floor<days>(now)};
    // Pads to two digits, so that month 7 is written "07".
    auto two = [](unsigned v) {
        std::string text = FormatInteger(v);
        if (text.size() < 2)
            text.insert(text.begin(), '0');
        return text;
    };
    return FormatInteger(int(day.year())) + "-" + two(unsigned(day.month())) + "-" + two(unsigned(day.day()));
}

// Returns the message for a usage error, or nothing when the request is complete. The handlers
// follow the same rule and write straight into r, so after an error r may be partly filled and
// must not be used.
std::optional<std::string> ParseRequest(const Arguments& args, ReportRequest& r) {
    OptionReader reader;
    reader.AddValue("--reference", [&](const std::string& value) -> std::optional<std::string> {
        r.References.push_back(value);
        return std::nullopt;
    });
    reader.AddValue("--runs", [&](const std::string& value) -> std::optional<std::string> {
        const auto runs = WholeNumber<long long>(value);
        if (!runs || *runs < 2 || *runs > kMaxPathRuns)
            return "--runs must be a whole number from 2 to " + FormatInteger(kMaxPathRuns);
        r.Runs = *runs;
        return std::nullopt;
    });
    reader.AddValue("--seed", [&](const std::string& value) -> std::optional<std::string> {
        const auto seed = WholeNumber<std::uint64_t>(value);
        if (!seed)
            return std::string("--seed must be a whole number from 0 to 18446744073709551615");
        r.Seed = *seed;
        return std::nullopt;
    });
    reader.AddValue("--years", [&](const std::string& value) -> std::optional<std::string> {
        // A second --years replaces the first, whereas --reference gathers its values.
        r.Years.clear();
        std::string_view rest = value;
        // "2030,2050" gives 2030, then the rest "2050", where no comma is left and the handler
        // accepts. An empty piece is refused. Whether the years belong to the projection is
        // checked in RunReport, as the scenario is not loaded yet.
        while (true) {
            const std::size_t comma = rest.find(',');
            const auto year = WholeNumber<int>(rest.substr(0, comma));
            if (!year)
                return std::string("--years must list years separated by commas, e.g. 2030,2050");
            r.Years.push_back(*year);
            if (comma == std::string_view::npos)
                return std::nullopt;
            rest = rest.substr(comma + 1);
        }
    });
    reader.AddValue("--bands", [&](const std::string& value) -> std::optional<std::string> {
        r.Bands = value;
        return std::nullopt;
    });
    reader.AddValue("--workdir", [&](const std::string& value) -> std::optional<std::string> {
        r.Workdir = value;
        return std::nullopt;
    });
    return reader.ReadInputOutput(args, r.In, r.Out, "report needs a scenario file and an output file");
}

}  // namespace

// Everything that can be refused from the command line and the input files is checked before the
// projection, the first costly step. The inputs of the report are then gathered in one
// ReportInputs, from which the document is assembled and written.
int RunReport(const Arguments& args) {
    ReportRequest request;
    if (const auto problem = ParseRequest(args, request))
        return UsageError("" + *problem);
    Scenario scenario;
    if (!LoadScenario(request.In, scenario))
        return kExitFileError;
    const ScenarioHeader& h = scenario.Header;
    const Dimensions d = scenario.Dims();
    // With a start in 2020, steps of 5 years and P = 6, 2050 is step 6 and passes, 2052 leaves a
    // remainder of 2, and 2055 would be step 7. A step of zero or less is caught first, before it
    // can be a divisor.
    for (const int year : request.Years)
        if (d.n <= 0 || year < h.StartYear || (year - h.StartYear) % d.n != 0 ||
            (year - h.StartYear) / d.n > d.P)
            return UsageError(
                "report: --years must be years of the projection: " + FormatInteger(h.StartYear) + ", " +
                FormatInteger(h.StartYear + d.n) + ", ... " + FormatInteger(h.StartYear + d.P * d.n));
    // Both sources fill the same bands and note further down, so with both given the file would
    // silently replace the simulation.
    if (request.Runs && !request.Bands.empty())
        return UsageError("--runs and --bands are two sources of the bands: give one");
    std::vector<ReferenceScenario> references;
    if (!LoadReferences(request.References, references))
        return kExitFileError;
    std::vector<QuantileRow> bandRows;
    if (!request.Bands.empty() && !LoadQuantileFile(request.Bands, bandRows))
        return kExitFileError;

    const auto app = MakeOffscreenApplication();
    ProjectionComponents components;
    const ProjectionResult result = ProjectScenario(scenario, &components);
    const IndicatorTable table = ComputeIndicatorTable(scenario, result, components);

    // Holds pointers to the scenario, the result, the table and the elements of references. These
    // locals must stay in place until the report is assembled, and references must not grow after
    // the loop below.
    ReportInputs in;
    in.Open = &scenario;
    in.Result = &result;
    in.Table = &table;
    in.FileName = FileNameOf(request.In);
    for (const ReferenceScenario& r : references)
        in.References.push_back(&r);
    in.Years = request.Years.empty() ? DefaultReportYears(scenario) : request.Years;
    in.Date = ReportDate();
    const std::string settingsPath = SettingsPathIn(request.Workdir);
    in.Settings = ReadChartSettings(settingsPath, InstalledFontFamilies(), 900, 640);
    if (ReadSetting(kSettingsSection, "PrinterFont", settingsPath).empty())
        in.Settings.PrinterFontName = PlainChartFont(InstalledFontFamilies(), in.Settings.PrinterFontName);
    // Only a warning: the report is still made, as its other parts do not depend on this setting.
    if (ReadSetting(kSettingsSection, "PopMalesPosition", settingsPath).empty())
        PrintError("roz-cli: warning: no chart layout in " + settingsPath +
                   "; the pyramids will be nearly empty\n");

    if (request.Runs) {
        SimulationSettings settings;
        settings.Runs = *request.Runs;
        settings.Seed = request.Seed;
        std::string problem;
        const std::unique_ptr<PathSimulation> simulation =
            PathSimulation::Create(scenario, settings, problem);
        // Create leaves its reason in problem when it gives no simulation.
        if (!simulation) {
            PrintError("report: " + problem + "\n");
            return kExitFileError;
        }
        // The runs are done in portions; the bands are taken only after the last one, so that they
        // cover the whole simulation.
        while (!simulation->Finished())
            simulation->RunNext(4096, 0);
        const SimulationBands bands = simulation->Bands(0);
        std::vector<ValueBand> population;
        // One band for each time point, both ends included: P = 10 gives 11 entries. The position
        // in the vector is the only record of the time point, so none may be left out.
        for (int t = 0; t <= d.P; ++t)
            population.push_back(bands.Population(kWholePopulation, kBothSexes, t));
        in.PopulationBands = SetBandsOfTimePoints(population, table);
        in.BandsNote = FormatNumber(double(*request.Runs), "###,###,###,##0") + " runs, seed " +
                       FormatInteger(static_cast<long long>(request.Seed));
    }

    if (!request.Bands.empty()) {
        in.PopulationBands = SetBandsFromQuantiles(bandRows, SetChoice{}, d.n);
        // Built only to check the bands against and not put into the report. It uses the same
        // default SetChoice as the bands, since otherwise the two could not be compared.
        const SetChartData line =
            ProjectionSetData(std::vector<SetMember>{{&scenario, &table, in.FileName}}, SetChoice{});
        if (const auto mismatch = SetBandsMismatch(in.PopulationBands, line)) {
            PrintError("roz-cli: " + request.Bands + ": " + *mismatch + "\n");
            return kExitFileError;
        }
        in.BandsNote = "from " + FileNameOf(request.Bands);
        if (in.PopulationBands.empty())
            PrintError("roz-cli: warning: " + request.Bands + " has no complete bands of the population\n");
    }

    const ReportDocument document = AssembleReport(in);
    const FileResult written = WriteReport(request.Out, document, InPlacePolicy());
    if (!written.Ok) {
        // A name that is not a PDF name is reported as a drawing, as FileTask has no value for an
        // HTML page.
        PrintFailure(IsPdfReportName(request.Out) ? FileTask::RenderPage : FileTask::RenderDrawing, written,
                     request.Out);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
