#pragma once
// The program-wide decimal separator and digit-grouping text. They are set
// once at start-up from the user's locale; tests set them explicitly.
//
// The decimal separator is one character, since files carry it. The grouping
// text only ever reaches people (charts, tables, the terminal) and is UTF-8:
// many locales group with a multi-byte character, e.g. U+202F narrow no-break
// space in Finnish, French, Russian and Czech, or U+00A0 no-break space.

#include <string>
#include <string_view>

namespace roz {

char DecimalSeparator();
const std::string& GroupingSeparator();
void SetDecimalSeparator(char c);
void SetGroupingSeparator(std::string_view utf8);
void SetGroupingSeparator(char c);

// Reads both from the C library's current locale (call after
// setlocale(LC_ALL, "")). A locale without a grouping character, or whose
// grouping cannot be carried over into UTF-8, gets "," — or "." when its
// decimal separator is ",". A multi-byte decimal separator gives ".".
void InitNumberSymbolsFromLocale();

// The grouping character that goes with a decimal separator when the locale
// names none.
char DefaultGroupingFor(char decimalSeparator);

// The locale's thousands separator `text`, as the C library gives it in the
// numeric locale's character set `codeset`, converted to UTF-8: taken as it
// is from a UTF-8 locale when it is valid UTF-8, as it is when it is plain
// ASCII, byte by byte from ISO-8859-1. Empty when there is none, when it is
// not a printable text, or in any other character set.
std::string GroupingTextToUtf8(std::string_view text, std::string_view codeset);

}  // namespace roz
