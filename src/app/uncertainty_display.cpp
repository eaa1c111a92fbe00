/*
 * Turns an uncertainty result into chart overlays and a status line. Show computes the pyramid's
 * spreads once, as they do not depend on the selected states; Overlays computes the totals for a
 * selection and keeps them until the selection or the result changes. Clear drops the result and
 * everything derived from it together.
 */
#include "uncertainty_display.h"

#include <charconv>
#include <cstdint>

#include "number_text.h"
#include "path_name.h"
#include "uncertainty_form.h"

namespace roz {

namespace {
// The largest 64-bit value has 20 digits, so the buffer suffices; to_chars writes no terminator,
// hence the end pointer.
std::string Unsigned(std::uint64_t value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}
}  // namespace

// All five quantiles or nothing: a single missing one leaves the band without a spread.
std::optional<Spread> SpreadOf(const ValueBand& band) {
    for (const auto& q : band.Quantiles)
        if (!q)
            return std::nullopt;
    return Spread{*band.Quantiles[0], *band.Quantiles[1], *band.Quantiles[2], *band.Quantiles[3],
                  *band.Quantiles[4]};
}

// An empty list stands for the whole population, also when no state is selected. Selections count
// from 1 and bands from 0: states 2 and 4 give {1, 3}.
std::vector<int> BandStates(const StateSelection& selection, int stateCount) {
    std::vector<int> states;
    if (selection.AllStates || CountSelectedStates(selection) == 0)
        return states;
    for (int s = 1; s <= stateCount; ++s)
        if (selection.IsSelected(s))
            states.push_back(s - 1);
    return states;
}

void UncertaintyDisplay::Show(std::shared_ptr<const UncertaintyResult> result) {
    Clear();
    if (!result)
        return;
    const Dimensions& d = result->Bands().Layout().Dims();
    auto pyramid = std::make_shared<SexAgeTimeValues<Spread>>(d.A, d.T());
    for (int sex = 0; sex < 2; ++sex)
        for (int a = 0; a < d.A; ++a)
            for (int t = 0; t < d.T(); ++t)
                pyramid->Set(sex, a, t, SpreadOf(result->Bands().Pyramid(sex, a, t)));
    pyramid_ = std::move(pyramid);
    // Moved last, because d and the loops above read through result.
    result_ = std::move(result);
}

void UncertaintyDisplay::Clear() {
    result_.reset();
    pyramid_.reset();
    overlay_.reset();
    overlayStates_.clear();
}

ChartOverlays UncertaintyDisplay::Overlays(const StateSelection& selection) const {
    ChartOverlays overlays;
    if (!result_)
        return overlays;
    std::vector<int> states = BandStates(selection, result_->Bands().Layout().Dims().S);
    // The empty list is a valid key as well (all states), so the check for a missing overlay has
    // to come first.
    if (!overlay_ || states != overlayStates_) {
        auto overlay = std::make_shared<UncertaintyOverlay>();
        for (const ValueBand& band : result_->PopulationOfStates(states))
            overlay->Totals.push_back(SpreadOf(band));
        overlay->Pyramid = *pyramid_;
        overlay_ = std::move(overlay);
        overlayStates_ = std::move(states);
    }
    overlays.Uncertainty = overlay_;
    return overlays;
}

std::string UncertaintyDisplay::StatusText() const {
    if (!result_)
        return {};
    const SimulationSettings& s = result_->Settings();
    auto decimal = [](double v) { return UncertaintyNumberText(v); };
    // The migration width is kept as a fraction: 0.1 is shown as 10 %.
    return "Uncertainty: median, 80 % and 95 % intervals of " +
           FormatNumber(double(result_->Runs()), "###,###,##0") + " runs (seed " + Unsigned(s.Seed) +
           "); widths: TFR ±" + decimal(s.Widths.Tfr) +
           (s.MortalityHistoryFile.empty()
                ? ", female e0 ±" + decimal(s.Widths.LifeExpectancy) + " years"
                : ", mortality from " + FileNameOf(s.MortalityHistoryFile) + " (Lee-Carter)") +
           ", net migration ±" + decimal(s.Widths.Migration * 100) + " %; correlation between states " +
           decimal(s.Widths.StateCorrelation);
}

}  // namespace roz
