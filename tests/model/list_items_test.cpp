/*
 * Checks lists kept as one text with items parted by semicolons. Items are fetched by number,
 * counted from 1, or split all at once, and the tests hold the two ways to the same answer and
 * join the parts back into the list. The number tests go on from there: an item may be missing,
 * present but not a number, or found, and the decimal separator of the locale is set by a guard
 * while they run.
 */
#include "list_items.h"

#include <gtest/gtest.h>

#include "number_text.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::SeparatorGuard;

struct ItemCase {
    const char* list;
    int k;
    bool found;
    const char* item;
};

TEST(ListItem, FindsItemsByNumber) {
    // A semicolon always opens another item, so "a;b;" has three, the last one empty, and the
    // empty list has one. Numbers below 1 give the first item.
    const ItemCase cases[] = {
        {"a;;b", 2, true, ""},
        {"a;b", 3, false, ""},
        {"a;b;", 3, true, ""},
        {"a;b", 1, true, "a"},
        {"a;b", 0, true, "a"},
        {"a;b", -5, true, "a"},
        {"a;b;", 2, true, "b"},
        {"", 1, true, ""},
        {"", 2, false, ""},
        {"x", 2, false, ""},
        {";", 2, true, ""},
        {"one;two;three", 3, true, "three"},
        {"one;two;three", 4, false, ""},
    };
    for (const ItemCase& c : cases) {
        // The old text shows that a missing item empties the output and does not leave it as it
        // was.
        std::string item = "junk";
        EXPECT_EQ(ListItem(c.list, c.k, item), c.found) << c.list << " item " << c.k;
        EXPECT_EQ(item, c.item) << c.list << " item " << c.k;
    }
}

TEST(ListItem, SplitListGivesTheSameItems) {
    for (const char* list : {"a;;b", "a;b", "a;b;", "", ";", ";;x;", "FR North 1990;0.5;0.25;"}) {
        const auto items = SplitList(list);
        // Going two past the end checks that both ways agree on where the list stops, not only on
        // the items within it.
        for (int k = 1; k <= int(items.size()) + 2; ++k) {
            std::string item;
            const bool found = ListItem(list, k, item);
            EXPECT_EQ(found, k <= int(items.size())) << list << " " << k;
            if (found) {
                EXPECT_EQ(item, items[k - 1]);
            }
        }
    }
}

TEST(ListItem, ListItemsOfGivesItemsOneToCountAndJoinListTheListAgain) {
    for (const char* list : {"a;;b", "a;b", "a;b;", "", ";", ";;x;", "FR North 1990;0.5;0.25;"}) {
        // The count rules the size of the result: a short list is filled up with empty items and a
        // long one is cut. For "a;b" a count of 3 gives a, b and an empty item.
        for (std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(3), std::size_t(6)}) {
            const std::vector<std::string> items = ListItemsOf(list, count);
            ASSERT_EQ(items.size(), count) << list;
            for (std::size_t k = 0; k < count; ++k)
                EXPECT_EQ(items[k], ListItemText(list, int(k) + 1)) << list << " " << k;
        }
        const auto split = SplitList(list);
        EXPECT_EQ(JoinList(ListItemsOf(list, split.size())), list) << list;
    }
    EXPECT_EQ(JoinList({}), "");
    // No items and one empty item join to the same text, so the join cannot be undone in that
    // case; splitting "" gives one empty item.
    EXPECT_EQ(JoinList({""}), "");
    EXPECT_EQ(JoinList({"", ""}), ";");
    EXPECT_EQ(JoinList({"0-4", "5+"}), "0-4;5+");
}

struct NumberCase {
    const char* list;
    int k;
    ItemStatus status;
    double value;
};

