#include "legend_arrangement.h"

#include <algorithm>
#include <cmath>

#include "numeric_helpers.h"

namespace roz {

std::vector<LegendEntryPlace> ArrangeLegend(const LegendLayout& l, int columns,
                                            std::span<const double> nameWidths, int surfaceWidth) {
    const int count = int(nameWidths.size());
    const int n = std::max(1, columns);
    const double cw = l.BoxWidth, cx = l.BoxX;
    const double span = double(l.Right) - l.Left;
    const double equal = double(RoundHalfEven(span / n));
    const double pad = cw / 4;
    // Names may reach one column width past the legend, as far as the surface.
    const double rightLimit = std::min(double(l.Right) + equal, double(std::max(surfaceWidth, l.Right)));
    const int rows = (count + n - 1) / n;
    const int lastRowCount = count - (rows - 1) * n;
    auto column = [&](int i) { return i % n; };
    // The pixels a name needs: its width rounded up, and one for the
    // rounding of the places.
    auto Room = [&](int i) {
        const double w = nameWidths[std::size_t(i)];
        return std::isfinite(w) && w > 0 ? std::ceil(w) + 1 : 0.0;
    };
    // The last name of a short last row has the rest of the row.
    auto spansRow = [&](int i) { return i == count - 1 && lastRowCount < n && count > 0; };

    // The width column j needs with a gap before its names: the names end a
    // quarter box before the next column's box.
    auto demands = [&](double gap) {
        std::vector<double> need(std::size_t(n), cw + gap + pad);
        for (int i = 0; i < count; ++i)
            if (!spansRow(i)) {
                need[std::size_t(column(i))] =
                    std::max(need[std::size_t(column(i))], cw + gap + Room(i) + pad);
            }
        return need;
    };

    std::vector<double> widths(std::size_t(n), equal);
    double gap = std::max(0.0, cw - cx);
    const std::vector<double> needAtFullGap = demands(gap);
    auto spanning = [&](const std::vector<double>& w, double g) {
        // Whether the row-spanning name fits between its start and the limit.
        if (count == 0 || !spansRow(count - 1))
            return true;
        double left = l.Left;
        for (int j = 0; j < column(count - 1); ++j)
            left += w[std::size_t(j)];
        return left + cx + cw + g + Room(count - 1) <= rightLimit;
    };
    bool fits = spanning(widths, gap);
    for (int j = 0; j + 1 < n; ++j)
        fits = fits && needAtFullGap[std::size_t(j)] <= equal;
    // The last column's names may run on to the limit.
    fits =
        fits && double(l.Left) + (n - 1) * equal + cx + needAtFullGap[std::size_t(n - 1)] - pad <= rightLimit;
    if (!fits) {
        gap = std::min(gap, cw / 2);
        widths = demands(gap);
        double total = 0;
        for (double w : widths)
            total += w;
        const double room = rightLimit - l.Left - cx + pad;  // the last names end at the limit
        if (total <= span) {
            for (double& w : widths)
                w += (span - total) / n;
        } else if (total > room && total > 0) {
            for (double& w : widths)
                w *= room / total;
        }
    }

    std::vector<double> lefts(std::size_t(n) + 1, double(l.Left));
    for (int j = 0; j < n; ++j)
        lefts[std::size_t(j) + 1] = lefts[std::size_t(j)] + widths[std::size_t(j)];

    std::vector<LegendEntryPlace> places;
    places.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const int row = i / n, j = column(i);
        // In real arithmetic, so that absurd settings cannot overflow.
        const int left = RoundHalfEven(lefts[std::size_t(j)] + cx);
        const int top = RoundHalfEven(l.Top + double(row) * l.BoxHeight * 1.5 + l.BoxY);
        const int right = RoundHalfEven(double(left) + cw);
        const int bottom = RoundHalfEven(double(top) + l.BoxHeight);
        const bool last = j == n - 1 || spansRow(i);
        const double nameRight = last ? rightLimit : lefts[std::size_t(j) + 1] + cx - pad;
        places.push_back({{left, top, right, bottom},
                          {RoundHalfEven(double(right) + gap), RoundHalfEven(double(top) - l.BoxY),
                           RoundHalfEven(nameRight), l.Bottom}});
    }
    return places;
}

}  // namespace roz
