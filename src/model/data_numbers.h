#pragma once
// Numbers in data tables for other programs (R, pandas, spreadsheets).
//
// Written in the shortest form that reads back to the same double, with "."
// in every locale. Read with exponents ("1e-05", as R and pandas write
// small rates), an optional sign and blanks around; never NaN, infinity,
// hexadecimal or a value beyond the range of a double. A decimal comma is
// read only where the caller allows it (";"-separated tables from
// spreadsheets in comma locales).

#include <string>
#include <string_view>

namespace roz {

// The shortest text that std::from_chars reads back to value ("0.1",
// "1e-05", "1234.5"); 0 for a negative zero. No NaN or infinity reaches a
// file: NaN is written as 0, infinity as the largest double of its sign.
std::string ShortestNumberText(double value);
void AppendShortestNumber(std::string& out, double value);

// Reads a finite number; value is left as it was when text is not one.
bool ParseDataNumber(std::string_view text, bool decimalComma, double& value);

}  // namespace roz
