// The step of one state and sex in one pass of tiles must give every cell
// the bits of the steps one after another: the stay shares summed and then
// capped, the movers summed into memory, the survivors from them, and the
// open group's sum added cell by cell from 0. The shapes cover single cells,
// tiles of 4, 8 and 16, the overlapping last tiles and no extended groups;
// the values have very different sizes, both signs, and some overflow.

#include "survival_tiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "projection_steps.h"
#include "wide_vectors.h"

namespace roz {
namespace {

std::vector<double> Mixed(std::mt19937_64& random, std::size_t count, double scale) {
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-20, 20);
    std::uniform_int_distribution<int> rare(0, 60);
    std::vector<double> v(count);
    for (double& x : v) {
        x = scale * std::ldexp(mantissa(random), exponent(random));
        if (rare(random) == 0)
            x = 1e306;  // products overflow: the survivors are held finite
    }
    return v;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Step {
    std::vector<double> stay, in, after;
    double open = 0;
};

// The tiles of survival_tiles.h; with a build for x86-64-v3 processors
// where the engine has one, so that both builds are checked.
ROZ_WIDE_VECTORS
void Tiled(const state_sums::StepRows& out, const state_sums::StepRows& movers, std::size_t a, std::size_t e,
           const double* before, const double* SR, const double* g, Step& step) {
    projection_run::StayTiles(step.stay.data(), a, out);
    step.open = projection_run::SurviveTiles<true>(movers, a, e, before, SR, g, step.stay.data(),
                                                   step.after.data(), step.in.data());
}

TEST(SurvivalTiles, OnePassGivesTheBitsOfTheStepsOneAfterAnother) {
    std::mt19937_64 random(20270103);
    struct Shape {
        std::size_t a, e;
    };
    int checked = 0;
    for (const Shape shape :
         {Shape{2, 2}, Shape{2, 21}, Shape{3, 5}, Shape{4, 101}, Shape{5, 9}, Shape{9, 20}, Shape{16, 20},
          Shape{17, 33}, Shape{21, 21}, Shape{40, 101}, Shape{101, 101}}) {
        // Two, three and twelve states; the state itself first, in between
        // or last among them.
        for (const int states : {2, 3, 12}) {
            const std::size_t a = shape.a, e = shape.e;
            const int self = int(random() % unsigned(states));
            // Every state's rates and cohort at equal steps, as in the
            // projection's arrays.
            const std::vector<double> rates = Mixed(random, std::size_t(states) * a, 0.1),
                                      persons = Mixed(random, std::size_t(states) * e, 1e4),
                                      outRates = Mixed(random, std::size_t(states) * a, 0.5);
            std::vector<StateRow> movers, out;
            for (int o = 0; o < states; ++o)
                if (o != self) {
                    movers.push_back(
                        {rates.data() + std::size_t(o) * a, persons.data() + std::size_t(o) * e});
                    out.push_back({outRates.data() + std::size_t(o) * a, nullptr});
                }
            const std::vector<double> before = Mixed(random, e, 1e4), SR = Mixed(random, e, 1.0),
                                      g = Mixed(random, a, 100);

            Step tiled{std::vector<double>(a), std::vector<double>(e), std::vector<double>(e, -3.0)};
            Tiled(state_sums::StepRows::Of(outRates.data(), a, outRates.data(), 0, states, self),
                  state_sums::StepRows::Of(rates.data(), a, persons.data(), e, states, self), a, e,
                  before.data(), SR.data(), g.data(), tiled);
            Step steps{std::vector<double>(a), std::vector<double>(e), std::vector<double>(e, -3.0)};
            AddRows(steps.stay.data(), a, out);
            for (double& s : steps.stay)
                s = 1 - std::min(1.0, projection_run::NotNegative(s));
            AddMovers(steps.in.data(), a, e, movers);
            projection_run::SurviveAndMove(before.data(), SR.data(), g.data(), steps.stay.data(),
                                           steps.in.data(), steps.after.data(), a, e);
            steps.open = 0;
            for (std::size_t i = a - 1; i < e; ++i)
                steps.open += steps.after[i];

            const auto where = [&](std::size_t i) {
                return testing::Message()
                       << states << " states (" << self << "), A = " << a << ", E = " << e << ", cell " << i;
            };
            for (std::size_t i = 0; i < a; ++i)
                EXPECT_TRUE(SameBits(tiled.stay[i], steps.stay[i])) << where(i);
            EXPECT_EQ(tiled.after[0], -3.0);  // the newborns' cell is not the tiles'
            for (std::size_t i = 1; i < e; ++i) {
                EXPECT_TRUE(SameBits(tiled.in[i], steps.in[i])) << where(i);
                EXPECT_TRUE(SameBits(tiled.after[i], steps.after[i])) << where(i);
            }
            EXPECT_TRUE(SameBits(tiled.open, steps.open)) << where(e);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 33);
}

}  // namespace
}  // namespace roz
