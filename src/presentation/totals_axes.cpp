/*
 * Converts time points and populations to whole pixels.
 */
#include "totals_axes.h"

#include "numeric_helpers.h"

namespace roz {

double TotalsAxes::Y(double population) const {
    return double(RoundHalfEven(Bottom - population / PerPixel));
}

TotalsAxes MakeTotalsAxes(const PixelRect& g, int N, double V) {
    TotalsAxes axes;
    axes.Bottom = g.Bottom;
    axes.PerPixel = NonZero(V / NonZero(g.Bottom - g.Top));
    // One pixel stays free at either side: Left 0, Right 102 and N 5 give H = 25 and x = 1, 26,
    // 51, 76, 101.
    const double H = N > 1 ? double(g.Right - g.Left - 2) / (N - 1) : 0;
    axes.X.resize(std::size_t(std::max(0, N)));
    for (int j = 0; j < N; ++j)
        axes.X[std::size_t(j)] = g.Left + RoundHalfEven(j * H) + 1;
    return axes;
}

}  // namespace roz
