/*
 * Runs a path simulation in slices sized by time, so that the caller regains control between them.
 * Start builds the simulation or hands back the reason it could not; each Step then advances it,
 * and Status works out the state from the cancel mark, the problem text and the simulation itself.
 * Cancel only raises an atomic flag, which Step and the running chunk look at. TakeResult moves
 * the simulation into the result, so it ends the run.
 */
#include "uncertainty_run.h"

#include <algorithm>

namespace roz {

std::unique_ptr<UncertaintyRun> UncertaintyRun::Start(const Scenario& scenario,
                                                      const SimulationSettings& settings,
                                                      std::string& problem, std::vector<std::string>& notes,
                                                      int threads) {
    std::unique_ptr<PathSimulation> simulation = PathSimulation::Create(scenario, settings, problem, &notes);
    if (!simulation)
        return nullptr;
    return std::unique_ptr<UncertaintyRun>(
        new UncertaintyRun(std::move(simulation), scenario.Header, threads));
}

// total_ is read through the member, since the parameter is already moved from; simulation_ must
// stay declared before total_.
UncertaintyRun::UncertaintyRun(std::unique_ptr<PathSimulation> simulation, ScenarioHeader header, int threads)
    : simulation_(std::move(simulation)),
      header_(std::move(header)),
      threads_(threads),
      total_(simulation_->Total()) {}

void UncertaintyRun::Step() {
    if (Status() != State::Running)
        return;
    if (cancel_.load()) {
        cancelled_ = true;
        return;
    }
    const auto started = std::chrono::steady_clock::now();
    const long long count = std::min(chunk_, Total() - Done());
    if (!simulation_->RunNext(count, threads_, &cancel_)) {
        cancelled_ = true;
        return;
    }
    done_ = simulation_->Done();
    if (auto problem = simulation_->RangeProblem()) {
        problem_ = std::move(*problem);
        return;
    }
    // The next chunk sized from this one's pace, growing at most fourfold.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double target = std::chrono::duration<double>(kChunkTarget).count();
    const double paced = seconds > 0 ? double(count) * target / seconds : double(count) * 4;
    // A chunk of 32 paths done in 160 ms gives about 16 next; one done in 10 ms asks for 256 but
    // gets 128.
    chunk_ = std::clamp<long long>((long long)paced, 8, std::max<long long>(8, count * 4));
}

void UncertaintyRun::Cancel() {
    cancel_.store(true);
}

// The order matters: after TakeResult simulation_ is null, and cancelled_ answers first.
UncertaintyRun::State UncertaintyRun::Status() const {
    if (cancelled_)
        return State::Cancelled;
    if (!problem_.empty())
        return State::Refused;
    return simulation_ && simulation_->Finished() ? State::Finished : State::Running;
}

int UncertaintyRun::Percent() const {
    if (Total() <= 0)
        return 0;
    // The division rounds down, so 999 of 1000 paths show 99 and 100 appears only when all are
    // done.
    return int(std::clamp(Done() * 100 / Total(), 0LL, 100LL));
}

std::shared_ptr<const UncertaintyResult> UncertaintyRun::TakeResult() {
    if (Status() != State::Finished)
        return nullptr;
    auto result = std::make_shared<const UncertaintyResult>(std::move(simulation_), header_, threads_);
    cancelled_ = true;  // taken: nothing more to give
    return result;
}

}  // namespace roz
