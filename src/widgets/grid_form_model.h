#pragma once
// The one table model of every grid and table: shows any GridForm. The
// form's heading row is the horizontal header and its row headings the
// vertical one, so the model's row r is the form's row r + 1 when the form
// has a heading row.

#include <QAbstractTableModel>
#include <functional>

#include "grid_form.h"

namespace roz {

class GridFormModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    GridFormModel(GridForm& form, QObject* parent) : QAbstractTableModel(parent), form_(form) {}

    GridForm& Form() const { return form_; }
    int FormRow(int modelRow) const { return modelRow + HeadingRows(); }
    int ModelRow(int formRow) const { return formRow - HeadingRows(); }

    // The form's texts changed, not its shape.
    void CellsChanged();
    // The form is filled anew (its shape may change): fill runs between the
    // model's reset notices.
    void Refill(const std::function<void()>& fill);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // In an editing grid the label cells cannot become current: nothing
    // typed there is stored.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    int HeadingRows() const { return form_.HasHeadingRow() ? 1 : 0; }
    bool HasSubRows(int formRow) const;

    GridForm& form_;
};

}  // namespace roz
