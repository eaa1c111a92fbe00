#include "progress_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "separator_guard.h"

namespace roz::cli {
namespace {

TEST(ProgressLine, ShowsDoneRateAndTimeLeftOfALongRun) {
    test::SeparatorGuard guard('.', ',');
    ProgressLine line(kPathCount, 45000);
    // 1,000 paths in half a second: 22.5 s for the whole run, so a line.
    EXPECT_EQ(line.Update(1000, 0.5), "1,000 of 45,000 paths (2 %), 2,000 paths/s, 0:22 left");
    EXPECT_EQ(line.Update(12800, 31.2), "12,800 of 45,000 paths (28 %), 410 paths/s, 1:18 left");
}

TEST(ProgressLine, StaysSilentForARunOfASecondOrLess) {
    ProgressLine fast(kPathCount, 1000);
    // 900 of 1,000 paths in 0.5 s: the run takes 0.56 s.
    EXPECT_FALSE(fast.Update(0, 0.01));
    EXPECT_FALSE(fast.Update(900, 0.5));
    EXPECT_FALSE(fast.Update(1000, 0.6));
    // Done before anything was shown: nothing to show at the end either.
    ProgressLine quick(kPathCount, 1000);
    EXPECT_FALSE(quick.Update(1000, 1.5));
    // Nothing done yet, but a second has passed: the run is long.
    ProgressLine slow(kPathCount, 1000);
    EXPECT_FALSE(slow.Update(0, 0.9));
    EXPECT_EQ(slow.Update(0, 1.0), "0 of 1,000 paths (0 %)");
}

TEST(ProgressLine, AtMostTenLinesASecond) {
    ProgressLine line(kPathCount, 1e6);
    int shown = 0;
    // A chunk every millisecond for two seconds.
    for (int ms = 1; ms <= 2000; ++ms)
        shown += line.Update(ms * 10.0, ms / 1000.0) ? 1 : 0;
    EXPECT_GE(shown, 19);
    EXPECT_LE(shown, 20);
}

TEST(ProgressLine, BytesOfUnknownTotal) {
    test::SeparatorGuard guard(',', ' ');
    // Standard input has no size: no share and no time left.
    ProgressLine line(kMegabytes, 0);
    EXPECT_FALSE(line.Update(5e6, 0.5));
    EXPECT_EQ(line.Update(123.45e6, 2.0), "123,5 MB, 61,7 MB/s");
    ProgressLine known(kMegabytes, 492e6);
    EXPECT_EQ(known.Update(100e6, 10), "100,0 of 492,0 MB (20 %), 10,0 MB/s, 0:39 left");
}

TEST(ProgressLine, DurationsInMinutesAndHours) {
    EXPECT_EQ(ProgressLine::Duration(0), "0:00");
    EXPECT_EQ(ProgressLine::Duration(7.4), "0:07");
    EXPECT_EQ(ProgressLine::Duration(59.6), "1:00");
    EXPECT_EQ(ProgressLine::Duration(750), "12:30");
    EXPECT_EQ(ProgressLine::Duration(7509), "2:05:09");
    EXPECT_EQ(ProgressLine::Duration(-3), "0:00");
}

}  // namespace
}  // namespace roz::cli
