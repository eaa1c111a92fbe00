/*
 * Turns a count and the time passed into a line of text, or into nothing when no line is due.
 * Update holds back the first line until the run looks long, and later ones only until the
 * interval has passed; last_ tells the two cases apart. Text then writes the amounts, the rate
 * and, through Duration, the time left.
 */
#include "progress_line.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"

namespace roz::cli {

ProgressLine::ProgressLine(ProgressMeasure measure, double total) : measure_(measure), total_(total) {}

std::optional<std::string> ProgressLine::Update(double done, double seconds) {
    // Negated comparisons, so that NaN is refused as well as negative values.
    if (!(seconds >= 0) || !(done >= 0))
        return std::nullopt;
    if (last_ && seconds - *last_ < kInterval)
        return std::nullopt;
    if (!last_) {
        // The run so far says how long the whole will take; before anything
        // is done only the time passed can say it is long.
        const bool known = total_ > 0 && done > 0;
        // At 0.05 s, 1,000 of 10,000 counts give 0.5 s and no line; 1,000 of 45,000 give 2.25 s
        // and a line.
        const double expected = known ? seconds * total_ / done : seconds;
        if (expected <= kMinimumRunSeconds && seconds < kMinimumRunSeconds)
            return std::nullopt;
        if (known && done >= total_)
            return std::nullopt;  // done before a line was due
    }
    last_ = seconds;
    return Text(done, seconds);
}

std::string ProgressLine::Duration(double seconds) {
    // Rounds before splitting, so that 59.6 s becomes "1:00" and not "0:60".
    const long long whole = std::llround(std::max(0.0, seconds));
    const long long h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
    auto two = [](long long v) {
        std::string digits = FormatInteger(v);
        return digits.size() < 2 ? digits.insert(0, 1, '0') : digits;
    };
    return h > 0 ? FormatInteger(h) + ":" + two(m) + ":" + two(s) : FormatInteger(m) + ":" + two(s);
}

std::string ProgressLine::Text(double done, double seconds) const {
    auto amount = [&](double counts) { return FormatNumber(counts / measure_.Divisor, measure_.Pattern); };
    std::string text = amount(done);
    if (total_ > 0) {
        // Rounded down, so that 99.9 % does not read as 100 before the end.
        const double share = std::min(100.0, std::floor(100 * done / total_));
        text += " of " + amount(total_) + " " + measure_.Unit + " (" + FormatNumber(share, "##0") + " %)";
    } else {
        text += std::string(" ") + measure_.Unit;
    }
    if (seconds > 0 && done > 0) {
        const double rate = done / seconds;
        text += ", " + amount(rate) + " " + measure_.Unit + "/s";
        if (total_ > 0)
            text += ", " + Duration((total_ - std::min(done, total_)) / rate) + " left";
    }
    return text;
}

}  // namespace roz::cli
