#pragma once
// The edit of a mortality forecast, "Mortality Forecast": the mortality
// array from the forecast and the small header with its note, as one step.
// Both are held whole and swapped with the scenario's, so that one copy
// serves the step and its undo.

#include <memory>
#include <string>
#include <vector>

#include "document_edit.h"
#include "mortality_forecast.h"

namespace roz {

class MortalityForecastEdit final : public DocumentEdit {
  public:
    MortalityForecastEdit(std::vector<double> mortality, std::string smallHeader)
        : mortality_(std::move(mortality)), smallHeader_(std::move(smallHeader)) {}
    std::string Name() const override { return "Mortality Forecast"; }
    DocumentChanges Changes() const override { return DocumentPart::Parameters | DocumentPart::Presentation; }
    bool Alters(const Scenario& scenario) const override {
        return mortality_.size() == scenario.MortalityRates.size() &&
               (mortality_ != scenario.MortalityRates || smallHeader_ != scenario.Header.SmallHeader);
    }
    void Apply(Scenario& scenario) override { Swap(scenario); }
    void Revert(Scenario& scenario) override { Swap(scenario); }
    std::size_t Bytes() const override {
        return sizeof(*this) + mortality_.capacity() * sizeof(double) + smallHeader_.capacity();
    }

  private:
    void Swap(Scenario& scenario) {
        if (mortality_.size() != scenario.MortalityRates.size())
            return;
        mortality_.swap(scenario.MortalityRates);
        smallHeader_.swap(scenario.Header.SmallHeader);
    }

    std::vector<double> mortality_;
    std::string smallHeader_;
};

// The edit of the central forecast of `series` for the scenario, the small
// header noting the history file, the window and the jump-off, as the
// window's Forecast Mortality and roz-cli forecast make it; nothing, with
// the reason in `problem`, when the forecast is refused.
std::unique_ptr<MortalityForecastEdit> MakeMortalityForecastEdit(
    const Scenario& scenario, const MortalityHistory& history, const std::vector<ForecastSeries>& series,
    LeeCarterJumpOff jumpOff, const std::string& historyFile, std::string& problem);

}  // namespace roz
