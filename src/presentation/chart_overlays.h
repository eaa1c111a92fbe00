#pragma once
// What the charts may draw over their own picture of the scenario: optional
// overlays, each given as plain numbers so that the charts need not know
// where they come from. Every chart entry point takes one ChartOverlays; an
// empty one draws the charts as they always were.
//
// Each overlay carries what the total population graph needs (one value or
// interval per time point, for the population the graph shows) and what the
// pyramid needs (per sex, age group and time point, for the whole
// population), and it adds its own entries to the overlays' key. The scale
// of the total population graph grows to take every overlay's largest value.
// Values are finite; a point without a value is left out (nullopt).
//
// A second kind of overlay (another scenario's line and outline, for
// comparison) is one more member here beside Uncertainty, drawn by its own
// routines after the uncertainty and listed in the same key.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace roz {

// The spread of one value over many random paths: its median and the ends of
// the 80 % (10 to 90 %) and 95 % (2.5 to 97.5 %) intervals.
struct Spread {
    double Low95 = 0;
    double Low80 = 0;
    double Median = 0;
    double High80 = 0;
    double High95 = 0;
    bool operator==(const Spread&) const = default;
};

// Values by sex (0 males, 1 females), age group (0 … A − 1) and time point
// (0 … T − 1); nullopt outside them.
template <typename Value>
class SexAgeTimeValues {
  public:
    SexAgeTimeValues() = default;
    SexAgeTimeValues(int ageGroups, int timePoints)
        : ageGroups_(ageGroups),
          timePoints_(timePoints),
          values_(2 * std::size_t(std::max(0, ageGroups)) * std::size_t(std::max(0, timePoints))) {}

    int AgeGroups() const { return ageGroups_; }
    int TimePoints() const { return timePoints_; }
    std::optional<Value> At(int sex, int age, int t) const {
        if (sex < 0 || sex > 1 || age < 0 || age >= ageGroups_ || t < 0 || t >= timePoints_)
            return std::nullopt;
        return values_[Index(sex, age, t)];
    }
    void Set(int sex, int age, int t, std::optional<Value> value) {
        if (sex >= 0 && sex <= 1 && age >= 0 && age < ageGroups_ && t >= 0 && t < timePoints_)
            values_[Index(sex, age, t)] = value;
    }

  private:
    std::size_t Index(int sex, int age, int t) const {
        return (std::size_t(sex) * std::size_t(ageGroups_) + std::size_t(age)) * std::size_t(timePoints_) +
               std::size_t(t);
    }
    int ageGroups_ = 0;
    int timePoints_ = 0;
    std::vector<std::optional<Value>> values_;
};

// The uncertainty of the projection over random paths.
struct UncertaintyOverlay {
    // The total population graph: per time point the population it shows
    // (the whole population, or the states selected), drawn as the median
    // line and the 80 % and 95 % bands.
    std::vector<std::optional<Spread>> Totals;
    // The pyramid: the whole population's 80 % interval, drawn as a light
    // bar beyond each bar's end and a whisker.
    SexAgeTimeValues<Spread> Pyramid;
};

struct ReferenceOverlay;  // reference_overlay.h

struct ChartOverlays {
    std::shared_ptr<const UncertaintyOverlay> Uncertainty;
    // A reference scenario compared with the open one: its pyramid outline
    // and its total population line. Owned by whoever compares.
    const ReferenceOverlay* Reference = nullptr;

    bool Empty() const { return !Uncertainty && Reference == nullptr; }
};

// No overlay: what the charts draw when given none.
inline const ChartOverlays kNoChartOverlays{};

// The overlays of a reference alone (nullptr: none).
inline ChartOverlays ReferenceOverlays(const ReferenceOverlay* reference) {
    ChartOverlays overlays;
    overlays.Reference = reference;
    return overlays;
}

}  // namespace roz
