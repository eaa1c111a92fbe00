// Clipboard text: rows and cells, numbers as spreadsheets paste them.

#include "clipboard_text.h"

#include <gtest/gtest.h>

#include "separator_guard.h"

namespace roz {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(ClipboardText, RowsAndCells) {
    // A final line break ends the last row and does not open an empty one.
    EXPECT_EQ(SplitClipboardRows("1\n2\n"), (Rows{{"1"}, {"2"}}));
    EXPECT_EQ(SplitClipboardRows("1\r\n2"), (Rows{{"1"}, {"2"}}));
    EXPECT_EQ(SplitClipboardRows("a\tb\n\tc\n"), (Rows{{"a", "b"}, {"", "c"}}));
    // Semicolons separate cells when the text has no tab; a trailing one leaves an empty last
    // cell.
    EXPECT_EQ(SplitClipboardRows("a;b;\n"), (Rows{{"a", "b", ""}}));
    EXPECT_EQ(SplitClipboardRows("1;5\t2\n"), (Rows{{"1;5", "2"}}));  // tabs first
    // A blank line in the middle stays a row with one empty cell, so the rows after it keep their
    // places.
    EXPECT_EQ(SplitClipboardRows("1\n\n2\n"), (Rows{{"1"}, {""}, {"2"}}));
    EXPECT_TRUE(SplitClipboardRows("").empty());
    EXPECT_EQ(JoinTabSeparated(Rows{{"a", "b"}, {"1"}}), "a\tb\n1\n");
}

struct NumberCase {
    const char* text;
    std::optional<double> value;
};

TEST(ClipboardText, NumbersWithTheSystemSeparatorOrAPoint) {
    {
        test::SeparatorGuard guard('.', ',');
        // Grouping commas must stand before three digits: "1,234.5" is read, but "1,5" is refused
        // and not taken for 15.
        const NumberCase cases[] = {
            {"12", 12},
            {"-0.25", -0.25},
            {" 7.5 ", 7.5},
            {"1,234.5", 1234.5},
            {"1,234,567", 1234567},
            {"1 234", 1234},
            {"1\xC2\xA0"
             "234.5",
             1234.5},
            {"1,5", std::nullopt},
            {"12,34", std::nullopt},
            {"1.2.3", std::nullopt},
            {"abc", std::nullopt},
            {"", std::nullopt},
            {"-", std::nullopt},
            {"1e5", std::nullopt},
            {"5.", std::nullopt},
            {".5", std::nullopt},
            {"--1", std::nullopt},
            {"+1", std::nullopt},
        };
        for (const NumberCase& c : cases)
            EXPECT_EQ(ParsePastedNumber(c.text), c.value) << "'" << c.text << "' with .";
    }
    {
        test::SeparatorGuard guard(',', '.');
        // The point has two readings here: before three digits it groups, so "1.000" is 1000,
        // otherwise it is the decimal sign, so "1.5" is 1.5. "1.234.5" fits neither.
        const NumberCase cases[] = {
            {"0,25", 0.25},         {"0.25", 0.25},          {"1.234,5", 1234.5},
            {"1.234.567", 1234567}, {"1.000", 1000},         {"1.5", 1.5},
            {"1 234,5", 1234.5},    {"1,2,3", std::nullopt}, {"1.234.5", std::nullopt},
        };
        for (const NumberCase& c : cases)
            EXPECT_EQ(ParsePastedNumber(c.text), c.value) << "'" << c.text << "' with ,";
    }
    {
        test::SeparatorGuard guard(',', ' ');
        EXPECT_EQ(ParsePastedNumber("1.000"), 1.0);  // "." is no grouping character here
        EXPECT_EQ(ParsePastedNumber("12 345,6"), 12345.6);
    }
    {
        // A multi-byte grouping separator of the locale (fi_FI: U+202F).
        test::SeparatorGuard guard(',', std::string_view("\xE2\x80\xAF"));
        // The literal is split because a hex escape takes in every hex digit after it, and would
        // swallow the 345.
        EXPECT_EQ(ParsePastedNumber("12\xE2\x80\xAF"
                                    "345,6"),
                  12345.6);
        EXPECT_EQ(ParsePastedNumber("1.000"), 1.0);
    }
}

}  // namespace
}  // namespace roz
