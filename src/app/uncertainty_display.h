#pragma once
// The window's uncertainty bands: the settings of the session (the scenario
// file has no place for them), the finished run whose bands are on screen,
// and the chart overlays made from it for the states shown. Any change of
// the scenario clears the bands, which then no longer match it; the
// settings stay.

#include <memory>
#include <string>
#include <vector>

#include "chart_overlays.h"
#include "path_simulation.h"
#include "state_selection.h"
#include "uncertainty_result.h"

namespace roz {

class UncertaintyDisplay {
  public:
    SimulationSettings& Settings() { return settings_; }
    const SimulationSettings& Settings() const { return settings_; }

    bool Shown() const { return result_ != nullptr; }
    // The bands on screen, for querying by quantity; nullptr without them.
    const UncertaintyResult* Result() const { return result_.get(); }
    void Show(std::shared_ptr<const UncertaintyResult> result);
    void Clear();

    // The overlays of the charts: the totals graph's bands of the
    // population it shows for the selection (the whole population with "All
    // states" or nothing selected, else the selected states together) and
    // the pyramid's of the whole population. Empty without bands.
    ChartOverlays Overlays(const StateSelection& selection) const;

    // The status line while the bands are shown: the runs, seed, widths and
    // correlation they were made with.
    std::string StatusText() const;

  private:
    SimulationSettings settings_;
    std::shared_ptr<const UncertaintyResult> result_;
    std::shared_ptr<const SexAgeTimeValues<Spread>> pyramid_;
    // The overlay of the last selection asked for.
    mutable std::vector<int> overlayStates_;
    mutable std::shared_ptr<const UncertaintyOverlay> overlay_;
};

// The spread of a band whose five quantiles are all defined.
std::optional<Spread> SpreadOf(const ValueBand& band);

// The states (0-based) whose population the totals graph's bands show: none
// (the whole population) with "All states" or nothing selected, else the
// selected ones of `stateCount`.
std::vector<int> BandStates(const StateSelection& selection, int stateCount);

}  // namespace roz
