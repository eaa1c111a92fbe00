#pragma once
// The program-wide decimal separator and digit-grouping character. They are
// set once at start-up from the user's locale; tests set them explicitly.

namespace roz {

char DecimalSeparator();
char GroupingSeparator();
void SetDecimalSeparator(char c);
void SetGroupingSeparator(char c);

// Reads both characters from the C library's current locale (call after
// setlocale(LC_ALL, "")). A locale without a grouping character gets ","
// — or "." when its decimal separator is ",".
void InitNumberSymbolsFromLocale();

// The grouping character that goes with a decimal separator when the locale
// names none.
char DefaultGroupingFor(char decimalSeparator);

}  // namespace roz
