#include "data_numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace roz {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void AppendShortestNumber(std::string& out, double value) {
    char buffer[32];
    if (value == 0 || value != value)
        value = 0;  // "-0" would read back, but means nothing to anybody; NaN never reaches a file
    else if (std::isinf(value))
        value = value > 0 ? std::numeric_limits<double>::max() : -std::numeric_limits<double>::max();
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string ShortestNumberText(double value) {
    std::string text;
    AppendShortestNumber(text, value);
    return text;
}

bool ParseDataNumber(std::string_view text, bool decimalComma, double& value) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return false;
    }
    // Only digits, one sign in front and in the exponent, the decimal point
    // and the exponent letter: this keeps out "nan", "inf" and "0x1p3",
    // which std::from_chars would take.
    char copy[400];
    if (text.empty() || text.size() > sizeof copy)
        return false;
    bool digit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == ',' && decimalComma)
            c = '.';
        if (IsDigit(c))
            digit = true;
        else if (c != '.' && c != 'e' && c != 'E' && c != '-' && c != '+')
            return false;
        copy[i] = c;
    }
    if (!digit)
        return false;
    double parsed = 0;
    const char* end = copy + text.size();
    const auto [ptr, ec] = std::from_chars(copy, end, parsed, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(parsed))
        return false;
    value = parsed == 0 ? 0.0 : parsed;
    return true;
}

}  // namespace roz
