#pragma once
// The indicators as a table for people, without widgets: a view's table
// model and the clipboard read it. For one state or the whole population.
//
// Two blocks, each under a heading row: the period indicators (columns the
// periods, "1990–1995") and the time point indicators (columns the years).
// Column 0 names the indicator, column 1 the sex; an indicator with sexes
// has a row for both sexes first, then males and females. Numbers are
// grouped with the locale's separators on screen and ungrouped in the copy;
// an undefined value is an empty cell.
//
// Below each value row may stand detail rows: while a reference scenario is
// compared, the reference's value and the difference this − reference (the
// open scenario's excess, as "roz-cli compare REFERENCE THIS" gives it as
// b − a), matched on the state's name (the whole population with the whole
// population), the sex and the column's years;
// with several references, these two rows for each, named by its label
// ("reference: high", "difference (this − high)");
// while uncertainty bands are shown, the median and the 80 % interval of
// every value that has a band. A detail row names its sex in column 1, so
// that a copied row stands on its own.

#include <optional>
#include <string>
#include <vector>

#include "grid_form.h"
#include "indicator_table.h"
#include "path_simulation.h"
#include "reference_scenario.h"
#include "state_selection.h"

namespace roz {

struct Scenario;

enum class IndicatorsRowKind { Heading, Value, Detail };

// What the table shows beside the open scenario's values; each may be absent.
struct IndicatorsExtras {
    const Scenario* Reference = nullptr;  // its state names match the states
    const IndicatorTable* ReferenceTable = nullptr;
    const SimulationBands* Bands = nullptr;
    // A set of references: with two or more, each has its two rows, named
    // by its label; with one, Reference and ReferenceTable are used.
    std::vector<const ReferenceScenario*> References = {};
};

// The state whose indicators the view shows for the state list's selection:
// the one state selected alone (0 … S−1), else (with "All states", several
// states or none) kWholePopulation.
int IndicatorsStateOf(const StateSelection& selection);

class IndicatorsTableForm {
  public:
    static constexpr int kLabelColumns = 2;

    // The rows of state s (0 … S−1) or of kWholePopulation; a state out of
    // range shows the whole population.
    void Fill(const Scenario& scenario, const IndicatorTable& table, int state,
              const IndicatorsExtras& extras = {});

    int State() const { return state_; }
    const std::string& StateName() const { return stateName_; }  // "All states" for the whole population
    int RowCount() const { return int(rows_.size()); }
    int ColumnCount() const { return columns_; }  // kLabelColumns + T (0 before the first fill)
    IndicatorsRowKind RowKind(int row) const;
    std::string CellText(int row, int column) const;
    // The same without digit grouping, as copied.
    std::string PlainCellText(int row, int column) const;
    // Tab-separated lines for a spreadsheet, the state's name on the first
    // line: the whole table, or a block of it (rows and columns as in
    // CellText). A block's rows keep their label columns and follow the
    // heading row of the part (periods or time points) its first row is in;
    // its first row names its indicator even where the table shows the name
    // only on the indicator's first row.
    std::string CopyText(std::optional<CellBlock> block = std::nullopt) const;

    // The label of an indicator as the table shows it.
    static std::string IndicatorLabel(Indicator indicator);
    static std::string SexLabel(IndicatorSex sex);

  private:
    struct Row {
        IndicatorsRowKind Kind = IndicatorsRowKind::Value;
        Indicator Which = Indicator::Births;
        IndicatorSex Sex = IndicatorSex::All;
        bool FirstOfIndicator = false;
        std::vector<std::string> Headings;  // heading rows: every cell
        std::vector<std::optional<double>> Values;
        std::string DetailLabel;  // detail rows: what the values are
        // Detail rows of intervals: the upper ends (Values the lower).
        std::vector<std::optional<double>> Highs;
    };
    std::string Text(int row, int column, bool grouped) const;
    void AddReferenceRows(const Row& value, const IndicatorTable& table, const IndicatorTable& reference,
                          int referenceState, const std::string& label);
    void AddBandRows(const Row& value, const SimulationBands& bands);

    int state_ = kWholePopulation;
    std::string stateName_;
    int columns_ = 0;
    std::vector<Row> rows_;
};

}  // namespace roz