TEST(ListItemNumber, AcceptsAnySingleSeparatorInBothLocales) {
    // One foreign character may stand for the separator, whatever the locale. So 0x10 reads as
    // 0.1, while 1e-5 becomes a number with a minus in its middle and fails.
    const NumberCase cases[] = {
        {"FR North 1990;0,5;", 2, ItemStatus::Found, 0.5},
        {"FR North 1990;0.5;", 2, ItemStatus::Found, 0.5},
        {"x;-1.25", 2, ItemStatus::Found, -1.25},
        {"x;-1,25", 2, ItemStatus::Found, -1.25},
        {"x; 42 ", 2, ItemStatus::Found, 42},
        {"x;7", 3, ItemStatus::Missing, 0},
        {"x;;", 2, ItemStatus::Invalid, 0},
        {"x;1e-5", 2, ItemStatus::Invalid, 0},     // the letter e is taken for the separator
        {"x;1,234.5", 2, ItemStatus::Invalid, 0},  // grouping does not read
        {"x;nan", 2, ItemStatus::Invalid, 0},
        {"x;inf", 2, ItemStatus::Invalid, 0},
        {"x;0x10", 2, ItemStatus::Found, 0.1},  // never hex: the x is a separator like any other
        {"x;1 2", 2, ItemStatus::Invalid, 0},
        {"x;-", 2, ItemStatus::Invalid, 0},
        {"x;.5", 2, ItemStatus::Found, 0.5},  // the system's number rules read both
        {"x;5.", 2, ItemStatus::Found, 5},
        {"x;+0,05", 2, ItemStatus::Found, 0.05},
        {"x;--5", 2, ItemStatus::Invalid, 0},
    };
    for (char decimal : {'.', ','}) {
        SeparatorGuard guard(decimal, decimal == '.' ? ',' : '.');
        for (const NumberCase& c : cases) {
            // The value must come back as 0 when the item is missing or invalid, and 99 would show
            // that it was left untouched.
            double value = 99;
            EXPECT_EQ(ListItemNumber(c.list, c.k, value), c.status) << c.list << " sep " << decimal;
            EXPECT_DOUBLE_EQ(value, c.value) << c.list << " sep " << decimal;
        }
    }
}

TEST(ListItemInteger, RoundsHalvesToEvenAndChecksRange) {
    SeparatorGuard guard('.', ',');
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is that of 16 bits,
    // so 32767 is found and 32768 is invalid, giving 0 instead of wrapping round.
    struct Case {
        const char* list;
        ItemStatus status;
        int value;
    } cases[] = {
        {"2.5", ItemStatus::Found, 2},       {"3.5", ItemStatus::Found, 4},
        {"-2.5", ItemStatus::Found, -2},     {"1990", ItemStatus::Found, 1990},
        {"32767", ItemStatus::Found, 32767}, {"32768", ItemStatus::Invalid, 0},
        {"-32769", ItemStatus::Invalid, 0},  {"", ItemStatus::Invalid, 0},
        {"abc", ItemStatus::Invalid, 0},     {"2,5", ItemStatus::Invalid, 0},  // only the locale's separator
    };
    for (const Case& c : cases) {
        int16_t value = 7;
        EXPECT_EQ(ListItemInteger(c.list, 1, value), c.status) << c.list;
        EXPECT_EQ(value, c.value) << c.list;
    }
    int32_t big = 0;
    EXPECT_EQ(ListItemLong("16777215", 1, big), ItemStatus::Found);
    EXPECT_EQ(big, 16777215);
    // This is one more than the largest 32-bit value, 2147483647.
    EXPECT_EQ(ListItemLong("2147483648", 1, big), ItemStatus::Invalid);
    EXPECT_EQ(ListItemLong("a", 2, big), ItemStatus::Missing);
}

TEST(FirstNonDigitChar, SkipsMinusDigitsAndBlanks) {
    EXPECT_EQ(FirstNonDigitChar("- 12 3"), std::nullopt);
    EXPECT_EQ(FirstNonDigitChar("12,5"), ',');
    // The first foreign character wins, so the e hides the point that comes after it.
    EXPECT_EQ(FirstNonDigitChar("1e5.2"), 'e');
    EXPECT_EQ(FirstNonDigitChar(""), std::nullopt);
}

}  // namespace
}  // namespace roz
