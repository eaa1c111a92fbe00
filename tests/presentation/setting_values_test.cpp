/*
 * Checks how the text of a setting becomes a position, a font or a colour. A value may hold
 * several entries separated by semicolons; the position and font parsers take an entry number
 * counted from 1, return whether that entry was there, and fill the passed record in either case.
 * ReadFontSetting puts the lookup of a key in a SettingsFile in front of this.
 */
#include "setting_values.h"

#include <gtest/gtest.h>

#include "separator_guard.h"
#include "settings_file.h"

namespace roz {
namespace {

struct PositionCase {
    const char* value;
    bool ok;
    PositionSetting expected;
};

class ParsePositionTest : public ::testing::TestWithParam<char> {};

// Values are written with a decimal point whichever separator is in force, so 10.5 must read the
// same under a comma.
TEST_P(ParsePositionTest, Examples) {
    test::SeparatorGuard guard(GetParam(), GetParam() == ',' ? '.' : ',');
    const PositionCase cases[] = {
        {"10.5,20,90,95", true, {10.5, 20, 90, 95}},
        {"10,20,90,95;1,2,3,4", true, {10, 20, 90, 95}},
        {"", false, {}},
        {";10,20,30,40", false, {}},
        {"10,,90,95", true, {10, 0, 90, 95}},
        {"10,20", true, {10, 20, 0, 0}},
        {"10,abc,30,40", true, {10, 0, 30, 40}},
        {" 5 , 6 ,7,8", true, {5, 6, 7, 8}},
    };
    for (const PositionCase& c : cases) {
        // Starts with other numbers to show that a missing entry resets the record; an absent or
        // unreadable number within an entry becomes 0.
        PositionSetting p{1, 2, 3, 4};
        EXPECT_EQ(ParsePosition(c.value, 1, p), c.ok) << c.value;
        EXPECT_EQ(p, c.expected) << c.value;
    }
}

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, ParsePositionTest, ::testing::Values('.', ','));

TEST(ParsePosition, LaterEntries) {
    PositionSetting p;
    EXPECT_TRUE(ParsePosition("10,20,90,95;1,2,3,4", 2, p));
    EXPECT_EQ(p, (PositionSetting{1, 2, 3, 4}));
    EXPECT_FALSE(ParsePosition("10,20,90,95", 2, p));
    EXPECT_EQ(p, PositionSetting{});
}

// An unreadable size becomes 12 while the name and bold flag of the entry still count.
TEST(ParseFont, Examples) {
    struct Case {
        const char* value;
        bool ok;
        FontSetting expected;
    };
    const Case cases[] = {
        {"Arial,3.5,1", true, {"Arial", 3.5, 1}},
        {"Arial,3.5,0", true, {"Arial", 3.5, 0}},
        {"Times New Roman,2,0;Arial,9,1", true, {"Times New Roman", 2, 0}},
        {"Arial,3.5", true, {"Arial", 3.5, 0}},
        {"Arial,big,1", true, {"Arial", 12, 1}},
        {"", false, {"System", 12, 0}},
        {";Arial,3,1", false, {"System", 12, 0}},
    };
    for (const Case& c : cases) {
        FontSetting f;
        EXPECT_EQ(ParseFont(c.value, 1, f), c.ok) << c.value;
        EXPECT_EQ(f, c.expected) << c.value;
    }
}

// Only name and size are replaced, so a reused record carries its old bold flag along.
TEST(ParseFont, MissingValueKeepsTheRecordsBoldFlag) {
    FontSetting f{"Arial", 3, 1};
    EXPECT_FALSE(ParseFont("", 1, f));
    EXPECT_EQ(f, (FontSetting{"System", 12, 1}));
}

TEST(ReadFontSetting, MissingKeyGivesSystemTwelveRegular) {
    const SettingsFile file = SettingsFile::FromText("[ROZ Population Projections]\nYearFont=Arial,3,1\n");
    EXPECT_EQ(ReadFontSetting(file, "Header1Font"), (FontSetting{"System", 12, 0}));
    EXPECT_EQ(ReadFontSetting(file, "yearfont"), (FontSetting{"Arial", 3, 1}));
}

// Only the text before the semicolon counts, so "255;0" gives 255.
TEST(ParseColorValue, WholeNumberOrBlack) {
    EXPECT_EQ(ParseColorValue("13816530"), 13816530);
    EXPECT_EQ(ParseColorValue("255;0"), 255);
    EXPECT_EQ(ParseColorValue(""), 0);
    EXPECT_EQ(ParseColorValue("grey"), 0);
}

}  // namespace
}  // namespace roz
