#pragma once
// The indicator table on screen: a read-only grid over an
// IndicatorsTableForm. The form's heading rows (the periods, then the time
// points) are rows of the grid, drawn as headings; the indicator and sex
// columns stay in view (detail rows in italics) while the value columns scroll. Labels are
// left-aligned, numbers right-aligned; Ctrl+C copies the selected block
// (the whole table when nothing is selected) as tab-separated text for a
// spreadsheet.
//
// The grid only shows what the form holds: rows the form gains (more
// sub-rows per indicator) appear without a change here.

#include <QAbstractTableModel>

#include "frozen_column_table_view.h"
#include "indicators_table_form.h"

namespace roz {

class IndicatorsTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit IndicatorsTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void Fill(const Scenario& scenario, const IndicatorTable& table, int state,
              const IndicatorsExtras& extras = {});
    const IndicatorsTableForm& Form() const { return form_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

  private:
    IndicatorsTableForm form_;
};

class IndicatorsGrid : public FrozenColumnTableView {
    Q_OBJECT
  public:
    explicit IndicatorsGrid(QWidget* parent = nullptr);

    // The rows of state s (0 … S−1) or of the whole population; the
    // position in the table stays where it was.
    void Fill(const Scenario& scenario, const IndicatorTable& table, int state,
              const IndicatorsExtras& extras = {});
    const IndicatorsTableForm& Form() const { return model_->Form(); }
    // The text Ctrl+C puts on the clipboard: the selected block, or the
    // whole table.
    QString CopyText() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FitColumnWidths();

    IndicatorsTableModel* model_;
};

}  // namespace roz
