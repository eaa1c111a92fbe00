#pragma once
// The one view of every grid and table: shows a GridForm through a
// GridFormModel, its label columns frozen at the left, and feeds it the
// keys. Ctrl+C copies the selected block (everything when nothing is
// selected) as the form's copy text; an editing form also gets Ctrl+V,
// Ctrl+Z, the keys of its typing protocol and a cell entry whenever the
// grid gets the focus or its current cell changes. A key the form leaves to
// the window (Escape with no cell being typed) goes on to it, so that a
// dialog closes.
//
// A read-only table needs no more than its form:
//
//     auto* table = new GridView(form, parent);   // form: a GridForm that outlives the view
//     table->SetNames("IndicatorGrid");
//     table->Model()->Refill([&] { form.Fill(...); });   // after each new content

#include "frozen_column_table_view.h"
#include "grid_form.h"
#include "grid_form_model.h"

namespace roz {

class GridView : public FrozenColumnTableView {
    Q_OBJECT
  public:
    // The form is not owned; it must outlive the view.
    GridView(GridForm& form, QWidget* parent);

    GridForm& Form() const { return form_; }
    GridFormModel* Model() const { return model_; }
    // The Qt object names of the view and of its frozen part ("…Frozen").
    void SetNames(const QString& name);
    // Shows the form's texts anew and makes its current cell current in the
    // view, without a cell entry: after the window changed the form.
    void Refresh();
    // The selected block in the form's rows and columns; nothing when no
    // cell is selected.
    std::optional<CellBlock> SelectedBlock() const;

  signals:
    // The user changed the form (a key, a paste, a cell entry); the view
    // already shows it.
    void FormChanged();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    void FollowForm();
    void ShowChange();
    // Where a key went: to the form, on to the window (the form left it,
    // say Escape with nothing being typed), or to the view itself (moving
    // the current cell and the like).
    enum class KeyFed { Taken, Window, ViewsOwn };
    // Ctrl+C, and for an editing form the other keys.
    KeyFed FeedKey(QKeyEvent& event);

    GridForm& form_;
    GridFormModel* model_;
    bool following_ = false;  // the view follows the form: no cell entry
};

}  // namespace roz
