// The exponential of the random paths: within two units in the last place of
// the correctly rounded value (long double's expl as the reference) over the
// arguments the mortality paths meet and over the whole range it takes, the
// array form bit for bit the single one (the processor's wider build
// included), and values pinned so that no change of compiler moves them.

#include "portable_exp.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace roz {
namespace {

// How many doubles lie between a and b.
std::int64_t UlpsApart(double a, double b) {
    const auto ordered = [](double v) {
        const std::int64_t bits = std::bit_cast<std::int64_t>(v);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits : bits;
    };
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

std::vector<double> Arguments(double from, double to, int count) {
    std::vector<double> x;
    for (int i = 0; i <= count; ++i)
        x.push_back(from + (to - from) * i / count);
    return x;
}

TEST(PortableExp, WithinTwoUlpsOfTheRoundedValue) {
    struct Range {
        double From, To;
    };
    // b(x)·δ of the paths is a few tenths at most; then around the points
    // where the reduction changes n, and the whole range.
    for (const Range range : {Range{-5, 5}, Range{-1e-6, 1e-6}, Range{0.34, 0.35}, Range{-700, 700}}) {
        std::int64_t worst = 0;
        double at = 0;
        for (const double x : Arguments(range.From, range.To, 200001)) {
            const double reference = double(std::exp((long double)x));
            const std::int64_t apart = UlpsApart(PortableExp(x), reference);
            if (apart > worst) {
                worst = apart;
                at = x;
            }
        }
        EXPECT_LE(worst, 2) << "at " << at << " in [" << range.From << ", " << range.To << "]";
    }
    EXPECT_EQ(PortableExp(0.0), 1.0);
    EXPECT_EQ(PortableExp(-0.0), 1.0);
    EXPECT_EQ(PortableExp(1e300), PortableExp(700.0));
    EXPECT_EQ(PortableExp(-1e300), PortableExp(-700.0));
    EXPECT_TRUE(std::isfinite(PortableExp(700.0)));
    EXPECT_GT(PortableExp(-700.0), 0.0);
}

TEST(PortableExp, ArrayGivesTheSameBitsAndValuesArePinned) {
    // Odd lengths leave a tail after the vector loop.
    const std::vector<double> x = Arguments(-3.7, 2.9, 1001);
    std::vector<double> out(x.size());
    PortableExps(x.data(), out.data(), x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        ASSERT_EQ(std::bit_cast<std::uint64_t>(out[i]), std::bit_cast<std::uint64_t>(PortableExp(x[i])))
            << "x = " << x[i];
    std::vector<double> inPlace = x;
    PortableExps(inPlace.data(), inPlace.data(), inPlace.size());
    EXPECT_EQ(inPlace, out);
    // Every compiler and library must give these bits.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(PortableExp(1.0)), 0x4005bf0a8b14576au);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(PortableExp(-0.125)), 0x3fec3d6a24ed8222u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(PortableExp(0.3)), 0x3ff599058c8c1a96u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(PortableExp(-23.5)), 0x3dd11bda375761f2u);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(PortableExp(650.25)), 0x7a914c0882aea6e2u);
}

}  // namespace
}  // namespace roz
