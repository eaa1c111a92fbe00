#pragma once
// The value axis of the editors' curve area: a linear axis low … high, or
// for mortality rates, which span several orders of magnitude (0.0001 for
// children, 0.3 for the old), a logarithmic one of five decades ending at a
// power of ten. The axis turns values into pixel heights and back, grows to
// the next "nice" maximum when a point is dragged above its top, and writes
// its six labels with as many decimals as it takes to tell neighbours apart.

#include <array>
#include <string>

namespace roz {

struct ValueAxis {
    double Low = 0;
    double High = 1;
    bool Log = false;  // Low > 0 and High > Low then
    bool operator==(const ValueAxis&) const = default;
};

// The decades a logarithmic axis spans: one per label step.
inline constexpr int kLogAxisDecades = 5;
// The most decimals an axis label gets.
inline constexpr int kMaxAxisDecimals = 7;

// The smallest of 1, 2, 2.5, 5 times a power of ten at or above x (0 for
// x <= 0): axes whose fifths are round numbers.
double NiceMaximum(double x);

// The logarithmic axis for values up to `largest`: from the power of ten at
// or above it down five decades (1e-5 … 1 for rates up to 1). Without a
// positive value the axis ends at 1.
ValueAxis LogAxis(double largest);

// The axis grown so that `value` lies on it: a linear one to the next nice
// maximum, a logarithmic one to the next power of ten (keeping its span of
// decades). An axis that holds the value already is returned unchanged.
ValueAxis GrowAxis(const ValueAxis& axis, double value);

// The height in pixels of a value above the bottom of a band of `range`
// pixels: held within 0 … range and rounded half up. On a logarithmic axis
// zero and negative values sit on the bottom line.
int AxisPixel(double value, int range, const ValueAxis& axis);

// The value a point dragged to height y gets in an area of `height` pixels,
// whose band 10 … height − 10 spans the axis. Below the band the value stays
// at the bottom (Low); above it the axis continues at its scale, so that a
// point can be dragged beyond the top.
double AxisValue(int y, int height, const ValueAxis& axis);

// The six labels, bottom first, at fifths of the height: grouped thousands
// and two decimals, or more (up to kMaxAxisDecimals) where two neighbouring
// labels would read the same or a value other than 0 would read as 0.
std::array<std::string, 6> AxisLabels(const ValueAxis& axis);

}  // namespace roz
