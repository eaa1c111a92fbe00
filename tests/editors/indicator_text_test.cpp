// How the editors show the summary indicators, and the target texts the
// value grid fits to.
#include "indicator_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "separator_guard.h"

namespace roz {
namespace {

// Feeds a table of values through FormatIndicator, each row under its own decimal separator, and
// compares both resulting texts, with NaN and infinity expected to read like zero.
struct IndicatorCase {
    ParameterKind kind;
    double value;
    char separator;
    const char* shown;
    const char* target;
};

TEST(IndicatorTextTest, ShownAndTargetTextsPerKind) {
    // For fertility and mortality the longer text holds up to eight significant digits: 1.8765432
    // stays whole, 74.123456789 becomes 74.123457. A whole number keeps one decimal, so 2 gives
    // "2.0".
    const IndicatorCase cases[] = {
        {ParameterKind::Fertility, 1.8765432, '.', "1.88", "1.8765432"},
        {ParameterKind::Fertility, 2, '.', "2.00", "2.0"},
        {ParameterKind::Fertility, 1.8765432, ',', "1,88", "1,8765432"},
        {ParameterKind::Fertility, 0, '.', "0.00", "0.0"},
        {ParameterKind::Mortality, 74.123456789, '.', "74.12", "74.123457"},
        {ParameterKind::Mortality, 96.666666666, ',', "96,67", "96,666667"},
        {ParameterKind::Mortality, 0, '.', "0.00", "0.0"},
        // Migration: rounded up to whole persons, v + 0.49 half away from 0.
        {ParameterKind::Migration, 12.3, '.', "13", "13"},
        {ParameterKind::Migration, -12.6, '.', "-12", "-12"},
        {ParameterKind::Migration, 5, '.', "5", "5"},
        {ParameterKind::Migration, -0.3, '.', "0", "0"},
        {ParameterKind::Migration, -0.5, '.', "0", "0"},
        {ParameterKind::Migration, 12345678.2, ',', "12345679", "12345679"},
        {ParameterKind::Transitions, 0.25, '.', "", ""},
        {ParameterKind::Fertility, std::numeric_limits<double>::quiet_NaN(), '.', "0.00", "0.0"},
        {ParameterKind::Migration, std::numeric_limits<double>::infinity(), '.', "0", "0"},
    };
    for (const IndicatorCase& c : cases) {
        // The second argument takes whichever of the two characters the row does not use, so they
        // never coincide. The guard lives for one pass of the loop, and the next row sets its own.
        const test::SeparatorGuard guard(c.separator, c.separator == '.' ? ',' : '.');
        const IndicatorText text = FormatIndicator(c.kind, c.value);
        // The kind and value are printed because a failure in the loop would not otherwise tell
        // its row.
        EXPECT_EQ(text.Shown, c.shown) << int(c.kind) << " " << c.value;
        EXPECT_EQ(text.Target, c.target) << int(c.kind) << " " << c.value;
    }
}

}  // namespace
}  // namespace roz
