#pragma once
// The starting population window ChangeGrid: one row per state and sex, one
// column per age group after the label columns, "Cancel" and "Ok". Its
// behaviour is PopulationGridForm's, shown and fed keys by the grid kit's
// GridView.

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "arrays_edit.h"
#include "population_grid_form.h"
#include "prompts_feedback.h"

class QPushButton;

namespace roz {

class GridView;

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
    PromptsFeedback feedback_;
    std::unique_ptr<PopulationGridForm> form_;
    GridView* grid_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool confirmed_ = false;
};

// Shows the grid modally over parent. On "Ok" with edits, the edit of the
// starting population with the typed and pasted cells; nothing otherwise.
// The scenario is only read.
std::unique_ptr<ArraysEdit> RunStartingPopulationDialog(QWidget* parent, const Scenario& scenario);

}  // namespace roz
