#pragma once
// The uncertainty dialog's behaviour, without widgets: the texts of its six
// boxes and their checks when "&Run" is pressed. Numbers are shown with the
// locale's decimal separator and read with it or with ".".

#include <array>
#include <optional>
#include <string>

#include "path_simulation.h"

namespace roz {

enum class UncertaintyBox {
    TfrWidth,          // children per woman
    E0Width,           // years of female life expectancy
    MigrationWidth,    // a share of net migration
    StateCorrelation,  // 0 … 1
    Runs,              // 1 … kMaxPathRuns
    Seed,              // 0 … 2^64 − 1
};
inline constexpr int kUncertaintyBoxCount = 6;

inline constexpr const char* kUncertaintyTitle = "Uncertainty";

// What the checks of "&Run" found: the settings, or the message and the box
// that gets the focus.
struct UncertaintyCheck {
    std::optional<SimulationSettings> Settings;
    std::string Message;
    UncertaintyBox FocusBox = UncertaintyBox::TfrWidth;
};

// A width or correlation as the boxes and the status line show it: up to
// six decimals with the locale's separator, none for a whole number ("2",
// "0.5").
std::string UncertaintyNumberText(double value);

class UncertaintyForm {
  public:
    // The boxes hold the settings' values.
    explicit UncertaintyForm(const SimulationSettings& settings);

    const std::string& Text(UncertaintyBox box) const { return texts_[std::size_t(box)]; }
    void SetText(UncertaintyBox box, std::string text) { texts_[std::size_t(box)] = std::move(text); }

    // The checks, in the order of the boxes; the first failing one answers.
    UncertaintyCheck Check() const;

  private:
    std::array<std::string, kUncertaintyBoxCount> texts_;
};

}  // namespace roz
