// roz-cli render: one chart of a projected scenario (the pyramid, the total
// population graph, the components of change or the projection set with its
// references and bands) as a PNG or SVG picture
// (the screen drawing) or a PDF page (the printed drawing, A4 landscape at
// 300 dpi). Runs without a display on Qt's offscreen platform. Part of
// roz-render, the one program of the tool that links Qt.

#include <QByteArray>
#include <QGuiApplication>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "chart_files.h"
#include "chart_settings.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "components_chart.h"
#include "indicator_table.h"
#include "indicators_table_form.h"
#include "number_text.h"
#include "offscreen_application.h"
#include "printer_font.h"
#include "pyramid_chart.h"
#include "pyramid_extent.h"
#include "reference_match.h"
#include "reference_scenario.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "set_chart.h"
#include "set_chart_sources.h"
#include "settings_file.h"
#include "state_selection.h"
#include "text_encoding.h"
#include "totals_chart.h"

namespace roz::cli {

namespace {

constexpr int kDefaultWidth = 1200;
constexpr int kDefaultHeight = 800;
constexpr int kMaxPictureSide = 10000;

// Accepts a decimal number, with a minus sign if need be, that fills the whole text; spaces and a
// plus sign fail. For "12a" the result is false although value has already become 12, so callers
// must not use value after a failure.
bool ParseWhole(std::string_view text, int& value) {
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Changes ASCII letters only and ignores the locale, so the bytes of a UTF-8 name pass through as
// they are.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The ending in lower case with its dot, or empty: "a/B.PNG" gives ".png", while in "out.d/chart"
// the last dot stands before the last slash and belongs to the folder, so the result is empty.
std::string Extension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return Lower(path.substr(dot));
}

// The options as text, before their meaning is checked. An empty string stands for "not given", so
// an option with an empty value acts as if it were absent. Year and States can be judged only once
// the scenario is loaded.
struct RenderOptions {
    std::string In;
    std::string Out;
    std::string Chart;
    std::string Year;
    std::string States;
    std::string Size;
    std::string Workdir;
    std::vector<std::string> References;
    std::string Bands;
    std::string Indicator;
    bool Mono = false;
};

}  // namespace

// Works from cheap to costly: first the checks that need only the command line, then the scenario,
// then the options measured against it, then the references and bands, and only then the
// projection and the drawing. A wrong option ends in UsageError, a file that cannot be read or
// written in kExitFileError.
int RunRender(const Arguments& args) {
    RenderOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so that the loop does not read it again as an option or as the
        // scenario file. The next argument is taken whatever it looks like, even with a leading
        // dash.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        // An option given twice keeps its last value, except --reference, which adds an entry each
        // time. Its emplace_back runs before value() is tried, so a missing value leaves an empty
        // entry, but the test of ok then ends the command.
        bool ok = true;
        if (a == "--chart")
            ok = value(o.Chart);
        else if (a == "--year")
            ok = value(o.Year);
        else if (a == "--states")
            ok = value(o.States);
        else if (a == "--size")
            ok = value(o.Size);
        else if (a == "--out")
            ok = value(o.Out);
        else if (a == "--workdir")
            ok = value(o.Workdir);
        else if (a == "--reference")
            ok = value(o.References.emplace_back());
        else if (a == "--bands")
            ok = value(o.Bands);
        else if (a == "--indicator")
            ok = value(o.Indicator);
        else if (a == "--mono")
            o.Mono = true;
        else if (!a.empty() && a[0] == '-')
            return UsageError("unknown option \"" + QuotedExcerpt(a) + "\"");
        else if (o.In.empty())
            o.In = a;
        else
            return UsageError("render takes one scenario file");
        if (!ok)
            return UsageError("" + QuotedExcerpt(a) + " needs a value");
    }
    if (o.In.empty())
        return UsageError("render needs a scenario file");
    if (o.Chart != "pyramid" && o.Chart != "totals" && o.Chart != "components" && o.Chart != "set")
        return UsageError("--chart must be pyramid, totals, components or set");
    const bool set = o.Chart == "set";
    if (!set && o.References.size() > 1)
        return UsageError("only --chart set takes more than one --reference");
    if (!set && (!o.Bands.empty() || !o.Indicator.empty()))
        return UsageError("--bands and --indicator apply to --chart set");
    // Without --indicator the kind stays at the default of SetChoice; the states are filled in
    // further down, once the scenario is known.
    SetChoice choice;
    if (!o.Indicator.empty()) {
        const std::optional<Indicator> kind = SetIndicatorByKey(o.Indicator);
        if (!kind)
            return UsageError("--indicator must be " + SetIndicatorKeys());
        choice.Kind = *kind;
    }
    if (o.Out.empty())
        return UsageError("render needs --out FILE");
    // The ending alone selects the format, and later the writer and the wording of a failure, so
    // no other ending may pass this point.
    const std::string ext = Extension(o.Out);
    if (ext != ".png" && ext != ".svg" && ext != ".pdf")
        return UsageError("the output file must end in .png, .svg or .pdf");
    if (o.Mono && ext != ".pdf")
        return UsageError("--mono applies to a .pdf page only");

