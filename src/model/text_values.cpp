/*
 * Picks items out of ";"-separated lists, converts them to numbers, and formats numbers back into
 * text. The ListItem... readers cut out one item with ListItem and hand it to ParseNumber, which
 * checks the syntax and converts; WholeItem adds rounding and a range check, ParseNumberItem a
 * tolerance for a foreign decimal separator. FormatNumber goes the other way, on decimal digits
 * instead of binary arithmetic. Both directions ask for the separators at each call and keep no
 * state. The story, rounding and copying helpers at the end stand apart from this path.
 */
#include "text_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "number_symbols.h"

namespace roz {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// value is 0 unless the result is Found. An item that exists but is empty is Invalid, not Missing,
// because ParseNumber wants a digit. Only the current decimal separator is accepted here: with a
// point set, "2,5" is Invalid, while ListItemNumber reads it as 2.5.
template <typename Int>
ItemStatus WholeItem(std::string_view list, int k, Int& value) {
    value = 0;
    std::string item;
    if (!ListItem(list, k, item))
        return ItemStatus::Missing;
    double number = 0;
    if (!ParseNumber(item, DecimalSeparator(), number))
        return ItemStatus::Invalid;
    // Halves to even, like every decimal-to-whole conversion of the program.
    const double rounded = std::nearbyint(number);
    // The range is tested after rounding and before the cast, which would be undefined for a value
    // outside Int. For int16_t, 32767.4 becomes 32767 and passes; 32767.5 becomes 32768 and is
    // Invalid.
    if (rounded < double(std::numeric_limits<Int>::min()) ||
        rounded > double(std::numeric_limits<Int>::max()))
        return ItemStatus::Invalid;
    value = static_cast<Int>(rounded);
    return ItemStatus::Found;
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
    // Reached only when the carry ran through all digits: "999" has become "000" and now grows to
    // "1000".
    digits = "1" + digits;
}

}  // namespace

// k counts from 1, and a smaller k also gives the first item. The added ";" lets the last item end
// like the others and makes an empty list one empty item. So "a;b" has no third item, while "a;b;"
// has an empty one. Each call copies and rescans the list; SplitList suits a walk over all items.
bool ListItem(std::string_view list, int k, std::string& item) {
    item.clear();
    std::string extended(list);
    extended.push_back(';');
    std::size_t position = 0;
    bool valid = true;
    for (int counter = 1; counter < k && valid; ++counter) {
        const std::size_t next = extended.find(';', position);
        if (next == std::string::npos)
            valid = false;
        else
            position = next + 1;
    }
    if (!valid || position >= extended.size())
        return false;
    item = extended.substr(position, extended.find(';', position) - position);
    return true;
}

// Gives empty text both for a missing item and for an empty one.
std::string ListItemText(std::string_view list, int k) {
    std::string item;
    ListItem(list, k, item);
    return item;
}

ItemStatus ListItemInteger(std::string_view list, int k, int16_t& value) {
    return WholeItem(list, k, value);
}
ItemStatus ListItemLong(std::string_view list, int k, int32_t& value) {
    return WholeItem(list, k, value);
}

ItemStatus ListItemNumber(std::string_view list, int k, double& value) {
    value = 0;
    std::string item;
    if (!ListItem(list, k, item))
        return ItemStatus::Missing;
    return ParseNumberItem(item, value) ? ItemStatus::Found : ItemStatus::Invalid;
}

bool ParseNumberItem(std::string_view item, double& value) {
    value = 0;
    const char separator = DecimalSeparator();
    const auto c = FirstNonDigitChar(item);
    bool ok = false;
    // The first character that is not a digit, minus or space is taken for the decimal separator
    // and replaced by the current one. With a point set, "3,5" reads as 3.5, but "1,234.5" becomes
    // "1.234.5" and fails on its second point.
    if (c && *c != separator) {
        std::string normal(item);
        normal[normal.find(*c)] = separator;
        ok = ParseNumber(normal, separator, value);
    } else {
        ok = ParseNumber(item, separator, value);
    }
    if (!ok)
        value = 0;
    return ok;
}

// The items are views into list, so its text must outlive them. There is always at least one,
// empty for an empty list.
std::vector<std::string_view> SplitList(std::string_view list) {
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (;;) {
        const std::size_t next = list.find(';', start);
        if (next == std::string_view::npos) {
            items.push_back(list.substr(start));
            return items;
        }
        items.push_back(list.substr(start, next - start));
        start = next + 1;
    }
}

std::optional<char> FirstNonDigitChar(std::string_view text) {
    for (char c : text)
        if (c != '-' && c != ' ' && !IsDigit(c))
            return c;
    return std::nullopt;
}

