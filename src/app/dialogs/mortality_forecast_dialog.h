#pragma once
// The dialog "Forecast Mortality": "&Open History..." reads a table of
// observed death rates; the fit's years, the adjustment of k and the
// jump-off are chosen below it, and every choice refits at once; the fit is
// shown as three small charts, a(x), b(x) and k(t) with its forecast fan to
// the scenario's last year; "&Backtest" checks a later window of the
// history. "&Ok" puts the central forecast into the scenario as one step.
// The behaviour is MortalityForecastForm's; the dialog passes the choices on
// and shows the form.

#include <QDialog>
#include <array>
#include <memory>

#include "mortality_forecast_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace roz {

class ChartPicture;

inline constexpr const char* kForecastMortalityTitle = "Forecast Mortality";

class MortalityForecastDialog : public QDialog {
  public:
    // `scenario` must outlive the dialog; it is only read.
    MortalityForecastDialog(QWidget* parent, const Scenario& scenario);

    MortalityForecastForm& Form() { return form_; }
    // After "&Ok": the edit to apply.
    std::unique_ptr<DocumentEdit> TakeEdit() { return std::move(edit_); }

    // The three charts' images, for tests and screenshots.
    const ChartPicture& Chart(int i) const { return *charts_[std::size_t(i)]; }
    // Reads a history file as "&Open History..." does after its file dialog.
    void OpenHistory(const QString& path);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ChooseFile();
    void ChoicesChanged();
    void ShowForm();
    void DrawCharts();
    void RunBacktest();
    void PressOk();

    MortalityForecastForm form_;
    std::unique_ptr<DocumentEdit> edit_;
    QLineEdit* path_ = nullptr;
    QSpinBox* from_ = nullptr;
    QSpinBox* to_ = nullptr;
    QComboBox* adjust_ = nullptr;
    QComboBox* jumpOff_ = nullptr;
    QComboBox* state_ = nullptr;
    QLabel* summary_ = nullptr;
    std::array<ChartPicture*, 3> charts_{};
    QSpinBox* checkFrom_ = nullptr;
    QSpinBox* checkTo_ = nullptr;
    QPushButton* backtest_ = nullptr;
    QLabel* backtestText_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool showing_ = false;
    int shownTo_ = 0;  // the fit's last year when the checked years were set
};

// Runs the dialog modally; the edit after "&Ok", nullptr when cancelled.
std::unique_ptr<DocumentEdit> RunMortalityForecastDialog(QWidget* parent, const Scenario& scenario);

}  // namespace roz
