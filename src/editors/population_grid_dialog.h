#pragma once
// The starting population window ChangeGrid: one row per state and sex, one
// column per age group after the label columns, "Cancel" and "Ok". Its
// behaviour is PopulationGridForm's; the window forwards keys and shows the
// form's cells.

#include <QAbstractTableModel>
#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "arrays_edit.h"
#include "frozen_column_table_view.h"
#include "population_grid_form.h"
#include "prompts_feedback.h"

class QPushButton;

namespace roz {

// Rows 1 … 2S of the form; the form's row 0 is the horizontal header.
class PopulationGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    PopulationGridModel(PopulationGridForm& form, QObject* parent)
        : QAbstractTableModel(parent), form_(form) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void CellsChanged();

  private:
    PopulationGridForm& form_;
};

class PopulationGridView : public FrozenColumnTableView {
    Q_OBJECT
  public:
    PopulationGridView(PopulationGridForm& form, QWidget* parent);
    // Makes the form's current cell current in the view, without a cell entry.
    void FollowForm();

  signals:
    void FormChanged();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    PopulationGridForm& form_;
    bool following_ = false;
};

class PopulationGridDialog : public QDialog {
    Q_OBJECT
  public:
    PopulationGridDialog(const Scenario& scenario, QWidget* parent = nullptr);
    ~PopulationGridDialog() override;

    PopulationGridForm& Form() { return *form_; }
    // After "Ok": the starting population was edited.
    bool Confirmed() const { return confirmed_; }

    // Escape and the close box: with changes, "Discard the changes?" first.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Refresh();

    PromptsFeedback feedback_;
    std::unique_ptr<PopulationGridForm> form_;
    PopulationGridModel* model_ = nullptr;
    PopulationGridView* grid_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool confirmed_ = false;
};

// Shows the grid modally over parent. On "Ok" with edits, the edit of the
// starting population with the typed and pasted cells; nothing otherwise.
// The scenario is only read.
std::unique_ptr<ArraysEdit> RunStartingPopulationDialog(QWidget* parent, const Scenario& scenario);

}  // namespace roz
