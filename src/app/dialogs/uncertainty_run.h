#pragma once
// The run of the uncertainty dialog, without widgets: the simulation is
// made (the scenario projected and copied, the widths calibrated, the
// memory checked), then its paths run in chunks, each a few tenths of a
// second at most, so that the window between them shows the progress and
// answers its "Cancel". A cancel also stops a chunk half-way. The scenario
// is never changed; a cancelled run leaves nothing.
//
//   Start → Step … Step (while Running) → Finished: TakeResult
//                         Cancel        → Cancelled

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "path_simulation.h"
#include "uncertainty_result.h"

namespace roz {

class UncertaintyRun {
  public:
    // Refused: the paths went beyond what the bands can be computed from
    // (Problem() says why and the width that fits); nothing to take.
    enum class State { Running, Finished, Cancelled, Refused };

    // Nullptr and the reason in `problem` when the simulation is refused
    // (widths that cannot be calibrated, too many runs for the memory);
    // `notes` receives the components turned off for lack of data.
    static std::unique_ptr<UncertaintyRun> Start(const Scenario& scenario, const SimulationSettings& settings,
                                                 std::string& problem, std::vector<std::string>& notes,
                                                 int threads = 0);

    // Runs the next chunk; the chunks grow or shrink so that each takes
    // about kChunkTarget. Nothing once finished or cancelled.
    void Step();
    // From any thread, also while a chunk runs.
    void Cancel();

    State Status() const;
    const std::string& Problem() const { return problem_; }
    long long Done() const { return done_; }
    long long Total() const { return total_; }
    // 0 … 100.
    int Percent() const;

    // The finished run's bands (once: the run then counts as taken, with
    // status Cancelled; nullptr before it finished or after a cancel).
    std::shared_ptr<const UncertaintyResult> TakeResult();

    static constexpr std::chrono::milliseconds kChunkTarget{80};

  private:
    UncertaintyRun(std::unique_ptr<PathSimulation> simulation, ScenarioHeader header, int threads);

    std::unique_ptr<PathSimulation> simulation_;
    ScenarioHeader header_;
    int threads_ = 0;
    long long chunk_ = 32;
    long long done_ = 0, total_ = 0;
    std::atomic<bool> cancel_{false};
    bool cancelled_ = false;
    std::string problem_;
};

}  // namespace roz
