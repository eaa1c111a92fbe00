#pragma once
// The value grid window ValuesForm ("Edit values..."): the current curve of
// the parameter editor as a grid of one row per age group, the target box
// with "&Apply", "&Ok" and "&Cancel". Its behaviour is ValueGridForm's, shown
// and fed keys by the grid kit's GridView.

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

#include "curve_for_grid.h"
#include "prompts_feedback.h"
#include "value_grid_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace roz {

class GridView;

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

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Refresh();
    void ShowOkEnabled();
    void OnApply();
    void OnOk();

    PromptsFeedback feedback_;
    std::unique_ptr<ValueGridForm> form_;
    GridView* grid_ = nullptr;
    QLabel* label_ = nullptr;
    QLabel* targetLabel_ = nullptr;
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
