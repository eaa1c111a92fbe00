#pragma once
// The value grid window ValuesForm ("Edit values..."): the current curve of
// the parameter editor as a grid of one row per age group, the target box
// with "&Apply", "&Ok" and "&Cancel". Its behaviour is ValueGridForm's; the
// window forwards keys and shows the form's cells.

#include <QAbstractTableModel>
#include <QDialog>
#include <QTableView>
#include <memory>
#include <optional>
#include <vector>

#include "prompts_feedback.h"
#include "value_grid_form.h"
#include "value_grid_seam.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace roz {

// The grid's cells: one column of values; the age-group labels are the
// fixed column on the left (the vertical header).
class ValueGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    ValueGridModel(ValueGridForm& form, QObject* parent) : QAbstractTableModel(parent), form_(form) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void CellsChanged();

  private:
    ValueGridForm& form_;
};

class ValueGridView : public QTableView {
    Q_OBJECT
  public:
    ValueGridView(ValueGridForm& form, QWidget* parent);
    // Makes the form's current row current in the view, without a cell entry.
    void FollowForm();

  signals:
    void FormChanged();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    void SelectedRows(int& first, int& last) const;

    ValueGridForm& form_;
    bool following_ = false;  // the view follows the form: no cell entry
};

class ValueGridDialog : public QDialog {
    Q_OBJECT
  public:
    ValueGridDialog(const CurveForGrid& curve, QWidget* parent = nullptr);
    ~ValueGridDialog() override;

    ValueGridForm& Form() { return *form_; }
    // The values of "&Ok"; nothing after "&Cancel" or while the dialog is open.
    const std::optional<std::vector<double>>& Result() const { return result_; }

    // Escape and the close box: with changes, "Discard the changes?" first.
    void reject() override;

  private:
    void Refresh();
    void OnApply();
    void OnOk();

    PromptsFeedback feedback_;
    std::unique_ptr<ValueGridForm> form_;
    ValueGridModel* model_ = nullptr;
    ValueGridView* grid_ = nullptr;
    QLabel* label_ = nullptr;
    QLineEdit* target_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::optional<std::vector<double>> result_;
};

// Shows the grid modally over parent: the new values on "&Ok", nothing on
// "&Cancel" (a ValueGridRunner).
std::optional<std::vector<double>> RunValueGridDialog(QWidget* parent, const CurveForGrid& curve);

}  // namespace roz
