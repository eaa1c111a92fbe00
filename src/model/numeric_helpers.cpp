#include "numeric_helpers.h"

#include <algorithm>

namespace roz {

double RoundNice(double x, bool whole, int significantDigits) {
    if (!std::isfinite(x))
        return 0;
    if (whole)
        return std::round(x + 0.49);
    if (x <= 0)
        return 0;
    const int d = significantDigits < 1 ? 1 : significantDigits;
    const int e = static_cast<int>(std::floor(std::log10(x)));
    const int shift = (d - 1) - e;  // scale so that d significant digits lie before the point
    const double scale = std::pow(10.0, std::abs(shift));
    const double scaled = shift >= 0 ? x * scale : x / scale;
    double step = std::floor(scaled) + 1;
    double result = shift >= 0 ? step / scale : step * scale;
    // Guard against a scaled value that fell just below a whole number.
    while (result <= x) {
        step += 1;
        result = shift >= 0 ? step / scale : step * scale;
    }
    return result;
}

void CopyCells(std::span<double> destination, std::span<const double> source, std::size_t count) {
    count = std::min({count, destination.size(), source.size()});
    for (std::size_t i = 0; i < count; ++i)
        destination[i] = source[i];
}

}  // namespace roz
