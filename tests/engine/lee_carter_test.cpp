// The Lee–Carter fit: on the real Finnish history against an SVD computed
// here another way (power iteration on Z·Zᵀ), the drift and σ by their
// formulas, the replacement of zero rates, the adjustment to e0 and the
// refusals that name a line or a cell.

#include "lee_carter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data_numbers.h"
#include "finnish_history.h"
#include "lee_carter_file.h"

namespace roz {
namespace {

using test::FinnishHistory;
using test::FinnishHistoryText;

// The leading eigenvector of Z·Zᵀ by power iteration, then v = Zᵀu / σ.
struct PowerSvd {
    // u has one entry per row of Z (an age), v one per column (a year). The sigma below is the
    // leading singular value, not the random walk's σ that the fit reports as Sigma.
    std::vector<double> u, v;
    double sigma = 0;
};
// z is row-major, rows × cols. The start vector has equal positive entries and Z·Zᵀ has no
// negative eigenvalue, so the iteration settles on one sign and doesn't flip between steps. That
// sign doesn't matter to the caller, because it cancels in both b and k.
PowerSvd PowerIteration(const std::vector<double>& z, std::size_t rows, std::size_t cols) {
    std::vector<double> m(rows * rows, 0.0);
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < rows; ++j)
            for (std::size_t c = 0; c < cols; ++c)
                m[i * rows + j] += z[i * cols + c] * z[j * cols + c];
    PowerSvd out;
    out.u.assign(rows, 1.0 / std::sqrt(double(rows)));
    double lambda = 0;
    // Each round multiplies by m and rescales to length 1, so the component along the largest
    // eigenvalue outgrows the others. The loop ends when no entry moves by 1e-15 or more; the
    // bound on rounds stops it if rounding keeps the entries moving.
    for (int iteration = 0; iteration < 100000; ++iteration) {
        std::vector<double> next(rows, 0.0);
        for (std::size_t i = 0; i < rows; ++i)
            for (std::size_t j = 0; j < rows; ++j)
                next[i] += m[i * rows + j] * out.u[j];
        double norm = 0;
        for (const double x : next)
            norm += x * x;
        norm = std::sqrt(norm);
        double change = 0;
        for (std::size_t i = 0; i < rows; ++i) {
            next[i] /= norm;
            change = std::max(change, std::fabs(next[i] - out.u[i]));
        }
        out.u.swap(next);
        // For a unit vector that has converged, the length of m·u is the eigenvalue itself.
        lambda = norm;
        if (change < 1e-15)
            break;
    }
    // The eigenvalues of Z·Zᵀ are the squared singular values of Z, hence the root.
    out.sigma = std::sqrt(lambda);
    out.v.assign(cols, 0.0);
    for (std::size_t c = 0; c < cols; ++c)
        for (std::size_t r = 0; r < rows; ++r)
            out.v[c] += z[r * cols + c] * out.u[r] / out.sigma;
    return out;
}

TEST(LeeCarter, FinnishHistoryMatchesAnIndependentDecomposition) {
    const std::string text = FinnishHistoryText();
    if (text.empty())
        GTEST_SKIP() << "the Finnish history is not beside the project";
    const MortalityHistoryRead read = ReadMortalityHistory(text, "popmort_fi.csv");
    ASSERT_TRUE(read.Ok()) << read.Reasons.front();
    const MortalityHistory& h = read.History;
    // The fixed sizes further down rest on these three checks: 101 ages, and 1951 to 2013
    // inclusive, which is 63 years with 62 yearly steps between them.
    ASSERT_EQ(h.AgeCount(), 101u);
    ASSERT_EQ(h.FirstYear, 1951);
    ASSERT_EQ(h.LastYear, 2013);
    std::size_t zeros = 0;
    for (int x = 0; x < 2; ++x) {
        const LeeCarterFitResult fitted = FitLeeCarter(h, 0, x, {}, "popmort_fi.csv");
        ASSERT_TRUE(fitted.Ok()) << fitted.Error;
        const LeeCarterFit& fit = fitted.Fit;
        // Summed over both sexes, so the count checked after the loop covers the whole history.
        zeros += fit.ReplacedZeros;

        const std::size_t ages = 101, years = 63;
        std::vector<double> logs(ages * years), a(ages, 0.0), z(ages * years);
        for (std::size_t age = 0; age < ages; ++age) {
            // The replacement for a zero is found per age: half the smallest positive rate that
            // age has in any year. This needs a full pass over the years before the first
            // logarithm is taken, since log(0) is minus infinity.
            double smallest = 1e300;
            for (std::size_t t = 0; t < years; ++t) {
                const double m = h.Rate(0, x, 1951 + int(t), age);
                if (m > 0)
                    smallest = std::min(smallest, m);
            }
            for (std::size_t t = 0; t < years; ++t) {
                const double m = h.Rate(0, x, 1951 + int(t), age);
                logs[age * years + t] = std::log(m > 0 ? m : smallest / 2);
                a[age] += logs[age * years + t] / double(years);
            }
            // Subtracting the age's mean log rate makes every row of z sum to 0 over the years.
            // The k values are combinations of these rows, so they sum to 0 too, as checked below.
            for (std::size_t t = 0; t < years; ++t)
                z[age * years + t] = logs[age * years + t] - a[age];
        }
        const PowerSvd svd = PowerIteration(z, ages, years);
        double sumU = 0;
        for (const double u : svd.u)
            sumU += u;
        for (std::size_t age = 0; age < ages; ++age) {
            EXPECT_NEAR(fit.A[age], a[age], 1e-9) << "a at age " << age;
            // The decomposition leaves the scale of u and v open. Dividing u by its sum makes b
            // sum to 1, and multiplying k by the same sum leaves each product b·k unchanged.
            EXPECT_NEAR(fit.B[age], svd.u[age] / sumU, 1e-9) << "b at age " << age;
        }
        double sumB = 0, sumK = 0;
        for (const double b : fit.B)
            sumB += b;
        for (std::size_t t = 0; t < years; ++t) {
            EXPECT_NEAR(fit.K[t], svd.sigma * svd.v[t] * sumU, 1e-9) << "k in " << 1951 + t;
            sumK += fit.K[t];
        }
        EXPECT_NEAR(sumB, 1.0, 1e-12);
        EXPECT_NEAR(sumK, 0.0, 1e-9);

        // The mean of the 62 yearly steps telescopes to last minus first, divided by 62.
        const double drift = (fit.K.back() - fit.K.front()) / 62;
        double squares = 0;
        for (std::size_t t = 1; t < years; ++t)
            squares += std::pow(fit.K[t] - fit.K[t - 1] - drift, 2);
        EXPECT_DOUBLE_EQ(fit.Drift, drift);
        // The divisor is 61, one less than the number of steps, because the drift was estimated
        // from the same steps. Drift and σ are recomputed from the fit's own K, so they're
        // compared almost to the last bit, while a, b and k get a tolerance of 1e-9.
        EXPECT_DOUBLE_EQ(fit.Sigma, std::sqrt(squares / 61));
        EXPECT_LT(fit.Drift, 0) << "mortality fell in Finland";
        EXPECT_GT(fit.Explained, 0.5);
        EXPECT_LT(fit.Explained, 1.0);
    }
    EXPECT_EQ(zeros, 14u) << "the series has 14 years without a death at some age of 5 to 12";
}

// A small history with a clean trend in five-year groups 0 … 85+:
// m(x,t) = exp(a + b·k(t)) with a Gompertz a, b falling with age and a
// jagged k.
std::string ExactHistory(bool withZero = false) {
    // All rows are female and of state North, so the tests below fit state 0 and sex 1.
    std::string text = "year,age,sex,value,state\n";
    for (int year = 2000; year <= 2009; ++year)
        for (int group = 0; group < 18; ++group) {
            const double age = group * 5.0;
            const double a = group == 0 ? std::log(0.005) : std::log(0.0001) + 0.09 * age;
            // 18 + 17 + … + 1 = 171, so these b already sum to 1 over the 18 groups.
            const double b = (18.0 - group) / 171.0;
            // The extra 0.5 falls in 2001, 2004 and 2007: k runs 10, 8.5, 6, 4, 2.5 and so on,
            // which gives the steps some scatter around the trend.
            const double k = 10.0 - 2.0 * (year - 2000) + (year % 3 == 0 ? 0.5 : 0.0);
            double m = std::exp(a + b * k);
            // The single zero is age 5 in 2003, inside the 2002 to 2008 window that the zero test
            // fits.
            if (withZero && group == 1 && year == 2003)
                m = 0;
            std::string value;
            AppendShortestNumber(value, m);
            text += std::to_string(year) + "," + std::to_string(group * 5) + ",female," + value + ",North\n";
        }
    return text;
}

TEST(LeeCarter, AdjustmentToLifeExpectancyHitsTheObservedE0) {
    const MortalityHistoryRead read = ReadMortalityHistory(ExactHistory(), "h.csv");
    ASSERT_TRUE(read.Ok()) << read.Reasons.front();
    EXPECT_EQ(read.History.AgeStep, 5);
    EXPECT_EQ(read.History.States, std::vector<std::string>{"North"});
    LeeCarterOptions options;
    options.Adjust = LeeCarterAdjust::LifeExpectancy;
    const LeeCarterFitResult fitted = FitLeeCarter(read.History, 0, 1, options, "h.csv");
    ASSERT_TRUE(fitted.Ok()) << fitted.Error;
    for (int t = 0; t < fitted.Fit.Years(); ++t) {
        std::vector<double> observed(18), model(18);
        for (std::size_t age = 0; age < 18; ++age) {
            // The last argument is the group's index, not its age: index 2 is age 10.
            observed[age] = read.History.Rate(0, 1, 2000 + t, age);
            model[age] = std::exp(fitted.Fit.A[age] + fitted.Fit.B[age] * fitted.Fit.K[std::size_t(t)]);
        }
        EXPECT_NEAR(HistoryLifeExpectancy(5, model), HistoryLifeExpectancy(5, observed), 1e-9);
    }
    // The central forecast from the observed jump-off starts at the observed rates.
    for (std::size_t age = 0; age < 18; ++age)
        EXPECT_NEAR(std::exp(fitted.Fit.LogRate(age, fitted.Fit.CentralK(0), LeeCarterJumpOff::Observed)),
                    read.History.Rate(0, 1, 2009, age), 1e-12);
}

TEST(LeeCarter, WindowAndZerosAndTheParametersFile) {
    const MortalityHistoryRead read = ReadMortalityHistory(ExactHistory(true), "h.csv");
    ASSERT_TRUE(read.Ok());
    LeeCarterOptions options;
    // Both ends count, so 2002 to 2008 gives the 7 years expected below.
    options.From = 2002;
    options.To = 2008;
    const LeeCarterFitResult fitted = FitLeeCarter(read.History, 0, 1, options, "h.csv");
    ASSERT_TRUE(fitted.Ok()) << fitted.Error;
    EXPECT_EQ(fitted.Fit.ReplacedZeros, 1u);
    EXPECT_EQ(fitted.Fit.Years(), 7);
    const std::string file = LeeCarterFileText(read.History, {{0, 1, fitted.Fit}});
    EXPECT_EQ(file.substr(0, file.find('\n')), "parameter,state,sex,age,year,value,age_span,age_label");
    // The leading line break ties the match to the start of a row. An a row leaves the year empty,
    // a k row the age, and a sigma row both.
    EXPECT_NE(file.find("\na,North,female,0,,"), std::string::npos);
    EXPECT_NE(file.find(",5,0-4\n"), std::string::npos);
    EXPECT_NE(file.find(",,85+\n"), std::string::npos) << "the open group has no span";
    EXPECT_NE(file.find("\nk,North,female,,2002,"), std::string::npos);
    EXPECT_NE(file.find("\nsigma,North,female,,,"), std::string::npos);
}

TEST(LeeCarter, RefusalsNameTheLineOrTheCell) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"year,age,sex,value\n2000,0,male,-0.1\n", "h.csv:2: the rate \"-0.1\" is negative"},
        {"year,age,sex,value\n2000,0,male,x\n", "h.csv:2: the rate \"x\" is not a number"},
        {"year,age,sex\n2000,0,male\n", "h.csv:1: the required column \"value\" is missing"},
        {"year,age,sex,value\n2000,0,male,0.1\n2000,0,m,0.2\n",
         "h.csv:3: the rate of this state, sex, year and age "
         "is given on line 2 already"},
        {"sex,year,agegroup,haz\n2,2000,0,0.1\n", "h.csv:2: unknown sex \"2\" (0 for males, 1 for females)"},
        {"year,age,sex,value\n2000,0,male,0.1\n2000,1,male,0.1\n2000,5,male,0.1\n",
         "h.csv:4: the age 5 breaks the even spacing of the ages by 1 years"},
    };
    for (const Case& c : cases) {
        const MortalityHistoryRead read = ReadMortalityHistory(c.text, "h.csv");
        ASSERT_FALSE(read.Ok()) << c.text;
        EXPECT_EQ(read.Reasons.front(), c.reason);
    }
    // A cell missing in the window is named; outside the window it does not matter.
    std::string text = ExactHistory();
    // The + 1 takes the line break along, so the row disappears whole and leaves no blank line.
    // Reading still succeeds with the gap; it's the fit that refuses.
    text.erase(text.find("2004,10,female"),
               text.find('\n', text.find("2004,10,female")) - text.find("2004,10,female") + 1);
    const MortalityHistoryRead read = ReadMortalityHistory(text, "h.csv");
    ASSERT_TRUE(read.Ok());
    const LeeCarterFitResult missing = FitLeeCarter(read.History, 0, 1, {}, "h.csv");
    EXPECT_EQ(missing.Error, "h.csv: no rate for state North, female, year 2004, age 10");
    LeeCarterOptions later;
    later.From = 2005;
    EXPECT_TRUE(FitLeeCarter(read.History, 0, 1, later, "h.csv").Ok());
    LeeCarterOptions tooShort;
    // Leaves only 2008 and 2009. Two years have a single step, and σ's divisor, the steps less
    // one, would be 0.
    tooShort.From = 2008;
    EXPECT_NE(FitLeeCarter(read.History, 0, 1, tooShort, "h.csv").Error.find("fewer than three years"),
              std::string::npos);
    LeeCarterOptions reversed;
    // Both years lie within the history, so it's their order that is refused.
    reversed.From = 2006;
    reversed.To = 2003;
    EXPECT_EQ(FitLeeCarter(read.History, 0, 1, reversed, "h.csv").Error,
              "h.csv: the window 2006-2003 ends before it begins");
    LeeCarterOptions beyond;
    beyond.To = 2100;
    EXPECT_NE(
        FitLeeCarter(read.History, 0, 1, beyond, "h.csv").Error.find("lies outside the history's years"),
        std::string::npos);
}

}  // namespace
}  // namespace roz