    int width = kDefaultWidth, height = kDefaultHeight;
    if (!o.Size.empty()) {
        // "1366x768" splits at index 4 into 1366 and 768. A missing side leaves an empty text, and
        // "1x2x3" leaves "2x3"; ParseWhole refuses both. The defaults may be half overwritten by
        // then, but the command ends there.
        const std::size_t x = o.Size.find_first_of("xX");
        if (x == std::string::npos || !ParseWhole(std::string_view(o.Size).substr(0, x), width) ||
            !ParseWhole(std::string_view(o.Size).substr(x + 1), height) || width < 1 || height < 1 ||
            width > kMaxPictureSide || height > kMaxPictureSide)
            return UsageError("--size must be WIDTHxHEIGHT, each from 1 to 10000 pixels, e.g. 1366x768");
        if (ext == ".pdf")
            return UsageError("--size applies to .png and .svg; a .pdf is one A4 page");
    }

    Scenario scenario;
    if (!LoadScenario(o.In, scenario))
        return kExitFileError;
    ScenarioHeader& h = scenario.Header;
    const Dimensions d = scenario.Dims();

    int year = h.StartYear;
    if (!o.Year.empty()) {
        // The year must fall on a projection step. With a start in 2000, steps of 5 years and P =
        // 10, 2015 is step 3 and passes, 2012 leaves a remainder of 2, and 2055 would be step 11.
        // The test of d.n has to come before the remainder, which would otherwise divide by zero.
        const bool onGrid = ParseWhole(o.Year, year) && d.n > 0 && year >= h.StartYear &&
                            (year - h.StartYear) % d.n == 0 && (year - h.StartYear) / d.n <= d.P;
        if (!onGrid)
            return UsageError("--year must be a year of the projection: " + FormatInteger(h.StartYear) +
                              ", " + FormatInteger(h.StartYear + d.n) + ", ... " +
                              FormatInteger(h.StartYear + d.P * d.n));
    }

    // Without --states, or with "all", every state is selected; "none" goes through the block
    // below with an empty list.
    StateSelection selection = StateSelection::All();
    if (!o.States.empty() && o.States != "all") {
        std::vector<int> states;
        if (o.States != "none") {
            std::string_view rest = o.States;
            // For "1,3" the first round reads 1 and cuts the rest to "3"; the second finds no
            // comma, reads 3 and stops. An empty piece, as in "1,,3" or after a trailing comma,
            // fails in ParseWhole and so refuses the whole list.
            while (true) {
                const std::size_t comma = rest.find(',');
                int s = 0;
                if (!ParseWhole(rest.substr(0, comma), s) || s < 1 || s > d.S)
                    return UsageError("--states must list state numbers from 1 to " + FormatInteger(d.S) +
                                      " separated by commas (or all, or none)");
                states.push_back(s);
                if (comma == std::string_view::npos)
                    break;
                rest = rest.substr(comma + 1);
            }
        }
        selection = StateSelection::Of(states);
    }

    std::vector<ReferenceScenario> references;
    if (!LoadReferences(o.References, references))
        return kExitFileError;
    std::vector<QuantileRow> bandRows;
    if (!o.Bands.empty() && !LoadQuantileFile(o.Bands, bandRows))
        return kExitFileError;
    // Points into the vector, so references must not grow or be reassigned from here on. Only the
    // set chart can have more than this one.
    const ReferenceScenario* reference = references.empty() ? nullptr : &references.front();

    // Held in a local until the function returns, because Qt needs a living QGuiApplication for
    // fonts and for drawing text.
    const auto app = MakeOffscreenApplication();
    ProjectionComponents components;
    // Fills components along with the result; the indicator table below needs both from the same
    // run.
    const ProjectionResult result = ProjectScenario(scenario, &components);
    const PyramidScale scale = ComputePyramidScale(scenario, result);
    ReferenceMatch match;
    // Stays null without a reference. Otherwise it points into match, which therefore has to live
    // as long as the drawings that use the overlay.
    const ReferenceOverlay* overlay = nullptr;
    if (reference) {
        match = MatchReference(scenario, selection, year, reference->Data(), reference->Result(),
                               reference->Label());
        overlay = &match.Overlay;
        if (!match.Status.empty())
            PrintError("roz-cli: " + match.Status + "\n");
    }

