#pragma once
// Numbers as text: the one strict grammar the program reads, and the display
// patterns it writes.
//
// Reading: optional blanks, an optional sign ("-" or "+"), digits, an
// optional decimal separator and more digits, optional blanks; there must be
// a digit before or after the separator, so ".05", "5." and "+0.05" read as
// the system's number rules read them. No exponents, hex, NaN or infinity,
// and no value beyond the range of a double.

#include <optional>
#include <string>
#include <string_view>

namespace roz {

// Converts one list item: the first character that is not a digit, a sign or
// a blank is taken for the decimal separator.
// value is 0 when the item is not a number.
bool ParseNumberItem(std::string_view item, double& value);

// The first character that is not "-", a digit or a blank.
std::optional<char> FirstNonDigitChar(std::string_view text);

// Parses text by the strict number grammar with the given decimal separator;
// value is left as it was when the text is not a number.
bool ParseNumber(std::string_view text, char decimalSeparator, double& value);

// Formats a number with one of the program's patterns, e.g.
// "###########0.0######", "###0.0#", "###,###,###,##0". Decimals round half
// away from zero; "," in the whole part groups by three with
// GroupingSeparator() (a UTF-8 text, so only for texts shown to people);
// "." is written as DecimalSeparator(). A non-finite value is written as 0.
std::string FormatNumber(double value, std::string_view pattern);

// Whole-number text without grouping (dimensions, years, colours).
std::string FormatInteger(long long value);

}  // namespace roz
