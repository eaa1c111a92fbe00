#pragma once
// The result table on screen: the grid kit's read-only view of a
// ResultsTable, whose header row and first three columns (state, sex, year)
// stay in view while the value columns scroll; Ctrl+C copies the selected
// cells (all when none are selected).

#include <memory>

#include "grid_view.h"
#include "results_table.h"

namespace roz {

class ResultsGrid : public GridView {
    Q_OBJECT
  public:
    explicit ResultsGrid(QWidget* parent = nullptr);
    ~ResultsGrid() override;

    // FillResultsGrid: rebuilds the whole grid from the scenario.
    void FillResultsGrid(const Scenario& scenario, const ProjectionResult& result);
    const ResultsTable& Table() const { return *table_; }
    // Back to the top left with no cell current: a new scenario's table does
    // not start where the previous one was left.
    void ResetPosition();
    // Smaller rows for narrow screens.
    void SetCompact(bool compact);
    // Widths follow the screen's logical resolution.
    void SetDotsPerInch(double dpi) { dpi_ = dpi; }

  private:
    ResultsGrid(std::unique_ptr<ResultsTable> table, QWidget* parent);
    void ApplyColumnWidths();

    std::unique_ptr<ResultsTable> table_;
    double dpi_ = 96;
    bool compact_ = false;
};

}  // namespace roz
