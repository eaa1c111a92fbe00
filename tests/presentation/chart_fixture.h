#pragma once
// Small scenarios and settings for the chart tests.

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "chart_settings.h"
#include "population_totals.h"
#include "projection_result.h"
#include "scenario.h"
#include "settings_file.h"

namespace roz::test {

// A scenario with a result set by hand rather than projected, as the charts
// read the two together.
struct ChartScenario : Scenario {
    ProjectionResult Result;
};

// A scenario of S states and A age groups from startYear to endYear in
// periods of n years, whose population at (t, s, x, a) — s and a from 0 —
// comes from `population` (time point 0 its starting population); totals
// computed from it.
inline ChartScenario MakeScenario(int S, int A, int n, int startYear, int endYear,
                                  const std::function<double(int t, int s, int x, int a)>& population) {
    ChartScenario sc;
    ScenarioHeader& h = sc.Header;
    h.StartYear = static_cast<int16_t>(startYear);
    h.EndYear = static_cast<int16_t>(endYear);
    h.AgeGroupCount = static_cast<int16_t>(A);
    h.AgeGroupSize = static_cast<int16_t>(n);
    h.StateCount = static_cast<int16_t>(S);
    h.LargeHeader = "Large";
    h.SmallHeader = "Small";
    h.LegendColumns = 1;
    // (Appended piece by piece: GCC 12 warns falsely about "x" + std::string.)
    for (int a = 0; a < A; ++a)
        h.AgeLabels.push_back(std::string("G").append(std::to_string(a + 1)));
    for (int s = 0; s < S; ++s)
        h.StateNames.push_back(std::string("State").append(std::to_string(s + 1)));
    for (int s = 0; s < S; ++s)
        sc.Header.StateColors.push_back(0x010101 * (s + 1) + 0x100000);
    const Dimensions d = sc.Dims();
    sc.Result.ProjectedPopulation.assign(d.PopulationCells(), 0.0);
    for (int t = 0; t < d.T(); ++t)
        for (int s = 0; s < S; ++s)
            for (int x = 0; x < 2; ++x)
                for (int a = 0; a < A; ++a)
                    sc.Result.ProjectedPopulation[PopulationPosition(d, t, s, x, a)] = population(t, s, x, a);
    sc.StartingPopulation.assign(
        sc.Result.ProjectedPopulation.begin(),
        sc.Result.ProjectedPopulation.begin() +
            std::ptrdiff_t(std::min(d.StartingPopulationCells(), d.PopulationCells())));
    ComputePopulationTotals(d, sc.Result.ProjectedPopulation, sc.Result.PopulationTotals);
    return sc;
}

// A settings file written to a temporary path for one test, removed after.
class TempSettings {
  public:
    explicit TempSettings(const std::string& text) {
        static int counter = 0;
        path_ = (std::filesystem::temp_directory_path() /
                 ("roz-settings-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".ini"))
                    .string();
        Write(text);
    }
    ~TempSettings() { std::remove(path_.c_str()); }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;
    void Write(const std::string& text) const { std::ofstream(path_, std::ios::binary) << text; }
    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

inline std::string Section(const std::string& keys) {
    return "[ROZ Population Projections]\n" + keys;
}

}  // namespace roz::test
