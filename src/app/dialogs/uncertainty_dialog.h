#pragma once
// The dialog "Uncertainty" (Edit > "&Uncertainty..."): the widths of the
// three random components, the correlation between states, the number of
// runs and the seed; "&Run" checks them (UncertaintyForm), makes the
// simulation and runs its paths in chunks from the event loop
// (UncertaintyRun) while a progress bar shows how far it is. "Cancel"
// during a run (or Escape) stops it and leaves the dialog open, the
// bands as they were; otherwise it closes the dialog. A finished run closes
// it with its bands. Refusals and notes come through Prompts.

#include <QDialog>
#include <array>
#include <memory>

#include "uncertainty_form.h"
#include "uncertainty_run.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace roz {

struct Scenario;

class UncertaintyDialog : public QDialog {
  public:
    UncertaintyDialog(QWidget* parent, const Scenario& scenario, const SimulationSettings& settings);
    ~UncertaintyDialog() override;

    QLineEdit* Box(UncertaintyBox box) const { return boxes_[std::size_t(box)]; }
    QPushButton* RunButton() const { return runButton_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QProgressBar* Progress() const { return progress_; }
    // "Mortality:": 0 the female e0 width, 1 from a history (Lee–Carter),
    // which asks for the history's file when chosen.
    QComboBox* MortalityChoice() const { return mortality_; }
    bool Running() const { return run_ != nullptr; }

    // The settings of the last "&Run" that passed the checks (the opening
    // ones before).
    const SimulationSettings& Settings() const { return settings_; }
    // The bands of the finished run; nullptr without one.
    std::shared_ptr<const UncertaintyResult> Result() const { return result_; }

    void reject() override;

  private:
    void OnRun();
    void Tick();
    void ShowRunning(bool running);
    void MortalityChosen(int index);
    // The history fitted to the scenario into settings_; false, with the
    // message shown, when it is refused.
    bool FitHistory();

    const Scenario& scenario_;
    SimulationSettings settings_;
    std::array<QLineEdit*, kUncertaintyBoxCount> boxes_{};
    QPushButton* runButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QComboBox* mortality_ = nullptr;
    QLabel* historyText_ = nullptr;
    std::string historyFile_;
    QLabel* progressText_ = nullptr;
    std::unique_ptr<UncertaintyRun> run_;
    std::shared_ptr<const UncertaintyResult> result_;
};

// Shows the dialog; `settings` keeps the last checked settings of the
// session. The bands of a finished run, or nullptr.
std::shared_ptr<const UncertaintyResult> RunUncertaintyDialog(QWidget* parent, const Scenario& scenario,
                                                              SimulationSettings& settings);

}  // namespace roz
