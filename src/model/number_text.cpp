#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "number_symbols.h"

namespace roz {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSign(char c) {
    return c == '-' || c == '+';
}

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The one number reader. The separator is `separator`, or with
// anySeparator (list items) whichever character stands where the separator
// goes and cannot belong to a number otherwise (not a digit, sign or blank):
// the same as taking the item's first such character for the separator.
// value is left as it was when the text is not a number.
bool ParseDecimal(std::string_view text, char separator, bool anySeparator, double& value) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && IsBlank(*p))
        ++p;
    while (end > p && IsBlank(end[-1]))
        --end;
    bool negative = false;
    if (p < end && IsSign(*p)) {
        negative = *p == '-';
        ++p;
    }
    // The digits are gathered into a whole number m on the way; m is only
    // used when there are at most 19 digits (m < 10^19 < 2^64), so that a
    // longer run may wrap it harmlessly.
    uint64_t m = 0;
    auto digits = [&] {
        const char* from = p;
        for (; p < end; ++p) {
            const unsigned d = unsigned(static_cast<unsigned char>(*p)) - '0';
            if (d > 9)
                break;
            m = m * 10 + d;
        }
        return std::size_t(p - from);
    };
    const char* first = p;
    const std::size_t wholeDigits = digits();
    const char* separatorAt = nullptr;
    std::size_t decimals = 0;
    if (p < end) {
        if (anySeparator ? (IsSign(*p) || IsBlank(*p)) : *p != separator)
            return false;
        separatorAt = p++;
        decimals = digits();
    }
    // Digits on either side of the separator or on both; nothing else.
    if (p != end || wholeDigits + decimals == 0)
        return false;

    double parsed = 0;
    const bool few = wholeDigits + decimals <= 19;  // and so at most 19 decimals
    if (few && m <= (uint64_t(1) << 53)) {
        // m and 10^decimals are exact, and one division rounds correctly:
        // the same double that std::from_chars gives, without its cost.
        // Zero is known from m, so nothing waits on the division.
        const double magnitude = double(m) / kExactPowersOfTen[decimals];
        value = m == 0 ? 0.0 : negative ? -magnitude : magnitude;  // no negative zero
        return true;
    }
    // std::from_chars reads "-", digits, "." and digits: the text is copied
    // with "." for the separator and without a "+".
    std::string normal(first, end);
    if (separatorAt != nullptr)
        normal[std::size_t(separatorAt - first)] = '.';
    const auto [ptr, ec] =
        std::from_chars(normal.data(), normal.data() + normal.size(), parsed, std::chars_format::fixed);
    if (ec != std::errc() || ptr != normal.data() + normal.size() || !std::isfinite(parsed))
        return false;
    if (negative)
        parsed = -parsed;
    value = parsed == 0 ? 0.0 : parsed;  // no negative zero
    return true;
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return;
        }
    }
    digits = "1" + digits;
}

}  // namespace

bool ParseNumberItem(std::string_view item, double& value) {
    value = 0;
    return ParseDecimal(item, DecimalSeparator(), true, value);
}

std::optional<char> FirstNonDigitChar(std::string_view text) {
    for (char c : text)
        if (c != '-' && c != ' ' && !IsDigit(c))
            return c;
    return std::nullopt;
}

bool ParseNumber(std::string_view text, char decimalSeparator, double& value) {
    return ParseDecimal(text, decimalSeparator, false, value);
}

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value))
        value = 0;

    const std::size_t point = pattern.find('.');
    const std::string_view wholePattern = pattern.substr(0, point);
    const std::string_view fractionPattern =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    const bool grouped = wholePattern.find(',') != std::string_view::npos;
    std::size_t minWhole = 0, maxDecimals = 0, minDecimals = 0;
    for (char c : wholePattern)
        if (c == '0')
            ++minWhole;
    for (char c : fractionPattern) {
        if (c == '0' || c == '#')
            ++maxDecimals;
        if (c == '0')
            ++minDecimals;
    }

    // The shortest decimal text that reads back as the same double, rounded
    // on its digits: what the user sees as 2.675 rounds to 2.68.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    const std::string_view shortest(buffer, result.ptr - buffer);
    const std::size_t dot = shortest.find('.');
    std::string whole(shortest.substr(0, dot));
    std::string fraction(dot == std::string_view::npos ? std::string_view() : shortest.substr(dot + 1));

    if (fraction.size() > maxDecimals) {
        const bool roundUp = fraction[maxDecimals] >= '5';
        fraction.resize(maxDecimals);
        if (roundUp) {
            std::string digits = whole + fraction;
            IncrementDigits(digits);
            whole = digits.substr(0, digits.size() - maxDecimals);
            fraction = digits.substr(digits.size() - maxDecimals);
        }
    }
    while (fraction.size() > minDecimals && fraction.back() == '0')
        fraction.pop_back();
    while (fraction.size() < minDecimals)
        fraction.push_back('0');

    std::size_t firstSignificant = whole.find_first_not_of('0');
    if (firstSignificant == std::string::npos)
        firstSignificant = whole.size();
    whole.erase(0, firstSignificant);
    if (whole.size() < minWhole)
        whole = std::string(minWhole - whole.size(), '0') + whole;

    const bool isZero = whole.find_first_not_of('0') == std::string::npos &&
                        fraction.find_first_not_of('0') == std::string::npos;

    std::string text;
    if (value < 0 && !isZero)
        text.push_back('-');
    if (grouped) {
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0)
                text += GroupingSeparator();
            text.push_back(whole[i]);
        }
    } else {
        text += whole;
    }
    if (!fraction.empty()) {
        text.push_back(DecimalSeparator());
        text += fraction;
    }
    return text;
}

std::string FormatInteger(long long value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace roz
