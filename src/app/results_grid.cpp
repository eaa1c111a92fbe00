#include "results_grid.h"

#include <QScrollBar>

#include "wait_cursor.h"
#include "window_layout.h"

namespace roz {

ResultsGrid::ResultsGrid(QWidget* parent) : ResultsGrid(std::make_unique<ResultsTable>(), parent) {}

// The view is built over the table before the table is kept: the base class
// comes first.
ResultsGrid::ResultsGrid(std::unique_ptr<ResultsTable> table, QWidget* parent)
    : GridView(*table, parent), table_(std::move(table)) {
    setMouseTracking(true);
    FrozenView()->setObjectName("ResultsGridFrozen");
    FrozenView()->setMouseTracking(true);
}

// The model goes while the table it shows is still there; the views then
// show nothing.
ResultsGrid::~ResultsGrid() {
    delete Model();
}

void ResultsGrid::FillResultsGrid(const Scenario& scenario, const ProjectionResult& result) {
    WaitCursor wait;
    Model()->Refill([&] { table_->Fill(scenario, result); });
    ApplyColumnWidths();
    UpdateFrozenGeometry();
}

void ResultsGrid::ResetPosition() {
    setCurrentIndex({});
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void ResultsGrid::SetCompact(bool compact) {
    compact_ = compact;
    SetRowHeight(fontMetrics().height() + (compact ? 2 : 6));
}

void ResultsGrid::ApplyColumnWidths() {
    const int columns = Model()->columnCount();
    for (int c = 0; c < columns; ++c)
        SetColumnWidthBoth(c, TwipsToPixels(ResultsTable::ColumnWidthTwips(c), dpi_));
}

}  // namespace roz
