#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>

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
    // The decimal separator of the file is the first character that cannot
    // belong to a number otherwise: not a digit, a sign or a blank.
    value = 0;
    const char separator = DecimalSeparator();
    std::size_t at = 0;
    while (at < item.size() && (IsDigit(item[at]) || IsSign(item[at]) || IsBlank(item[at])))
        ++at;
    if (at == item.size() || item[at] == separator)
        return ParseNumber(item, separator, value);
    // A foreign separator stands in for this system's one (only the first).
    char local[64];
    std::string heap;
    char* normal = local;
    if (item.size() > sizeof local) {
        heap.resize(item.size());
        normal = heap.data();
    }
    std::memcpy(normal, item.data(), item.size());
    normal[at] = separator;
    return ParseNumber(std::string_view(normal, item.size()), separator, value);
}

std::optional<char> FirstNonDigitChar(std::string_view text) {
    for (char c : text)
        if (c != '-' && c != ' ' && !IsDigit(c))
            return c;
    return std::nullopt;
}

bool ParseNumber(std::string_view text, char decimalSeparator, double& value) {
    std::size_t i = 0, end = text.size();
    while (i < end && IsBlank(text[i]))
        ++i;
    while (end > i && IsBlank(text[end - 1]))
        --end;
    bool negative = false;
    if (i < end && IsSign(text[i])) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t first = i;
    std::size_t digits = 0;
    while (i < end && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    std::size_t separatorAt = std::string_view::npos;
    if (i < end && text[i] == decimalSeparator) {
        separatorAt = i++;
        while (i < end && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // Digits on either side of the separator or on both; nothing else.
    if (i != end || digits == 0)
        return false;

    // std::from_chars reads "-", digits, "." and digits: the text is copied
    // with "." for the separator and without a "+".
    const std::size_t length = end - first + 1;
    char local[64];
    std::string heap;
    char* normal = local;
    if (length > sizeof local) {
        heap.resize(length);
        normal = heap.data();
    }
    std::size_t n = 0;
    if (negative)
        normal[n++] = '-';
    std::memcpy(normal + n, text.data() + first, end - first);
    if (separatorAt != std::string_view::npos)
        normal[n + (separatorAt - first)] = '.';
    n += end - first;
    double parsed = 0;
    const auto [ptr, ec] = std::from_chars(normal, normal + n, parsed, std::chars_format::fixed);
    if (ec != std::errc() || ptr != normal + n || !std::isfinite(parsed))
        return false;
    value = parsed == 0 ? 0.0 : parsed;  // no negative zero
    return true;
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
                text.push_back(GroupingSeparator());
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
