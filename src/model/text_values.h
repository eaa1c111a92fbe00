#pragma once
// Small helpers that turn values and ";"-separated lists into text and back.
//
// Lists: items are numbered from 1; the text is read as if one ";" were
// appended, so "a;b" and "a;b;" both hold a and b (the second also an empty
// third item). A k of 1 or less selects the first item.
//
// Numbers: one strict grammar — optional blanks, an optional "-", digits, an
// optional decimal separator followed by digits, optional blanks. No
// exponents, hex, NaN or infinity.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace roz {

// Outcome of reading one list item as a number.
enum class ItemStatus {
    Found,    // present and converted
    Missing,  // the list has no such item; the value is 0
    Invalid,  // present but not a number (an empty item too); the value is 0
};

// Item k of a list. Returns the found flag; item is empty when not found.
bool ListItem(std::string_view list, int k, std::string& item);
std::string ListItemText(std::string_view list, int k);  // convenience: empty when missing

// Whole numbers: the item converted with DecimalSeparator and rounded to the
// nearest whole number, halves to even. Out of range is Invalid.
ItemStatus ListItemInteger(std::string_view list, int k, int16_t& value);
ItemStatus ListItemLong(std::string_view list, int k, int32_t& value);
// Decimal numbers: any single non-digit character is accepted as the decimal
// separator (its first occurrence is taken for DecimalSeparator).
ItemStatus ListItemNumber(std::string_view list, int k, double& value);

// All items of a list at once (item k is element k−1), for long data lines:
// the same items as ListItem finds one by one.
std::vector<std::string_view> SplitList(std::string_view list);
// Converts one item as ListItemNumber does: the first character that is not
// a digit, "-" or a blank is taken for the decimal separator.
bool ParseNumberItem(std::string_view item, double& value);

// The first character that is not "-", a digit or a blank.
std::optional<char> FirstNonDigitChar(std::string_view text);

// Parses text by the strict number grammar with the given decimal separator.
bool ParseNumber(std::string_view text, char decimalSeparator, double& value);

// Formats a number with one of the program's patterns, e.g.
// "###########0.0######", "###0.0#", "###,###,###,##0". Decimals round half
// away from zero; "," in the whole part groups by three with
// GroupingSeparator(); "." is written as DecimalSeparator(). A non-finite
// value is written as 0.
std::string FormatNumber(double value, std::string_view pattern);

// Whole-number text without grouping (dimensions, years, colours).
std::string FormatInteger(long long value);

// The story keeps its line breaks (carriage returns) as "#" on one line.
std::string EncodeStory(std::string_view story);
std::string DecodeStory(std::string_view line);

// With whole set: x + 0.49 rounded half away from zero (grid display).
// Otherwise the smallest number of d significant digits strictly above x,
// 0 for x <= 0 (axis extents).
double RoundNice(double x, bool whole, int significantDigits);

inline double MinOf(double a, double b) {
    return a < b ? a : b;
}
inline double MaxOf(double a, double b) {
    return a > b ? a : b;
}
// Guard for divisors: v, or 1 when v is 0.
inline double NonZero(double v) {
    return v == 0 ? 1.0 : v;
}

void CopyCells(std::span<double> destination, std::span<const double> source, std::size_t count);

}  // namespace roz
