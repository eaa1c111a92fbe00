// The sums over states of the transitions: taken in blocks of rows, they
// must add exactly as one row at a time in the order of the rows, for every
// number of rows (blocks of 8, 4, 2 and 1 and their mixtures).

#include "state_sums.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <vector>

namespace roz {
namespace {

// Values of very different sizes and both signs, so that a changed order of
// the additions would change the rounded sums.
std::vector<double> Mixed(std::mt19937_64& random, std::size_t count) {
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::vector<double> v(count);
    for (double& x : v)
        x = std::ldexp(mantissa(random), exponent(random));
    return v;
}

struct Rows {
    std::vector<std::vector<double>> rates, persons;
    std::vector<StateRow> rows;
};

Rows MakeRows(std::mt19937_64& random, std::size_t count, std::size_t a, std::size_t e) {
    Rows r;
    for (std::size_t j = 0; j < count; ++j) {
        r.rates.push_back(Mixed(random, a));
        r.persons.push_back(Mixed(random, e));
    }
    for (std::size_t j = 0; j < count; ++j)
        r.rows.push_back({r.rates[j].data(), r.persons[j].data()});
    return r;
}

TEST(StateSums, RowsAddInTheirOrderForEveryRowCount) {
    std::mt19937_64 random(20240611);
    for (std::size_t count = 1; count <= 27; ++count) {
        const std::size_t a = 16;
        const Rows r = MakeRows(random, count, a, a);
        std::vector<double> sum(a, 12345.0);  // whatever was there is overwritten
        AddRows(sum.data(), a, r.rows);
        for (std::size_t i = 0; i < a; ++i) {
            double expected = r.rates[0][i];
            for (std::size_t j = 1; j < count; ++j)
                expected += r.rates[j][i];
            EXPECT_EQ(sum[i], expected) << count << " rows, cell " << i;
        }
    }
}

// The sums are taken in tiles of cells, the last one overlapping the one
// before: every count of cells gets each cell's sum exactly, and nothing
// beyond the count is written.
TEST(StateSums, RowsAddInTheirOrderForEveryCountOfCells) {
    std::mt19937_64 random(5150);
    for (std::size_t cells = 1; cells <= 41; ++cells)
        for (const std::size_t count : {std::size_t(1), std::size_t(3), std::size_t(11)}) {
            const Rows r = MakeRows(random, count, cells, cells);
            std::vector<double> sum(cells + 1, 12345.0);
            AddRows(sum.data(), cells, r.rows);
            for (std::size_t i = 0; i < cells; ++i) {
                double expected = r.rates[0][i];
                for (std::size_t j = 1; j < count; ++j)
                    expected += r.rates[j][i];
                EXPECT_EQ(sum[i], expected) << count << " rows, " << cells << " cells, cell " << i;
            }
            EXPECT_EQ(sum[cells], 12345.0) << cells << " cells";
        }
}

// Movers into group k (index k − 1) come from group k − 1 of the origins,
// with the rates of group min(k, A); in[0] is left alone.
TEST(StateSums, MoversAddInTheirOrderWithTheRatesOfGroupABeyondA) {
    std::mt19937_64 random(77);
    struct Shape {
        std::size_t a, e;
    };
    for (const Shape shape : {Shape{16, 20}, Shape{4, 20}, Shape{21, 21}, Shape{101, 101}, Shape{1, 3}}) {
        for (std::size_t count = 1; count <= 19; ++count) {
            const Rows r = MakeRows(random, count, shape.a, shape.e);
            std::vector<double> in(shape.e, -7.0);
            AddMovers(in.data(), shape.a, shape.e, r.rows);
            EXPECT_EQ(in[0], -7.0);
            for (std::size_t k = 2; k <= shape.e; ++k) {
                const std::size_t rate = std::min(k, shape.a) - 1;
                double expected = r.rates[0][rate] * r.persons[0][k - 2];
                for (std::size_t j = 1; j < count; ++j)
                    expected += r.rates[j][rate] * r.persons[j][k - 2];
                EXPECT_EQ(in[k - 1], expected) << count << " rows, A = " << shape.a << ", group " << k;
            }
        }
    }
}

}  // namespace
}  // namespace roz
