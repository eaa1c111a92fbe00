// Whole powers in double-double: rounded once, to the nearest double.

#include "double_double.h"

#include <gtest/gtest.h>

#include <cmath>

namespace roz {
namespace {

double Power(double x, int k) {
    double hi = 0, lo = 0;
    WholePowers<1>(&x, k, &hi, &lo);
    return hi;
}

// The expected values are the exact powers of the given doubles rounded to
// the nearest double (computed in rational arithmetic). The first four are
// arguments where the C library's pow lands one ulp off.
TEST(DoubleDouble, WholePowersAreCorrectlyRounded) {
    struct Case {
        double x;
        int k;
        double expected;
    };
    for (const Case c :
         {Case{1.1128443046981698, 40, 72.00726248975579},
          Case{0.48806172428459105, 42, 8.240233084976635e-14},
          Case{2.48152106930232, 83, 5.775522154574335e+32},
          Case{0.5506305249612446, 78, 6.124943799390885e-21}, Case{1.0000001, 101, 1.0000101000505062},
          Case{3.0, 20, 3486784401.0}, Case{0.7, 1, 0.7}, Case{0.7, 0, 1.0}})
        EXPECT_EQ(Power(c.x, c.k), c.expected) << c.x << "^" << c.k;
}

// Successive multiplications keep the double-double and stay correctly
// rounded: x^k · x^… equals the power computed directly.
TEST(DoubleDouble, SuccessivePowersEqualDirectOnes) {
    for (const double x : {1.1128443046981698, 0.93, 1.4142135623730951}) {
        double hi = 0, lo = 0;
        WholePowers<1>(&x, 16, &hi, &lo);
        for (int k = 17; k <= 101; ++k) {
            MultiplyLanes<1>(&hi, &lo, &x);
            EXPECT_EQ(hi, Power(x, k)) << x << "^" << k;
        }
    }
}

// Beyond the range of doubles the power is not a normal double (an
// overflow may give NaN, an underflow 0 or a subnormal), which is what the
// mortality curve tests before it uses a power; every lane is its own.
TEST(DoubleDouble, OutOfRangePowersAreNotNormal) {
    const double x[4] = {1e10, 1e-10, 0.0, 2.0};
    double hi[4], lo[4];
    WholePowers<4>(x, 40, hi, lo);
    EXPECT_FALSE(std::isnormal(hi[0]));
    EXPECT_FALSE(std::isnormal(hi[1]));
    EXPECT_EQ(hi[2], 0.0);
    EXPECT_EQ(hi[3], 1099511627776.0);
}

}  // namespace
}  // namespace roz
