#pragma once
// What a projection report holds, assembled from the open scenario, its
// projection and indicator table, its references (read only, as the window
// compares them) and the bands of its random paths: the headers and story,
// the assumptions per period, the projection set of the population with its
// bands (and of the TFR, e0, median age and old-age dependency), pyramids at
// the chosen years with each reference's outline, the components of change,
// and the indicator tables per state with the references' values. Plain data
// and drawings onto a Surface: the HTML and PDF writers (report_writer.h),
// roz-cli report and the window's Export Report share it.

#include <string>
#include <vector>

#include "chart_settings.h"
#include "indicator_table.h"
#include "projection_result.h"
#include "reference_scenario.h"
#include "report_document.h"
#include "scenario.h"
#include "set_chart.h"

namespace roz {

struct ReportInputs {
    const Scenario* Open = nullptr;
    const ProjectionResult* Result = nullptr;
    const IndicatorTable* Table = nullptr;
    std::string FileName;  // of the open scenario, without its folder
    std::vector<const ReferenceScenario*> References;
    // The open scenario's population bands per time point (empty: no run)
    // and what made them ("1,000 runs, seed 1").
    std::vector<SetBand> PopulationBands;
    std::string BandsNote;
    // The years of the pyramids, time points of the projection.
    std::vector<int> Years;
    // The chart layout of the settings file (the pyramid's frames and fonts).
    ChartSettings Settings;
    std::string Date;  // ISO 8601
};

// Every section; the drawings keep pointers to the inputs' scenarios,
// results and tables, which must outlive the document.
ReportDocument AssembleReport(const ReportInputs& inputs);

// The years for the pyramids when none are chosen: the first, middle and
// last time points.
std::vector<int> DefaultReportYears(const Scenario& scenario);

// The tables of the report (report_tables.cpp).
// Per period: the TFR, the life expectancy of males and females and the net
// migration, of every state and the whole population.
ReportTable AssumptionsTable(const Scenario& scenario, const IndicatorTable& table);
// The indicators of one state (or kWholePopulation), period indicators or
// time point indicators, each value row followed by the references' rows
// of the state of the same name.
ReportTable IndicatorsTable(const Scenario& scenario, const IndicatorTable& table, int state, bool periods,
                            const std::vector<const ReferenceScenario*>& references);

// A table of more than `maxColumns` value columns as several, the columns
// split as evenly as they go, each named by its first and last column.
std::vector<ReportTable> SplitReportTable(const ReportTable& table, int maxColumns);
// The value columns of a table on an A4 page.
inline constexpr int kReportTableColumns = 9;

}  // namespace roz
