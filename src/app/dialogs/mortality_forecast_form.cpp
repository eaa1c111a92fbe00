/*
 * Keeps one history, one set of choices and the fits that follow from both. Loading a history and
 * changing a choice both end in Refit, which leaves either a full list of fits or an empty one.
 * The summary, the backtest and the edit are then built from that stored state without changing
 * it, so they can be asked for in any order and as often as needed.
 */
#include "mortality_forecast_form.h"

#include <cmath>

#include "data_numbers.h"
#include "lee_carter_backtest.h"
#include "mortality_forecast_edit.h"

namespace roz {

namespace {

// The scale is the power of ten for the decimals kept: with 1000, -1.9126 becomes -1912.6, rounds
// to -1913 and gives -1.913.
std::string Rounded(double value, double scale) {
    return ShortestNumberText(std::round(value * scale) / scale);
}

// An unnamed state adds neither a name nor a blank, so the line starts with the sex. Sex 0 is male
// and any other value counts as female.
std::string SeriesName(const MortalityHistory& history, const LeeCarterSeries& one) {
    std::string name = history.States[one.State].empty() ? std::string() : history.States[one.State] + " ";
    return name + (one.Sex == 0 ? "males" : "females");
}

}  // namespace

// A refused file returns before any member is touched, so the previous history, its fits and the
// choices stay in use. That reason is only returned, not stored in problem_.
std::string MortalityForecastForm::LoadHistory(const std::string& path) {
    MortalityHistoryRead read;
    if (std::string problem = LoadHistoryFile(path, read); !problem.empty())
        return problem;
    path_ = path;
    history_ = std::move(read.History);
    // The old window may lie outside the new history, so it goes back to 0 for both ends; the
    // adjustment, the jump-off and the target state carry over.
    choices_.From = 0;
    choices_.To = 0;
    return Refit();
}

std::string MortalityForecastForm::Choose(const MortalityForecastChoices& choices) {
    choices_ = choices;
    return Refit();
}

// Clears the old fits first and stores the new ones last, so fits_ is never left over from earlier
// choices. The jump-off plays no part here; Backtest and MakeEdit read it from choices_.
std::string MortalityForecastForm::Refit() {
    fits_.clear();
    problem_.clear();
    // Choices may be set before a history is loaded: there are then no fits, but no problem
    // either.
    if (path_.empty())
        return {};
    HistoryChoice choice;
    choice.Fit = {choices_.From, choices_.To, choices_.Adjust};
    std::vector<LeeCarterSeries> fits;
    problem_ = FitHistorySeries(history_, choice, path_, fits);
    if (problem_.empty()) {
        // The series must find their states before "&Ok" is offered.
        std::vector<ForecastSeries> aimed;
        // Only the reason matters here; the aimed series are dropped and MakeEdit builds them
        // again.
        problem_ = ForecastSeriesOf(scenario_, history_, fits, choices_.TargetState, path_, aimed);
    }
    if (problem_.empty())
        fits_ = std::move(fits);
    return problem_;
}

std::string MortalityForecastForm::Summary() const {
    std::string text;
    for (const LeeCarterSeries& one : fits_) {
        const LeeCarterFit& fit = one.Fit;
        if (!text.empty())
            text += '\n';
        text += SeriesName(history_, one);
        text += ' ';
        text += std::to_string(fit.FirstYear) + "-" + std::to_string(fit.LastYear) + ": drift " +
                Rounded(fit.Drift, 1000) + ", sigma " + Rounded(fit.Sigma, 1000) +
                ", the first singular value explains " + Rounded(fit.Explained * 100, 10) + " %";
        if (fit.ReplacedZeros)
            text += "; " + std::to_string(fit.ReplacedZeros) + " zero rates replaced";
    }
    return text;
}

int MortalityForecastForm::ForecastTo() const {
    return scenario_.Header.EndYear;
}

// The first series that fails ends the check, and its reason replaces the lines already gathered.
// Without fits the answer is the stored problem, which is empty when no history was loaded.
std::string MortalityForecastForm::Backtest(int checkFrom, int checkTo, int runs, std::uint64_t seed) const {
    if (fits_.empty())
        return problem_;
    BacktestOptions options;
    options.CheckFrom = checkFrom;
    options.CheckTo = checkTo;
    options.JumpOff = choices_.JumpOff;
    options.Runs = runs;
    options.Seed = seed;
    std::string text;
    for (std::size_t i = 0; i < fits_.size(); ++i) {
        BacktestSeries out;
        if (std::string problem = BacktestLeeCarter(history_, fits_[i], options, i, out); !problem.empty())
            return problem;
        if (!text.empty())
            text += '\n';
        text += SeriesName(history_, fits_[i]);
        text += ' ';
        text += std::to_string(checkFrom) + "-" + std::to_string(checkTo) + ": the 80 % interval covers " +
                Rounded(out.Coverage80 * 100, 10) + " % of the years, the 95 % interval " +
                Rounded(out.Coverage95 * 100, 10) + " %; the median e0 is off by " +
                Rounded(out.MeanE0Error, 100) + " years on average";
    }
    return text;
}

std::unique_ptr<DocumentEdit> MortalityForecastForm::MakeEdit(std::string& problem) const {
    if (fits_.empty()) {
        // problem_ is empty when no history was ever loaded, so that case needs a text of its own.
        problem = problem_.empty() ? "No history has been fitted." : problem_;
        return nullptr;
    }
    std::vector<ForecastSeries> series;
    problem = ForecastSeriesOf(scenario_, history_, fits_, choices_.TargetState, path_, series);
    if (!problem.empty())
        return nullptr;
    return MakeMortalityForecastEdit(scenario_, history_, series, choices_.JumpOff, path_, problem);
}

}  // namespace roz
