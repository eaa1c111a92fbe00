/*
 * Checks that age labels are joined by semicolons, start at multiples of the group size and end in
 * an open group, and that a size or count of 0 gives an empty string.
 */
#include "age_labels.h"

#include <gtest/gtest.h>

namespace roz {
namespace {

TEST(AgeGroupLabels, FiveYearGroupsSingleYearsAndNone) {
    const struct {
        int size, count;
        const char* labels;
    } cases[] = {
        {5, 16, "0-4;5-9;10-14;15-19;20-24;25-29;30-34;35-39;40-44;45-49;50-54;55-59;60-64;65-69;70-74;75+"},
        {1, 4, "0;1;2;3+"},
        {10, 3, "0-9;10-19;20+"},
        {5, 1, "0+"},
        {0, 16, ""},
        {5, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AgeGroupLabels(c.size, c.count), c.labels) << c.size << " x " << c.count;
    const std::string single = AgeGroupLabels(1, 101);
    EXPECT_EQ(single.substr(0, 6), "0;1;2;");
    // 101 single years end at age 100.
    EXPECT_EQ(single.substr(single.size() - 8), ";99;100+");
}

}  // namespace
}  // namespace roz
