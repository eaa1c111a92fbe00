#pragma once
// A table view whose first columns stay in view while the others scroll
// sideways: the label columns of the result table and of the grids. The
// frozen columns are a second view laid over the first, sharing its model and
// selection and scrolling with it vertically. Without frozen columns it is a
// plain table view.

#include <QTableView>

namespace roz {

class FrozenColumnTableView : public QTableView {
    Q_OBJECT
  public:
    explicit FrozenColumnTableView(int frozenColumns, QWidget* parent = nullptr);

    // Call after setting the model; the frozen part then shares it.
    void setModel(QAbstractItemModel* model) override;
    // The frozen part; nullptr without frozen columns.
    QTableView* FrozenView() const { return frozen_; }
    int FrozenColumnCount() const { return frozenColumns_; }

    // Gives column c the width on both views and shows only the frozen
    // columns in the overlay; call after every change of the model's columns.
    void SetColumnWidthBoth(int column, int width);
    // Row heights of both views.
    void SetRowHeight(int height);
    void UpdateFrozenGeometry();

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

  private:
    int FrozenWidth() const;

    int frozenColumns_;
    QTableView* frozen_ = nullptr;
};

}  // namespace roz
