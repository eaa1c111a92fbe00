// The grouping text of the locale in the display patterns, and how it is
// taken from the C library.

#include "number_symbols.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "number_text.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::SeparatorGuard;

constexpr const char* kNarrowNoBreakSpace = "\u202F";  // Finnish, French, Russian, Czech
constexpr const char* kNoBreakSpace = "\u00A0";

struct GroupingCase {
    char decimal;
    const char* grouping;
    double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatNumber, GroupsWithTheLocalesTextOfAnyLength) {
    const GroupingCase cases[] = {
        {'.', ",", 4659998, "###,###,###,##0", "4,659,998"},
        {',', ".", 4659998, "###,###,###,##0", "4.659.998"},
        {',', kNoBreakSpace, 4659998, "###,###,###,##0", "4\u00A0659\u00A0998"},
        {',', kNarrowNoBreakSpace, 4659998, "###,###,###,##0", "4\u202F659\u202F998"},
        {',', kNarrowNoBreakSpace, -1234567890123.0, "###,###,###,##0",
         "-1\u202F234\u202F567\u202F890\u202F123"},
        {',', kNarrowNoBreakSpace, 999.5, "###,###,###,##0", "1\u202F000"},
        {',', kNarrowNoBreakSpace, 999.4, "###,###,###,##0", "999"},
        {',', kNarrowNoBreakSpace, 0, "###,###,###,##0", "0"},
        {',', kNarrowNoBreakSpace, 2500000.0 / 1000000, "###,###,###,##0.0", "2,5"},
        {',', kNarrowNoBreakSpace, 1234.56, "###,###,###,##0.0", "1\u202F234,6"},
        {',', kNoBreakSpace, 1722000, "###,###,###,##0.0##", "1\u00A0722\u00A0000,0"},
        {'.', kNoBreakSpace, 12345.678, "###,###,###,##0.00", "12\u00A0345.68"},
        // Without "," in the pattern nothing is grouped: the file patterns.
        {',', kNarrowNoBreakSpace, 4659998, "###########0", "4659998"},
        {',', kNarrowNoBreakSpace, 4659998.25, "###########0.0######", "4659998,25"},
    };
    for (const GroupingCase& c : cases) {
        SeparatorGuard guard(c.decimal, std::string_view(c.grouping));
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
}

TEST(GroupingTextToUtf8, TakesTheTextInTheNumericLocalesCharacterSet) {
    struct Case {
        const char* text;
        const char* codeset;
        const char* expected;
    };
    const Case cases[] = {
        {"\xE2\x80\xAF", "UTF-8", "\u202F"},
        {"\xC2\xA0", "utf8", "\u00A0"},
        {"\xE2\x80\x99", "UTF-8", "\u2019"},  // Swiss German apostrophe
        {".", "UTF-8", "."},
        {",", "ANSI_X3.4-1968", ","},  // the C locale
        {"'", "KOI8-R", "'"},          // plain ASCII reads alike everywhere
        {" ", "ISO-8859-5", " "},
        {"\xA0", "ISO-8859-1", "\u00A0"},  // Latin-1: byte by byte
        {"\xA0", "ISO8859-1", "\u00A0"},
        {"\x9A", "KOI8-R", ""},         // another character set: fall back
        {"\xA0", "UTF-8", ""},          // not UTF-8 although the locale says so
        {"\xE2\x80", "UTF-8", ""},      // cut short
        {"\xC0\xA0", "UTF-8", ""},      // overlong
        {"\xED\xA0\x80", "UTF-8", ""},  // a surrogate
        {"", "UTF-8", ""},
        {"\t", "UTF-8", ""},
        {"\xC2\x85", "UTF-8", ""},  // a control character
        {"\x85", "ISO-8859-1", ""},
        {"0", "UTF-8", ""},
        {"-", "UTF-8", ""},
        {";", "UTF-8", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GroupingTextToUtf8(c.text, c.codeset), c.expected) << c.codeset << " " << c.text;
}

// Sets the C library's locale for one test and restores it after.
class LocaleGuard {
  public:
    LocaleGuard() : old_(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleGuard() { std::setlocale(LC_ALL, old_.c_str()); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

  private:
    std::string old_;
};

// scripts/setup generates this locale.
constexpr const char* kFinnish = "fi_FI.UTF-8";

TEST(InitNumberSymbolsFromLocale, FinnishGroupsWithTheNarrowNoBreakSpace) {
    LocaleGuard locale;
    SeparatorGuard symbols('.', ',');
    ASSERT_NE(std::setlocale(LC_ALL, kFinnish), nullptr) << kFinnish << " is missing: run scripts/setup";
    InitNumberSymbolsFromLocale();
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(GroupingSeparator(), kNarrowNoBreakSpace);
    EXPECT_EQ(FormatNumber(4659998, "###,###,###,##0"), "4\u202F659\u202F998");
}

TEST(InitNumberSymbolsFromLocale, NumericLocaleCountsEvenWhenTheCharacterTypesDiffer) {
    // The separator is in the character set of LC_NUMERIC, not LC_CTYPE.
    LocaleGuard locale;
    SeparatorGuard symbols('.', ',');
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, kFinnish), nullptr) << kFinnish << " is missing: run scripts/setup";
    InitNumberSymbolsFromLocale();
    EXPECT_EQ(DecimalSeparator(), ',');
    EXPECT_EQ(GroupingSeparator(), kNarrowNoBreakSpace);
}

TEST(InitNumberSymbolsFromLocale, LocaleWithoutSeparatorKeepsTheFallback) {
    LocaleGuard locale;
    SeparatorGuard symbols(',', kNarrowNoBreakSpace);
    for (const char* name : {"C", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) == nullptr)
            continue;  // C.UTF-8 is not everywhere
        InitNumberSymbolsFromLocale();
        EXPECT_EQ(DecimalSeparator(), '.') << name;
        EXPECT_EQ(GroupingSeparator(), ",") << name;
    }
}

TEST(SetGroupingSeparator, OneCharacterOrAText) {
    SeparatorGuard symbols('.', ',');
    SetGroupingSeparator('\'');
    EXPECT_EQ(GroupingSeparator(), "'");
    SetGroupingSeparator(std::string_view(kNoBreakSpace));
    EXPECT_EQ(GroupingSeparator(), "\xC2\xA0");
}

}  // namespace
}  // namespace roz
