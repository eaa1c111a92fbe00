#pragma once
// The dialog "Forecast Mortality" without widgets: a history of observed
// death rates is read, fitted with the Lee–Carter model with the chosen
// window, adjustment and jump-off, optionally backtested, and "&Ok" makes
// the edit that puts the central forecast into the scenario's mortality
// with a note in the small header, as roz-cli forecast does. Every change of
// a choice refits at once (a fit takes milliseconds). Tests drive this class
// directly.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "document_edit.h"
#include "history_fits.h"
#include "lee_carter.h"
#include "mortality_history.h"
#include "scenario.h"

namespace roz {

struct MortalityForecastChoices {
    int From = 0, To = 0;  // the window; 0 for the history's ends
    LeeCarterAdjust Adjust = LeeCarterAdjust::None;
    LeeCarterJumpOff JumpOff = LeeCarterJumpOff::Observed;
    int TargetState = -1;  // the scenario's state (from 0); −1: by the history's names, else the first
    bool operator==(const MortalityForecastChoices&) const = default;
};

class MortalityForecastForm {
  public:
    // `scenario` must outlive the form; it is only read.
    explicit MortalityForecastForm(const Scenario& scenario) : scenario_(scenario) {}

    // Reads a history file and fits it with the choices so far (the window
    // reset to the whole history): the reasons when it is refused, one a line.
    std::string LoadHistory(const std::string& path);
    bool HasHistory() const { return !path_.empty(); }
    const std::string& HistoryPath() const { return path_; }
    const MortalityHistory& History() const { return history_; }

    const MortalityForecastChoices& Choices() const { return choices_; }
    // Changes the choices and refits: the reason when the fit is refused
    // (the fits are then empty and "&Ok" is not offered).
    std::string Choose(const MortalityForecastChoices& choices);

    const std::vector<LeeCarterSeries>& Fits() const { return fits_; }
    const std::string& Problem() const { return problem_; }
    // One line per series: "males 1951-2013: drift -1.91, sigma 3.91, the first
    // singular value explains 84.1 %", and the zero rates replaced.
    std::string Summary() const;
    // The last year a forecast reaches: the scenario's last.
    int ForecastTo() const;

    // Fits on the choices' window and checks the years checkFrom … checkTo
    // with `runs` paths: one line per series with the coverage of both
    // intervals and the mean e0 error, or the reason.
    std::string Backtest(int checkFrom, int checkTo, int runs, std::uint64_t seed) const;

    bool OkOffered() const { return !fits_.empty(); }
    // "&Ok": the edit, or nothing with the reason (a rate beyond the
    // scenario's limit, groups that do not fit).
    std::unique_ptr<DocumentEdit> MakeEdit(std::string& problem) const;

  private:
    std::string Refit();

    const Scenario& scenario_;
    std::string path_;
    MortalityHistory history_;
    MortalityForecastChoices choices_;
    std::vector<LeeCarterSeries> fits_;
    std::string problem_;
};

}  // namespace roz
