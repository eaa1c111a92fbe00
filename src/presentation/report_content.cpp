/*
 * Builds the whole report in memory as data, without drawing anything: AssembleReport runs from
 * top to bottom and appends section after section, and the HTML writer lists and prints them in
 * that order. The helpers turn a choice, a year or a state into a chart whose Screen and Paper
 * functions run later, when a writer calls them. Set and components charts carry their computed
 * data in a shared pointer, while a pyramid keeps pointers to the open scenario and its result and
 * reads them when drawn. The status text of the pyramids is passed from one call to the next and
 * ends up in a single note.
 */
#include "report_content.h"

#include <memory>

#include "components_chart.h"
#include "number_text.h"
#include "pyramid_chart.h"
#include "pyramid_extent.h"
#include "reference_match.h"
#include "set_chart_data.h"

namespace roz {

namespace {

// Exactly 1 takes the singular, so 0 gives the plural, as in "0 states".
std::string Plural(long long n, const std::string& one, const std::string& many) {
    return FormatNumber(double(n), "###,###,###,##0") + " " + (n == 1 ? one : many);
}

// The open scenario comes first and the references follow in the order given. Its label follows
// the same rule as theirs: the small header, or else the file name.
std::vector<SetMember> Members(const ReportInputs& in) {
    std::vector<SetMember> members{{in.Open, in.Table, ReferenceLabel(*in.Open, in.FileName)}};
    for (const ReferenceScenario* r : in.References)
        members.push_back({&r->Data(), &r->Indicators(), r->Label()});
    return members;
}

// The bands are added only on request, because in.PopulationBands describe the population alone; a
// chart of another indicator has to pass false.
ReportChart SetChart(const ReportInputs& in, const SetChoice& choice, bool bands, int width, int height) {
    auto data = std::make_shared<SetChartData>(ProjectionSetData(Members(in), choice));
    if (bands) {
        data->Bands = in.PopulationBands;
        data->BandsNote = in.BandsNote;
    }
    const std::string font = in.Settings.PrinterFontName;
    ReportChart chart;
    chart.Kind = "set";
    chart.Caption = data->Title;
    chart.ShowCaption = false;
    chart.Width = width;
    chart.Height = height;
    // The data is captured as a shared pointer, so the Screen and Paper functions use one copy and
    // it lives as long as either of them.
    chart.Screen = [data, font](Surface& s) { DrawSetChart(s, *data, font); };
    chart.Paper = chart.Screen;
    return chart;
}

ReportSection AboutSection(const ReportInputs& in) {
    const Scenario& sc = *in.Open;
    const ScenarioHeader& h = sc.Header;
    const Dimensions d = sc.Dims();
    // The final false clears NewPage, so the first section stays on the page with the title.
    ReportSection section{"scenario", "The scenario", {}, false};
    // Gives for instance "2000–2050 in periods of 5 years, 18 age groups, 2 states: North, South"
    // after the file name; the full stop is added when the block is made.
    std::string facts = "File " + in.FileName + ": " + FormatInteger(h.StartYear) + "\u2013" +
                        FormatInteger(h.EndYear) + " in periods of " + Plural(d.n, "year", "years") + ", " +
                        Plural(d.A, "age group", "age groups") + ", " + Plural(d.S, "state", "states") + ":";
    for (int s = 0; s < d.S; ++s)
        facts += std::string(s == 0 ? " " : ", ") + StateName(h, s);
    section.Blocks.push_back({ReportBlock::Type::Paragraph, facts + ".", {}, {}});
    if (!in.References.empty()) {
        std::string refs = "Compared with:";
        for (std::size_t i = 0; i < in.References.size(); ++i)
            refs += std::string(i == 0 ? " " : "; ") + in.References[i]->Label();
        section.Blocks.push_back({ReportBlock::Type::Paragraph, refs + ".", {}, {}});
    }
    // A story of several paragraphs is still one block; the HTML writer splits it at the blank
    // lines.
    if (!h.StoryText.empty())
        section.Blocks.push_back({ReportBlock::Type::Paragraph, h.StoryText, {}, {}});
    return section;
}

ReportChart PyramidChart(const ReportInputs& in, int year, const ReferenceScenario* reference,
                         std::string& status) {
    auto match = std::make_shared<ReferenceMatch>();
    // Points to the Overlay inside the match but shares ownership of the whole match, so the
    // overlay lives as long as the drawing functions that capture it. It is made before the match
    // is filled, which works because the assignment below writes into the same object. Without a
    // reference it is null.
    const std::shared_ptr<const ReferenceOverlay> overlay =
        reference ? std::shared_ptr<const ReferenceOverlay>(match, &match->Overlay) : nullptr;
    if (reference) {
        *match = MatchReference(*in.Open, StateSelection::All(), year, reference->Data(), reference->Result(),
                                reference->Label());
        // A text that is already there stays. The status does not depend on the year, so the later
        // pyramids of the same reference would only repeat it.
        if (!match->Status.empty() && status.empty())
            status = reference->Label() + ": " + match->Status;
    }
    // Taken out of `in` so that the [=] captures below copy two pointers and the settings, not the
    // whole ReportInputs.
    const Scenario* sc = in.Open;
    const ProjectionResult* result = in.Result;
    // Computed without the year or the reference, so every pyramid of a report is handed the same
    // scale and the years can be compared.
    const PyramidScale scale = ComputePyramidScale(*sc, *result);
    const ChartSettings settings = in.Settings;
    ReportChart chart;
    chart.Kind = "pyramid";
    chart.Caption =
        "Population by age and sex, " + FormatInteger(year) +
        (reference ? " \u2014 outline: " + SetReferenceLabel(reference->Label(), ReferenceLabel(*in.Open, {}))
                   : std::string());
    chart.Width = 900;
    chart.Height = 640;
    chart.Screen = [=](Surface& s) {
        DrawPyramidChart(s, *sc, *result, StateSelection::All(), year, scale, settings,
                         ReferenceOverlays(overlay.get()));
    };
    // Paper has its own drawing here, whereas the set and components charts use their screen
    // drawing for both.
    chart.Paper = [=](Surface& s) {
        DrawPyramidPage(s, *sc, *result, StateSelection::All(), year, scale, settings,
                        ReferenceOverlays(overlay.get()));
    };
    return chart;
}

// Takes a state's index from 0 or kWholePopulation. The whole population gets the larger picture
// because it stands alone in its block, while the states stand side by side.
ReportChart ComponentsChart(const ReportInputs& in, int state) {
    auto data = std::make_shared<ComponentsChartData>(ComponentsOfChange(*in.Open, *in.Table, state));
    const std::string font = in.Settings.PrinterFontName;
    ReportChart chart;
    chart.Kind = "components";
    chart.Caption = "Components of change: " + data->StateName;
    chart.ShowCaption = false;
    chart.Width = state == kWholePopulation ? 1000 : 560;
    chart.Height = state == kWholePopulation ? 520 : 340;
    chart.Screen = [data, font](Surface& s) { DrawComponentsChart(s, *data, font); };
    chart.Paper = chart.Screen;
    return chart;
}

}  // namespace

// Each year is the start plus a whole multiple of n, so it falls on a time point. With StartYear
// 2000, n = 5 and P = 5, the integer division 5 / 2 gives 2 and the years are 2000, 2010 and 2025.
std::vector<int> DefaultReportYears(const Scenario& scenario) {
    const Dimensions d = scenario.Dims();
    const int start = scenario.Header.StartYear;
    std::vector<int> years{start};
    // With P = 1 the half is 0, and the start year would be listed twice.
    if (d.P >= 2)
        years.push_back(start + d.P / 2 * d.n);
    if (d.P >= 1)
        years.push_back(start + d.P * d.n);
    return years;
}

// Open and Table must be set, since they are read in any case; Result is read as soon as Years has
// an entry.
ReportDocument AssembleReport(const ReportInputs& in) {
    ReportDocument doc;
    const Scenario& sc = *in.Open;
    doc.Title = sc.Header.LargeHeader.empty() ? in.FileName : sc.Header.LargeHeader;
    doc.Subtitle = sc.Header.SmallHeader;
    doc.FileName = in.FileName;
    doc.Date = in.Date;
    doc.Sections.push_back(AboutSection(in));

    ReportSection assumptions{"assumptions", "Assumptions", {}, false};
    // A table too wide for the page becomes several blocks in a row, each with at most
    // kReportTableColumns value columns.
    for (ReportTable& part : SplitReportTable(AssumptionsTable(sc, *in.Table), kReportTableColumns))
        assumptions.Blocks.push_back({ReportBlock::Type::Table, {}, std::move(part), {}});
    assumptions.Blocks.push_back(
        {ReportBlock::Type::Note,
         "The TFR in children per woman, the life expectancy at birth (e0) in years "
         "and the net migration in persons per period, as the projection takes them.",
         {},
         {}});
    doc.Sections.push_back(std::move(assumptions));

    // NewPage is left out here and in the sections below, so it keeps its default of true and each
    // starts a printed page.
    ReportSection population{"population", "The projection set", {}};
    population.Blocks.push_back(
        {ReportBlock::Type::Chart, {}, {}, {SetChart(in, SetChoice{}, true, 1100, 640)}});
    // The 80 % and 95 % are fixed words, not read from the bands, so bands of other levels need
    // another sentence here.
    std::string note = in.PopulationBands.empty()
                           ? "No random paths were run: the chart shows no intervals."
                           : "The shaded areas are the 80 % and 95 % intervals of the population over random "
                             "paths around the scenario (" +
                                 in.BandsNote + ").";
    population.Blocks.push_back({ReportBlock::Type::Note, note, {}, {}});
    ReportBlock more{ReportBlock::Type::Charts, {}, {}, {}};
    for (const Indicator kind : {Indicator::TotalFertility, Indicator::LifeExpectancy, Indicator::MedianAge,
                                 Indicator::OldDependency})
        more.Charts.push_back(SetChart(in, SetChoice{kind, {}, IndicatorSex::All}, false, 560, 400));
    population.Blocks.push_back(std::move(more));
    doc.Sections.push_back(std::move(population));

    ReportSection pyramids{"pyramids", "Pyramids", {}};
    std::string status;
    // One row per year with one pyramid per reference: 3 years and 2 references give 3 rows of 2
    // charts. Without references a row holds the plain pyramid alone.
    for (const int year : in.Years) {
        ReportBlock row{ReportBlock::Type::Charts, {}, {}, {}};
        if (in.References.empty())
            row.Charts.push_back(PyramidChart(in, year, nullptr, status));
        for (const ReferenceScenario* reference : in.References)
            row.Charts.push_back(PyramidChart(in, year, reference, status));
        pyramids.Blocks.push_back(std::move(row));
    }
    if (!status.empty())
        pyramids.Blocks.push_back({ReportBlock::Type::Note, status, {}, {}});
    doc.Sections.push_back(std::move(pyramids));

    ReportSection components{"components", "Components of change", {}};
    components.Blocks.push_back({ReportBlock::Type::Chart, {}, {}, {ComponentsChart(in, kWholePopulation)}});
    // With a single state its chart would show the same as the whole population's.
    if (in.Table->StateCount > 1) {
        ReportBlock states{ReportBlock::Type::Charts, {}, {}, {}};
        for (int s = 0; s < in.Table->StateCount; ++s)
            states.Charts.push_back(ComponentsChart(in, s));
        components.Blocks.push_back(std::move(states));
    }
    doc.Sections.push_back(std::move(components));

    ReportSection indicators{"indicators", "Indicators", {}};
    indicators.Blocks.push_back(
        {ReportBlock::Type::Note,
         "The indicators per state, as the indicators file holds them; in italics below each row the "
         "references' values.",
         {},
         {}});
    std::vector<int> states{kWholePopulation};
    // The second condition keeps a single state out, as its tables would repeat those of the whole
    // population.
    for (int s = 0; s < in.Table->StateCount && in.Table->StateCount > 1; ++s)
        states.push_back(s);
    // Period indicators come before time point indicators for each state. With 3 states that makes
    // 4 × 2 = 8 tables before any is split for width.
    for (const int s : states)
        for (const bool periods : {true, false})
            for (ReportTable& part : SplitReportTable(
                     IndicatorsTable(sc, *in.Table, s, periods, in.References), kReportTableColumns))
                indicators.Blocks.push_back({ReportBlock::Type::Table, {}, std::move(part), {}});
    doc.Sections.push_back(std::move(indicators));
    return doc;
}

}  // namespace roz
