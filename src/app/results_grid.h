#pragma once
// The result table on screen: a read-only grid over a ResultsTable whose
// header row and first three columns (state, sex, year) stay in view while
// the value columns scroll.

#include <QAbstractTableModel>

#include "frozen_column_table_view.h"
#include "results_table.h"

namespace roz {

class ResultsTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ResultsTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void Fill(const Scenario& scenario);
    const ResultsTable& Table() const { return table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    ResultsTable table_;
};

class ResultsGrid : public FrozenColumnTableView {
    Q_OBJECT
  public:
    explicit ResultsGrid(QWidget* parent = nullptr);

    // FillResultsGrid: rebuilds the whole grid from the scenario.
    void FillResultsGrid(const Scenario& scenario);
    const ResultsTable& Table() const { return model_->Table(); }
    // Back to the top left with no cell current: a new scenario's table does
    // not start where the previous one was left.
    void ResetPosition();
    // Smaller rows for narrow screens.
    void SetCompact(bool compact);
    // Widths follow the screen's logical resolution.
    void SetDotsPerInch(double dpi) { dpi_ = dpi; }

  private:
    void ApplyColumnWidths();

    ResultsTableModel* model_;
    double dpi_ = 96;
    bool compact_ = false;
};

}  // namespace roz