    const std::string settingsPath = SettingsPathIn(o.Workdir);
    if (!set && ReadSetting(kSettingsSection, "LTotalPosition", settingsPath).empty() &&
        ReadSetting(kSettingsSection, "PopMalesPosition", settingsPath).empty())
        PrintError("roz-cli: warning: no chart layout in " + settingsPath +
                   "; the chart will be nearly empty\n");
    ChartSettings settings = ReadChartSettings(settingsPath, InstalledFontFamilies(), width, height);
    // The projection set and the components need no layout; without a
    // settings file they are drawn in a plain face rather than the first
    // installed one.
    if ((set || o.Chart == "components") &&
        ReadSetting(kSettingsSection, "PrinterFont", settingsPath).empty())
        settings.PrinterFontName = PlainChartFont(InstalledFontFamilies(), settings.PrinterFontName);

    const bool pyramid = o.Chart == "pyramid";
    // The components of change of the one state chosen, else of the whole
    // population, as the indicators view shows them.
    ComponentsChartData componentsData;
    SetChartData setData;
    const IndicatorTable table = ComputeIndicatorTable(scenario, result, components);
    if (o.Chart == "components")
        componentsData = ComponentsOfChange(scenario, table, IndicatorsStateOf(selection));
    if (set) {
        // The choice must be complete before this point: the same one goes to the chart data and
        // to the bands, so that both speak of the same indicator and states.
        choice.States = SelectedStateNames(scenario, selection);
        setData = RenderedSetData(scenario, table, o.In, references, choice);
        if (!o.Bands.empty()) {
            setData.Bands = SetBandsFromQuantiles(bandRows, choice, d.n);
            // Bands that do not fit the chart end the command before any output is written.
            // Finding no complete bands only gives a warning, and the chart is drawn without them.
            if (const auto mismatch = SetBandsMismatch(setData.Bands, setData)) {
                PrintError("roz-cli: " + o.Bands + ": " + *mismatch + "; not drawn\n");
                return kExitFileError;
            }
            if (setData.Bands.empty())
                PrintError("roz-cli: warning: " + o.Bands + " has no complete bands of " +
                           SetIndicatorTitle(choice.Kind) + " for the states chosen\n");
        }
    }
    // The drawing for .png and .svg. Both drawings capture the locals of this function by
    // reference, so they must run before it returns. The last branch can stand for the totals
    // chart without a test because the chart name was checked at the start.
    ChartDrawing screen = [&](Surface& s) {
        if (set)
            DrawSetChart(s, setData, settings.PrinterFontName);
        else if (o.Chart == "components")
            DrawComponentsChart(s, componentsData, settings.PrinterFontName);
        else if (pyramid)
            DrawPyramidChart(s, scenario, result, selection, year, scale, settings,
                             ReferenceOverlays(overlay));
        else
            DrawTotalsChart(s, scenario, result, selection, settings, ReferenceOverlays(overlay));
    };
    // The drawing for .pdf. Only the pyramid and the totals have a page form of their own; the set
    // and the components are drawn by the same calls as above. A new kind of chart needs its
    // branch in both drawings.
    ChartDrawing page = [&](Surface& s) {
        if (set)
            DrawSetChart(s, setData, settings.PrinterFontName);
        else if (o.Chart == "components")
            DrawComponentsChart(s, componentsData, settings.PrinterFontName);
        else if (pyramid)
            DrawPyramidPage(s, scenario, result, selection, year, scale, settings,
                            ReferenceOverlays(overlay));
        else
            DrawTotalsPage(s, scenario, result, selection, settings, ReferenceOverlays(overlay));
    };
    // The last case can only be .pdf, as other endings were refused with the options.
    const FileTask task = ext == ".png"   ? FileTask::RenderPicture
                          : ext == ".svg" ? FileTask::RenderDrawing
                                          : FileTask::RenderPage;
    FileResult written;
    // A refusal takes the place of the write and is reported through the same path as a failed
    // one. The name "-" does not get this far, as it has no ending, so it cannot be used to send a
    // picture to standard output.
    if (auto refused = RefusedOutputTarget(o.Out))
        written = *refused;
    else if (task == FileTask::RenderPicture)
        written = WriteChartPng(o.Out, width, height, screen, InPlacePolicy());
    else if (task == FileTask::RenderDrawing)
        written = WriteChartSvg(o.Out, width, height, screen, InPlacePolicy());
    else
        written = WriteChartPdfPage(o.Out, o.Mono, page, InPlacePolicy());
    if (!written.Ok) {
        PrintFailure(task, written, o.Out);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