// Accepts outer blanks, a minus directly before the digits, and a separator with digits on both
// sides; "+5", ".5", "5." and exponents fail. value is written only on success. The number is
// rebuilt with "." because from_chars knows no other separator.
bool ParseNumber(std::string_view text, char decimalSeparator, double& value) {
    std::size_t i = 0, end = text.size();
    while (i < end && IsBlank(text[i]))
        ++i;
    while (end > i && IsBlank(text[end - 1]))
        --end;
    std::string normal;
    if (i < end && text[i] == '-') {
        normal.push_back('-');
        ++i;
    }
    const std::size_t wholeStart = i;
    while (i < end && IsDigit(text[i]))
        normal.push_back(text[i++]);
    if (i == wholeStart)
        return false;
    if (i < end && text[i] == decimalSeparator) {
        normal.push_back('.');
        const std::size_t fractionStart = ++i;
        while (i < end && IsDigit(text[i]))
            normal.push_back(text[i++]);
        if (i == fractionStart)
            return false;
    }
    if (i != end)
        return false;
    double parsed = 0;
    const auto [ptr, ec] =
        std::from_chars(normal.data(), normal.data() + normal.size(), parsed, std::chars_format::fixed);
    if (ec != std::errc() || ptr != normal.data() + normal.size() || !std::isfinite(parsed))
        return false;
    value = parsed == 0 ? 0.0 : parsed;  // no negative zero
    return true;
}

// In pattern "." and "," are fixed signs, whatever separators the output uses. "0" demands a
// digit, "#" after the point allows one, and a comma before it turns on grouping: 1234.5 with
// "#,##0.00" gives 1,234.50 where those are the separators. NaN and infinities print as zero.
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
    // Fixed notation of the largest double has 309 digits and the tiniest ones need under 330
    // characters, so the buffer holds them all.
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
            // The split counts from the right because a carry can lengthen the whole part: 9.995
            // at two decimals goes from "999" to "1000", then "10" and "00".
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
    // Even a single "0" is dropped here and returns only if the pattern demands it, so 0.5 with
    // "#.0" has no digit before the separator.
    whole.erase(0, firstSignificant);
    if (whole.size() < minWhole)
        whole = std::string(minWhole - whole.size(), '0') + whole;

    // Zero is judged on the rounded digits, so -0.001 with "0.00" prints without a minus.
    const bool isZero = whole.find_first_not_of('0') == std::string::npos &&
                        fraction.find_first_not_of('0') == std::string::npos;

    std::string text;
    if (value < 0 && !isZero)
        text.push_back('-');
    if (grouped) {
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // Places are counted from the right: 1234567 gets separators before i = 1 and i = 4.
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

// CR, LF and CR LF each become one "#", so an empty line survives as "##". DecodeStory turns each
// "#" into a lone CR, whichever form it came from.
std::string EncodeStory(std::string_view story) {
    std::string line;
    line.reserve(story.size());
    for (std::size_t i = 0; i < story.size(); ++i) {
        const char c = story[i];
        if (c == '\r') {
            line.push_back('#');
            if (i + 1 < story.size() && story[i + 1] == '\n')
                ++i;  // CR LF is one line break
        } else if (c == '\n') {
            // A bare line feed would end the line in the file and shift
            // every following line; it is a line break like CR.
            line.push_back('#');
        } else {
            line.push_back(c);
        }
    }
    return line;
}

std::string DecodeStory(std::string_view line) {
    std::string story(line);
    for (char& c : story)
        if (c == '#')
            c = '\r';
    return story;
}

double RoundNice(double x, bool whole, int significantDigits) {
    if (!std::isfinite(x))
        return 0;
    // The whole branch precedes the sign test, so negative x is rounded too. A value barely above
    // a whole number stays there: 3.005 gives 3, but 3.2 gives 4.
    if (whole)
        return std::round(x + 0.49);
    if (x <= 0)
        return 0;
    const int d = significantDigits < 1 ? 1 : significantDigits;
    const int e = static_cast<int>(std::floor(std::log10(x)));
    const int shift = (d - 1) - e;  // scale so that d significant digits lie before the point
    const double scale = std::pow(10.0, std::abs(shift));
    const double scaled = shift >= 0 ? x * scale : x / scale;
    // floor plus 1 makes the result exceed x even when x is already round. With two digits 0.0234
    // scales to 23.4, steps to 24 and gives 0.024; with one digit 200 gives 300.
    double step = std::floor(scaled) + 1;
    double result = shift >= 0 ? step / scale : step * scale;
    // Guard against a scaled value that fell just below a whole number.
    while (result <= x) {
        step += 1;
        result = shift >= 0 ? step / scale : step * scale;
    }
    return result;
}

// The count is cut to the shorter span, and destination cells beyond it keep their values.
void CopyCells(std::span<double> destination, std::span<const double> source, std::size_t count) {
    count = std::min({count, destination.size(), source.size()});
    for (std::size_t i = 0; i < count; ++i)
        destination[i] = source[i];
}

}  // namespace roz
