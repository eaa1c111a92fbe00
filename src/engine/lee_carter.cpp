/*
 * Fits the mortality model to one state and sex of a history. FitLeeCarter checks the window and
 * its cells first, then takes logarithms, centres them by age and gets b and k from the leading
 * singular triplet. On request each k is replaced by the one that reproduces the observed life
 * expectancy of its year. Drift, Sigma and the jump-off rates come last, because they must
 * describe the final k. LogRate then turns a forecast k into a log rate.
 */
#include "lee_carter.h"

#include <algorithm>
#include <cmath>

#include "dimensions.h"
#include "leading_singular.h"
#include "life_table.h"

namespace roz {

namespace {

const char* SexWord(int x) {
    return x == 0 ? "male" : "female";
}

std::string CellName(const MortalityHistory& h, std::size_t s, int x, int year, std::size_t age) {
    std::string name;
    if (!h.States[s].empty())
        name += "state " + h.States[s] + ", ";
    return name + SexWord(x) + ", year " + std::to_string(year) + ", age " + std::to_string(h.Ages[age]);
}

// The k whose life table of exp(a + b·k) has the life expectancy `target`,
// by bisection from the bracket around `start`; false when none is found.
bool LifeExpectancyIndex(const LeeCarterFit& fit, double target, double start, double& k) {
    std::vector<double> rates(fit.A.size());
    auto e0 = [&](double kk) {
        for (std::size_t a = 0; a < rates.size(); ++a)
            rates[a] = std::exp(fit.A[a] + fit.B[a] * kk);
        return HistoryLifeExpectancy(fit.AgeStep, rates);
    };
    // e0 falls as k rises where the b(x) are positive, as they are for the
    // ages that carry the life table.
    double step = 1, lo = start - step, hi = start + step;
    double fLo = e0(lo) - target, fHi = e0(hi) - target;
    // The bracket needs e0 at or above the target at lo and at or below it at hi. The step doubles
    // each round and only the end that fails moves, so with start 0 a failing lo goes from −1 to
    // −2, −4 and on. The negated test also treats NaN as no bracket, which ends in a refusal
    // below.
    for (int widen = 0; widen < 60 && !(fLo >= 0 && fHi <= 0); ++widen) {
        step *= 2;
        if (fLo < 0) {
            lo = start - step;
            fLo = e0(lo) - target;
        }
        if (fHi > 0) {
            hi = start + step;
            fHi = e0(hi) - target;
        }
    }
    if (!(fLo >= 0 && fHi <= 0) || !std::isfinite(lo) || !std::isfinite(hi))
        return false;
    for (int i = 0; i < 200; ++i) {
        const double mid = lo + (hi - lo) / 2;
        // Stops once no double lies strictly between the two ends.
        if (mid <= lo || mid >= hi)
            break;
        // Keeps the bracket's rule: lo stays on the side where e0 is at least the target.
        if (e0(mid) - target >= 0)
            lo = mid;
        else
            hi = mid;
    }
    k = lo + (hi - lo) / 2;
    // A jump of e0 within the bracket (where the extension of the table
    // changes its form) would end the bisection beside the target.
    return std::fabs(e0(k) - target) <= 1e-6 * std::max(1.0, std::fabs(target));
}

}  // namespace

double LeeCarterFit::LogRate(std::size_t age, double k, LeeCarterJumpOff jumpOff) const {
    // Measured from the last k of the fit, so k = K.back() returns the observed log rate itself.
    // The fit must have succeeded, since an empty K has no last element.
    if (jumpOff == LeeCarterJumpOff::Observed)
        return JumpOffLogRates[age] + B[age] * (k - K.back());
    return A[age] + B[age] * k;
}

double HistoryLifeExpectancy(int ageStep, const std::vector<double>& rates) {
    const Dimensions d{ageStep, int(rates.size()), 1, 1};
    // ScheduleLifeTable needs room for the person-years, but only the life expectancy it returns
    // is used here.
    std::vector<double> personYears(std::size_t(d.E()));
    return ScheduleLifeTable(ageStep, rates, personYears);
}

LeeCarterFitResult FitLeeCarter(const MortalityHistory& h, std::size_t s, int x,
                                const LeeCarterOptions& options, std::string_view fileName) {
    LeeCarterFitResult out;
    const std::string where = std::string(fileName) + ": ";
    const int from = options.From ? options.From : h.FirstYear;
    const int to = options.To ? options.To : h.LastYear;
    if (from > to) {
        out.Error = where + "the window " + std::to_string(from) + "-" + std::to_string(to) +
                    " ends before it begins";
        return out;
    }
    if (from < h.FirstYear || to > h.LastYear) {
        out.Error = where + "the window " + std::to_string(from) + "-" + std::to_string(to) +
                    " lies outside the history's years " + std::to_string(h.FirstYear) + "-" +
                    std::to_string(h.LastYear);
        return out;
    }
    const int N = to - from + 1;
    // Sigma divides by N − 2, so three years are the fewest that leave a divisor above zero.
    if (N < 3) {
        out.Error = where + "the window " + std::to_string(from) + "-" + std::to_string(to) +
                    " has fewer than three years: no drift and variance can be estimated";
        return out;
    }
    const std::size_t ages = h.AgeCount();
    // With every cell checked here, the loops below can read rates without asking Has again. The
    // order of the loops makes the cell named in the error the earliest year's, and within it the
    // first age.
    for (int year = from; year <= to; ++year)
        for (std::size_t a = 0; a < ages; ++a)
            if (!h.Has(s, x, year, a)) {
                out.Error = where + "no rate for " + CellName(h, s, x, year, a);
                return out;
            }

    // A refusal from here on leaves Fit partly filled, so callers must test Ok() before using it.
    LeeCarterFit& fit = out.Fit;
    fit.FirstYear = from;
    fit.LastYear = to;
    fit.AgeStep = h.AgeStep;
    // ln m over the window, ages by years, zeros replaced.
    std::vector<double> logs(ages * std::size_t(N));
    for (std::size_t a = 0; a < ages; ++a) {
        // Zero stands for "none found yet", which works because only positive rates are taken.
        // Rates of 0, 0.004 and 0.002 give 0.002, and the zero is then replaced by 0.001.
        double smallest = 0;
        for (int year = from; year <= to; ++year) {
            const double m = h.Rate(s, x, year, a);
            if (m > 0 && (smallest == 0 || m < smallest))
                smallest = m;
        }
        if (smallest == 0) {
            out.Error = where + "no deaths at age " + std::to_string(h.Ages[a]) + " (" + SexWord(x) +
                        ") in any year of " + std::to_string(from) + "-" + std::to_string(to) +
                        ": the rates have no logarithm";
            return out;
        }
        for (int year = from; year <= to; ++year) {
            double m = h.Rate(s, x, year, a);
            if (m == 0) {
                m = smallest / 2;
                ++fit.ReplacedZeros;
            }
            // Ages are the rows and years the columns, the row-by-row layout that
            // LeadingSingularTriplet expects.
            logs[a * std::size_t(N) + std::size_t(year - from)] = std::log(m);
        }
    }

    fit.A.assign(ages, 0.0);
    for (std::size_t a = 0; a < ages; ++a) {
        double sum = 0;
        for (int t = 0; t < N; ++t)
            sum += logs[a * std::size_t(N) + std::size_t(t)];
        fit.A[a] = sum / N;
    }
    std::vector<double> z(logs.size());
    for (std::size_t a = 0; a < ages; ++a)
        for (int t = 0; t < N; ++t)
            z[a * std::size_t(N) + std::size_t(t)] = logs[a * std::size_t(N) + std::size_t(t)] - fit.A[a];

    const SingularTriplet lead = LeadingSingularTriplet(z, int(ages), N);
    double sumU = 0;
    for (const double u : lead.U)
        sumU += u;
    // B is divided by sumU, so a zero sum has to be refused along with a matrix without any
    // deviation.
    if (lead.Sigma == 0 || sumU == 0) {
        out.Error = where + "the rates of " + SexWord(x) + " do not change over " + std::to_string(from) +
                    "-" + std::to_string(to) + ": there is no trend to fit";
        return out;
    }
    fit.Explained = lead.SquaredNorm > 0 ? lead.Sigma * lead.Sigma / lead.SquaredNorm : 0;
    fit.B.resize(ages);
    // Dividing U by its sum makes Σ b equal 1; K is multiplied by the same sum below, so b·k still
    // equals σ·u·v. For U = (0.6, 0.8) the sum is 1.4 and B is about (0.43, 0.57).
    for (std::size_t a = 0; a < ages; ++a)
        fit.B[a] = lead.U[a] / sumU;
    fit.K.resize(std::size_t(N));
    for (int t = 0; t < N; ++t)
        fit.K[std::size_t(t)] = lead.Sigma * lead.V[std::size_t(t)] * sumU;
    // Σ k is zero in exact arithmetic (every row of Z sums to zero); what the
    // rounding leaves is moved into a, which leaves a + b·k as it was.
    double meanK = 0;
    for (const double k : fit.K)
        meanK += k;
    meanK /= N;
    for (double& k : fit.K)
        k -= meanK;
    for (std::size_t a = 0; a < ages; ++a)
        fit.A[a] += fit.B[a] * meanK;

    // Only K changes here: A and B stay fixed and K is not centred again, so Σ k may differ from 0
    // afterwards. Explained still describes the fit before the adjustment.
    if (options.Adjust == LeeCarterAdjust::LifeExpectancy) {
        std::vector<double> observed(ages);
        for (int t = 0; t < N; ++t) {
            // The target uses the rates as observed, with zeros left as zeros, unlike the
            // logarithms used for the fit.
            for (std::size_t a = 0; a < ages; ++a)
                observed[a] = h.Rate(s, x, from + t, a);
            const double target = HistoryLifeExpectancy(h.AgeStep, observed);
            double k = 0;
            // The k from the singular vectors serves as the start of the search; one year without
            // a solution refuses the whole fit.
            if (!LifeExpectancyIndex(fit, target, fit.K[std::size_t(t)], k)) {
                out.Error = where + "no k gives the observed life expectancy of " + SexWord(x) + " in " +
                            std::to_string(from + t);
                return out;
            }
            fit.K[std::size_t(t)] = k;
        }
    }

    // The yearly steps add up to last minus first, so their mean needs only the two ends. For K =
    // 4, 1, −5 the drift is −4.5, the residuals are 1.5 and −1.5, and Sigma is √(4.5 / 1), about
    // 2.12.
    fit.Drift = (fit.K.back() - fit.K.front()) / (N - 1);
    double squares = 0;
    for (int t = 1; t < N; ++t) {
        const double e = fit.K[std::size_t(t)] - fit.K[std::size_t(t - 1)] - fit.Drift;
        squares += e * e;
    }
    fit.Sigma = std::sqrt(squares / (N - 2));
    fit.JumpOffLogRates.resize(ages);
    // Column N − 1 is the last year of the window, taken after zeros were replaced, so each entry
    // is the logarithm of a positive rate.
    for (std::size_t a = 0; a < ages; ++a)
        fit.JumpOffLogRates[a] = logs[a * std::size_t(N) + std::size_t(N - 1)];
    return out;
}

}  // namespace roz
