/*
 * Converts between values and heights by way of a fraction of the axis, 0 at the bottom and 1 at
 * the top. Drawing goes from value to fraction to pixel, dragging goes the other way, and the
 * labels are the values at fifths. The functions keep no state, and growing an axis yields a new
 * one.
 */
#include "value_axis.h"

#include <algorithm>
#include <cmath>

#include "number_text.h"

namespace roz {

namespace {

// The value at fraction t (0 bottom, 1 top) of the axis.
double AtFraction(const ValueAxis& axis, double t) {
    // Equal steps of t multiply by equal factors: on 1e-5 to 1, t = 0.4 gives 1e-5 * 1e5^0.4 =
    // 0.001.
    if (axis.Log)
        return axis.Low * std::pow(axis.High / axis.Low, t);
    return axis.Low + t * (axis.High - axis.Low);
}

// Where a value lies on the axis as a fraction of its height (0 bottom).
double Fraction(const ValueAxis& axis, double value) {
    if (axis.Log) {
        if (!(value > 0))
            return 0;
        return std::log10(value / axis.Low) / std::log10(axis.High / axis.Low);
    }
    return (value - axis.Low) / (axis.High - axis.Low);
}

// Axes without a usable span, on which Fraction would divide by zero or take an invalid logarithm.
bool Degenerate(const ValueAxis& axis) {
    if (!std::isfinite(axis.Low) || !std::isfinite(axis.High) || axis.High == axis.Low)
        return true;
    return axis.Log && !(axis.Low > 0 && axis.High > axis.Low);
}

// A label of a value other than 0 that shows only zeros would mislead.
bool ReadsAsZero(const std::string& label) {
    return label.find_first_of("123456789") == std::string::npos;
}

std::string LabelPattern(int decimals) {
    return "###,###,###,##0." + std::string(std::size_t(decimals), '0');
}

}  // namespace

double NiceMaximum(double x) {
    if (!(x > 0) || !std::isfinite(x))
        return 0;
    // For 30 the power is 10, and 10, 20 and 25 are too small, so the result is 50. For 70 even 50
    // fails, and the next round gives 100.
    double power = std::pow(10.0, std::floor(std::log10(x)));
    for (;;) {
        for (double m : {1.0, 2.0, 2.5, 5.0})
            if (m * power >= x)
                return m * power;
        power *= 10;  // x just below the next power of ten, after rounding
    }
}

ValueAxis LogAxis(double largest) {
    // A largest value of 0.3 has the logarithm -0.52, rounded up to 0, so the axis ends at 1.
    const double high =
        largest > 0 && std::isfinite(largest) ? std::pow(10.0, std::ceil(std::log10(largest))) : 1;
    return {high / std::pow(10.0, kLogAxisDecades), high, true};
}

ValueAxis GrowAxis(const ValueAxis& axis, double value) {
    if (!(value > axis.High) || !std::isfinite(value))
        return axis;
    if (axis.Log) {
        const ValueAxis grown = LogAxis(value);
        // The span comes from the old axis: 1e-5 to 1 grown for 3 becomes 1e-4 to 10.
        const double decades = std::round(std::log10(axis.High / axis.Low));
        return {grown.High / std::pow(10.0, decades), grown.High, true};
    }
    return {axis.Low, std::max(NiceMaximum(value), value), false};
}

int AxisPixel(double value, int range, const ValueAxis& axis) {
    if (range == 0 || Degenerate(axis))
        return 0;
    double y = Fraction(axis, value) * range;
    if (!std::isfinite(y))
        y = 0;
    // Value 2.5 on an axis 0 to 10 over 50 pixels gives 12.5, drawn at 13.
    y = std::clamp(y, 0.0, double(range));
    return static_cast<int>(std::floor(y + 0.5));
}

double AxisValue(int y, int height, const ValueAxis& axis) {
    // y counts downwards from the area's top: with a height of 220 the band is 200, and y = 110
    // lies at fraction 0.5.
    const int band = height - 20;
    if (band <= 0 || Degenerate(axis))
        return axis.High;
    // Ten axis heights above the top are far enough.
    const double t = std::min(1.0 - double(y - 10) / band, 11.0);
    if (t <= 0)
        return axis.Low;
    return AtFraction(axis, t);
}

std::array<std::string, 6> AxisLabels(const ValueAxis& axis) {
    std::array<double, 6> values{};
    for (int i = 0; i < 6; ++i)
        values[std::size_t(i)] = Degenerate(axis) && axis.Log ? 0 : AtFraction(axis, i / 5.0);
    std::array<std::string, 6> labels;
    // On an axis 0 to 0.01 the second label, 0.002, would read 0.00, so three decimals are used.
    // If no attempt tells the labels apart, those with the most decimals stay.
    for (int decimals = 2; decimals <= kMaxAxisDecimals; ++decimals) {
        for (std::size_t i = 0; i < 6; ++i)
            labels[i] = FormatNumber(values[i], LabelPattern(decimals));
        bool distinct = true;
        for (std::size_t i = 0; i < 6; ++i) {
            distinct = distinct && !(values[i] != 0 && ReadsAsZero(labels[i]));
            distinct = distinct && (i == 0 || labels[i] != labels[i - 1]);
        }
        if (distinct)
            break;
    }
    return labels;
}

}  // namespace roz
