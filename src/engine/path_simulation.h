#pragma once
// Many random paths around a scenario (the model: uncertainty_calibration.h),
// run in parallel, and their quantile bands.
//
// Path i draws its numbers from its own stream of (seed, i), so each path is
// the same whatever the number of threads, the order of the work or the
// split of a run into parts (FirstRun): a run of paths 1 … 1000 is the run of
// paths 1 … 500 joined with that of 501 … 1000.
//
// A window runs the paths in chunks (RunNext), showing progress between them
// and passing a cancel flag that also stops a chunk half-way; the scenario is
// copied at the start and never touched. Bands() then gives the quantiles of
// every value, which SimulationBands finds by state, sex, age and time.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "mortality_paths.h"
#include "own_cache_lines.h"
#include "path_samples.h"
#include "scenario.h"
#include "simulation_layout.h"
#include "uncertainty_calibration.h"

namespace roz {

struct SimulationSettings {
    UncertaintyWidths Widths;
    long long Runs = 1000;
    std::uint64_t Seed = 1;
    long long FirstRun = 1;  // the number of the first path (paths count from 1)
    // Keep the values of the paths of the last chunk in full precision
    // (ChunkValues), for writing them to a file.
    bool KeepChunkValues = false;
    // Mortality from a Lee–Carter fit (mortality_paths.h) in place of the
    // e0 width's single multiplier, whose width is then not used.
    std::shared_ptr<const MortalityPaths> HistoryMortality;
    // The file the history came from, for the status line (a window keeps
    // it for the session and fits it anew for each scenario it runs).
    std::string MortalityHistoryFile;
    // The fertility walk's σ per period, estimated elsewhere (from a history
    // of the TFR), in place of the one the TFR width gives.
    std::optional<double> FertilitySigma;
};

// The quantile bands of every value of a simulation, with the scenario's own
// values beside them.
class SimulationBands {
  public:
    SimulationBands(PathLayout layout, std::vector<double> scenario, std::vector<ValueBand> bands)
        : layout_(std::move(layout)), scenario_(std::move(scenario)), bands_(std::move(bands)) {}

    const PathLayout& Layout() const { return layout_; }
    std::span<const ValueBand> All() const { return bands_; }
    const ValueBand& At(std::size_t position) const { return bands_[position]; }
    // NaN where the scenario's value is undefined.
    double ScenarioValue(std::size_t position) const { return scenario_[position]; }

    // State 0 … S−1 or kWholePopulation; sex 0, 1 or kBothSexes.
    const ValueBand& Population(int state, int sex, int t) const {
        return At(layout_.Population(state, sex, t));
    }
    const ValueBand& Pyramid(int sex, int age, int t) const { return At(layout_.Pyramid(sex, age, t)); }
    const ValueBand& Tfr(int state, int p) const { return At(layout_.Tfr(state, p)); }
    const ValueBand& E0(int state, int sex, int p) const { return At(layout_.E0(state, sex, p)); }
    const ValueBand& NetMigration(int state, int p) const { return At(layout_.NetMigration(state, p)); }
    const ValueBand& OldDependency(int state, int t) const { return At(layout_.OldDependency(state, t)); }
    const ValueBand& MedianAge(int state, int t) const { return At(layout_.MedianAge(state, t)); }

  private:
    PathLayout layout_;
    std::vector<double> scenario_;
    std::vector<ValueBand> bands_;
};

class PathWorker;
struct PathModel;

// On cache lines of its own: every thread reads it before each path.
class alignas(kOwnLineBytes) PathSimulation {
  public:
    // Projects the scenario, calibrates the model and checks that the runs
    // fit into memory; nullptr and the reason in `problem` when refused.
    // `notes` receives the components turned off for lack of data.
    static std::unique_ptr<PathSimulation> Create(const Scenario& scenario,
                                                  const SimulationSettings& settings, std::string& problem,
                                                  std::vector<std::string>* notes = nullptr);
    ~PathSimulation();

    const PathLayout& Layout() const { return layout_; }
    const UncertaintyScales& Scales() const { return scales_; }
    const SimulationSettings& Settings() const { return settings_; }
    // The scenario's own projection measured as a path ("path 0").
    std::span<const double> ScenarioValues() const { return samples_.ScenarioValues(); }

    long long Total() const { return settings_.Runs; }
    long long Done() const { return done_; }
    bool Finished() const { return done_ >= settings_.Runs; }

    // Runs the next `count` paths (fewer at the end) on `threads` threads
    // (0: all the machine's). Returns false, counting none of them, when
    // `cancel` was set before the chunk ended.
    bool RunNext(long long count, int threads, const std::atomic<bool>* cancel = nullptr);

    // With KeepChunkValues: the paths of the last chunk, their numbers and
    // their values (Layout().Size() each) in full precision.
    long long ChunkFirstPath() const { return chunkFirst_; }
    long long ChunkPaths() const { return chunkCount_; }
    std::span<const double> ChunkValues(long long j) const;

    // Why the paths run so far cannot give bands: a value whose deviation
    // from the scenario's own lies beyond what the samples keep (a float),
    // which would put the storage limit into the bands instead of a result.
    // Names the largest migration width that fits where that width is what
    // drives the paths so far (the population is linear in the migration
    // values). Nothing when every value fits.
    std::optional<std::string> RangeProblem() const;

    // The bands of the paths run so far.
    SimulationBands Bands(int threads = 0) const;
    // The band of the sum of the values at `positions` (positions of
    // Layout()) over the paths run so far.
    ValueBand BandOfSum(std::span<const std::size_t> positions) const {
        return samples_.BandOfSum(done_, positions);
    }

    // The values of one path by its number, computed on the calling thread
    // (for the tests and the benchmarks).
    std::vector<double> PathValues(std::uint64_t path);

  private:
    PathSimulation(const Scenario& scenario, const SimulationSettings& settings,
                   const UncertaintyScales& scales);

    SimulationSettings settings_;
    UncertaintyScales scales_;
    std::shared_ptr<const PathModel> model_;
    PathLayout layout_;
    PathSamples samples_;
    long long done_ = 0;
    std::vector<std::unique_ptr<PathWorker>> workers_;  // one per thread, kept between chunks
    std::vector<double> chunkValues_;
    long long chunkFirst_ = 0, chunkCount_ = 0;
    double rangeExcess_ = 0;  // the largest PathSamples::RangeExcess of a path
};

// A whole run in chunks of `ChunkRuns` paths (0: a fiftieth of the run, at
// least 64 paths per thread), reporting after each; false when cancelled.
struct SimulationControl {
    int Threads = 0;
    long long ChunkRuns = 0;
    std::function<void(long long done, long long total)> Progress;
    const std::atomic<bool>* Cancel = nullptr;
};
bool RunPaths(PathSimulation& simulation, const SimulationControl& control);

}  // namespace roz
