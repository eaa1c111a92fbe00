#include "path_simulation.h"

#include <omp.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "finite_values.h"
#include "indicators.h"
#include "own_cache_lines.h"
#include "path_measures.h"
#include "period_measures.h"
#include "projection.h"
#include "random_stream.h"
#include "scenario_projection.h"
#include "wide_vectors.h"

namespace roz {

// What every path shares, read by all threads and written by none: on cache
// lines of its own, which no thread's writes can take from the others.
struct alignas(kOwnLineBytes) PathModel {
    Dimensions Dims;
    OwnLinesVector<double> Start, Fertility, Mortality, Migration, Transitions;
    UncertaintyScales Scales;
    std::uint64_t Seed = 1;
    PathLayout Layout;
    // The scenario's own indicators that a path only scales: each state's TFR
    // and net migration (both sexes) by period (s·P + p), and the whole
    // population's net migration by period.
    OwnLinesVector<double> StateTfr, StateMigration, WholeMigration;
    // The values of the scenario itself (path 0), once measured, and its
    // population totals: the values and totals of time point 0, the starting
    // population, are the same on every path.
    OwnLinesVector<double> Own, OwnTotals;
    // Mortality paths from a Lee–Carter fit, drawn after the walks' draws.
    std::shared_ptr<const MortalityPaths> History;
    std::uint64_t HistoryFirstDraw = 0;
};

namespace {

enum Component { kFertility, kMortality, kMigration, kComponents };

OwnLinesVector<double> FullSize(const std::vector<double>& values, std::size_t cells) {
    OwnLinesVector<double> full(cells, 0.0);
    std::copy_n(values.begin(), std::min(cells, values.size()), full.begin());
    return full;
}

// out = in with each of `rows` groups of `perFactor` rows of `width` cells
// multiplied by its factor.
ROZ_WIDE_VECTORS
void ScaleRows(const double* __restrict in, const double* __restrict factors, std::size_t rows,
               std::size_t perFactor, std::size_t width, double* __restrict out) {
    const std::size_t cells = perFactor * width;
    for (std::size_t r = 0; r < rows; ++r) {
        const double factor = factors[r];
        const double* __restrict from = in + r * cells;
        double* __restrict to = out + r * cells;
        for (std::size_t i = 0; i < cells; ++i)
            to[i] = from[i] * factor;
    }
}

}  // namespace

// One thread's path: its random walks, its perturbed rates, its projection
// with a workspace kept for all its paths, and the measures of the result.
// Made by the thread that runs it, so that its memory comes from that
// thread's own part of the heap.
class alignas(kOwnLineBytes) PathWorker {
  public:
    explicit PathWorker(const PathModel& model)
        : model_(model), timePoints_(model.Dims), periods_(model.Dims) {
        const Dimensions& d = model.Dims;
        for (auto& m : multipliers_)
            m.assign(std::size_t(d.S) * std::size_t(std::max(d.P, 0)), 1.0);
        walk_.resize(std::size_t(d.S));
        fertility_.assign(model.Fertility.begin(), model.Fertility.end());
        mortality_.assign(model.Mortality.begin(), model.Mortality.end());
        migration_.assign(model.Migration.begin(), model.Migration.end());
        lifeExpectancy_.assign(d.LifeExpectancyCells(), 0.0);
        totals_.assign(model.OwnTotals.begin(), model.OwnTotals.end());
        totals_.resize(d.TotalsCells());
        wholeTfr_.resize(std::size_t(std::max(d.P, 0)));
        fertile_ = FertileGroups(d, model.Fertility.data());
        wholeE0_.resize(2 * std::size_t(std::max(d.P, 0)));
        values_.resize(model.Layout.Size());
        // Unvaried mortality gives the same life tables on every path.
        workspace_.KeepTables = model.Scales.MortalitySigma == 0 && !model.History;
        // Time point 0 is the same on every path, so its values are set once.
        if (!model.Own.empty())
            CopyTimePoint(0);
    }

    // The values of path `path` (0: the scenario itself, without randomness).
    std::span<const double> Run(std::uint64_t path) {
        const Dimensions& d = model_.Dims;
        const UncertaintyScales& scales = model_.Scales;
        const double sigmas[kComponents] = {scales.FertilitySigma, scales.MortalitySigma,
                                            scales.MigrationSigma};
        const bool random = path != 0;
        if (random)
            DrawWalks(path, sigmas);
        const bool fromHistory = random && model_.History;
        const bool varied[kComponents] = {random && sigmas[0] > 0, (random && sigmas[1] > 0) || fromHistory,
                                          random && sigmas[2] > 0};
        // Fertility has a row of A rates per state and period, mortality and
        // migration one per state, period and sex; the multipliers are by
        // state and period.
        const std::size_t rows = std::size_t(d.S) * std::size_t(std::max(d.P, 0)), A = std::size_t(d.A);
        if (varied[kFertility])
            ScaleRows(model_.Fertility.data(), multipliers_[kFertility].data(), rows, 1, A,
                      fertility_.data());
        if (fromHistory)
            model_.History->PathRates(PathRandom(model_.Seed, path), model_.HistoryFirstDraw,
                                      model_.Mortality, mortality_, normals_, delta_);
        else if (varied[kMortality])
            ScaleRows(model_.Mortality.data(), multipliers_[kMortality].data(), rows, 2, A,
                      mortality_.data());
        if (varied[kMigration])
            ScaleRows(model_.Migration.data(), multipliers_[kMigration].data(), rows, 2, A,
                      migration_.data());
        const std::span<const double> F = varied[kFertility] ? fertility_ : std::span(model_.Fertility);
        const std::span<const double> M = varied[kMortality] ? mortality_ : std::span(model_.Mortality);
        const std::span<const double> G = varied[kMigration] ? migration_ : std::span(model_.Migration);
        RunProjection(d, model_.Start, F, M, G, model_.Transitions, population_, lifeExpectancy_, workspace_);
        Measure(F, varied);
        return values_;
    }

    // The population totals of the last path, laid out as PopulationTotals.
    const std::vector<double>& Totals() const { return totals_; }

  private:
    // The walks of every component with randomness: Z(p) = Z(p − 1) + σ·
    // (√ρ·common + √(1 − ρ)·own), turned into the multipliers of period p.
    // Draw ((c·P + p)·(S + 1) + slot) is the common shock (slot 0) or that of
    // state slot − 1 of component c in period p.
    void DrawWalks(std::uint64_t path, const double* sigmas) {
        const Dimensions& d = model_.Dims;
        const PathRandom random(model_.Seed, path);
        const double rho = model_.Scales.StateCorrelation;
        const double common = std::sqrt(rho), own = std::sqrt(1 - rho);
        const std::uint64_t slots = std::uint64_t(d.S) + 1;
        // With ρ = 1 every state follows the common walk, the same sums
        // giving the same values: the first state's walk is all of them.
        const int walks = rho < 1 ? d.S : std::min(d.S, 1);
        for (int c = 0; c < kComponents; ++c) {
            if (!(sigmas[c] > 0))
                continue;
            std::fill(walk_.begin(), walk_.end(), 0.0);
            for (int p = 0; p < d.P; ++p) {
                const std::uint64_t first = (std::uint64_t(c) * d.P + p) * slots;
                const double shared = rho > 0 ? random.Normal(first) : 0.0;
                for (int s = 0; s < walks; ++s) {
                    const double mine = rho < 1 ? random.Normal(first + 1 + s) : 0.0;
                    walk_[s] += sigmas[c] * (common * shared + own * mine);
                    double& multiplier = multipliers_[c][std::size_t(s) * d.P + p];
                    // States on the same walk (all of them when ρ = 1) share
                    // the factor: one exponential per period.
                    if (s > 0 && walk_[s] == walk_[s - 1])
                        multiplier = multipliers_[c][std::size_t(s - 1) * d.P + p];
                    else
                        multiplier = c == kMigration ? 1 + walk_[s] : std::exp(walk_[s]);
                }
            }
            for (int s = walks; s < d.S; ++s)
                std::copy_n(multipliers_[c].begin(), d.P, multipliers_[c].begin() + std::ptrdiff_t(s) * d.P);
        }
    }

    void Measure(std::span<const double> F, const bool* varied) {
        const Dimensions& d = model_.Dims;
        const PathLayout& layout = model_.Layout;
        const int S = d.S, P = d.P;
        const double* population = population_.data();
        double* out = values_.data();
        const bool measured = !model_.Own.empty();
        timePoints_.Measure(population_, measured ? 1 : 0, layout, values_, totals_);
        periods_.WholeLifeExpectancies(lifeExpectancy_, totals_, wholeE0_.data());
        // The scenario's fertile groups hold for every path whose factors
        // are finite.
        const std::vector<double>& factors = multipliers_[kFertility];
        const bool finite = !varied[kFertility] || std::all_of(factors.begin(), factors.end(),
                                                               [](double f) { return std::isfinite(f); });
        periods_.WholeTfr(F.data(), population, finite ? fertile_ : FertileGroups(d, F.data()),
                          wholeTfr_.data());
        // A path multiplies every rate of a state and period by one factor,
        // so its state TFR and net migration are the scenario's times that
        // factor.
        for (int p = 0; p < P; ++p) {
            double migration = 0;
            for (int s = 0; s < S; ++s) {
                const std::size_t sp = std::size_t(s) * P + p;
                out[layout.Tfr(s, p)] = varied[kFertility]
                                            ? model_.StateTfr[sp] * multipliers_[kFertility][sp]
                                            : model_.StateTfr[sp];
                for (int x = 0; x < 2; ++x)
                    out[layout.E0(s, x, p)] = lifeExpectancy_[LifeExpectancyPosition(d, s, p, x)];
                const double state = varied[kMigration]
                                         ? model_.StateMigration[sp] * multipliers_[kMigration][sp]
                                         : model_.StateMigration[sp];
                out[layout.NetMigration(s, p)] = state;
                migration += state;
            }
            out[layout.Tfr(kWholePopulation, p)] = wholeTfr_[std::size_t(p)];
            for (int x = 0; x < 2; ++x)
                out[layout.E0(kWholePopulation, x, p)] = wholeE0_[2 * std::size_t(p) + std::size_t(x)];
            out[layout.NetMigration(kWholePopulation, p)] =
                varied[kMigration] ? CappedToFinite(migration) : model_.WholeMigration[std::size_t(p)];
        }
    }

    // The values of time point t from the scenario's own path.
    void CopyTimePoint(int t) {
        const PathLayout& layout = model_.Layout;
        const int S = model_.Dims.S;
        auto copy = [&](std::size_t i) { values_[i] = model_.Own[i]; };
        for (int s = kWholePopulation; s < S; ++s) {
            for (int x = 0; x <= kBothSexes; ++x)
                copy(layout.Population(s, x, t));
            copy(layout.OldDependency(s, t));
            copy(layout.MedianAge(s, t));
        }
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < model_.Dims.A; ++a)
                copy(layout.Pyramid(x, a, t));
    }

    const PathModel& model_;
    std::vector<double> multipliers_[kComponents];  // S·P each, state by state
    std::vector<double> walk_;
    std::vector<double> normals_, delta_;  // the history's mortality paths
    std::vector<double> fertility_, mortality_, migration_;
    std::vector<double> population_, lifeExpectancy_, totals_;
    GroupRange fertile_;            // of the scenario
    std::vector<double> wholeTfr_;  // by period
    std::vector<double> wholeE0_;   // by period and sex
    std::vector<double> values_;
    TimePointMeasures timePoints_;
    PeriodMeasures periods_;
    ProjectionWorkspace workspace_;
};

std::unique_ptr<PathSimulation> PathSimulation::Create(const Scenario& scenario,
                                                       const SimulationSettings& settings,
                                                       std::string& problem,
                                                       std::vector<std::string>* notes) {
    if (settings.FirstRun < 1 || settings.FirstRun > (1LL << 53) - settings.Runs) {
        problem = "The first run must be a number from 1.";
        return nullptr;
    }
    if (settings.HistoryMortality && !settings.HistoryMortality->Fits(scenario)) {
        problem = "The mortality history was fitted to another scenario: choose it again.";
        return nullptr;
    }
    UncertaintyWidths widths = settings.Widths;
    if (settings.HistoryMortality)
        widths.LifeExpectancy = 0;
    UncertaintyCalibration calibration = CalibrateUncertainty(scenario, ProjectScenario(scenario), widths);
    if (!calibration.Scales) {
        problem = calibration.Problem;
        return nullptr;
    }
    if (settings.FertilitySigma)
        calibration.Scales->FertilitySigma = *settings.FertilitySigma;
    const PathLayout layout(scenario.Dims());
    if (const auto tooMany = PathSamplesProblem(settings.Runs, layout.Size())) {
        problem = *tooMany;
        return nullptr;
    }
    if (notes)
        *notes = calibration.Notes;
    return std::unique_ptr<PathSimulation>(new PathSimulation(scenario, settings, *calibration.Scales));
}

PathSimulation::PathSimulation(const Scenario& projected, const SimulationSettings& settings,
                               const UncertaintyScales& scales)
    : settings_(settings), scales_(scales), layout_(projected.Dims()), samples_({}) {
    auto model = std::make_shared<PathModel>(PathModel{
        projected.Dims(), {}, {}, {}, {}, {}, scales, settings.Seed, layout_, {}, {}, {}, {}, {}, {}, 0});
    const Dimensions& d = model->Dims;
    model->History = settings.HistoryMortality;
    // After the draws of the three walks, ((c·P + p)·(S + 1) + slot) for c < 3.
    model->HistoryFirstDraw = 3 * std::uint64_t(std::max(d.P, 0)) * (std::uint64_t(d.S) + 1);
    model->Start = FullSize(projected.StartingPopulation, d.StartingPopulationCells());
    model->Fertility = FullSize(projected.FertilityRates, d.FertilityCells());
    model->Mortality = FullSize(projected.MortalityRates, d.MortalityCells());
    model->Migration = FullSize(projected.MigrationValues, d.MigrationCells());
    model->Transitions = FullSize(projected.TransitionRates, d.TransitionCells());
    for (int s = 0; s < d.S; ++s)
        for (int p = 0; p < d.P; ++p) {
            model->StateTfr.push_back(StateTFR(d, model->Fertility, s, p));
            model->StateMigration.push_back(StateNetMigration(d, model->Migration, s, p, 0) +
                                            StateNetMigration(d, model->Migration, s, p, 1));
        }
    for (int p = 0; p < d.P; ++p)
        model->WholeMigration.push_back(TotalNetMigration(d, model->Migration, p, 0) +
                                        TotalNetMigration(d, model->Migration, p, 1));
    {
        PathWorker scenarioPath(*model);
        const std::span<const double> own = scenarioPath.Run(0);
        model->Own.assign(own.begin(), own.end());
        model->OwnTotals.assign(scenarioPath.Totals().begin(), scenarioPath.Totals().end());
    }
    model_ = model;
    samples_ = PathSamples(std::vector<double>(model_->Own.begin(), model_->Own.end()));
    samples_.Resize(settings.Runs);
}

PathSimulation::~PathSimulation() = default;

bool PathSimulation::RunNext(long long count, int threads, const std::atomic<bool>* cancel) {
    count = std::clamp(count, 0LL, settings_.Runs - done_);
    chunkCount_ = 0;
    const std::size_t values = layout_.Size();
    if (settings_.KeepChunkValues)
        chunkValues_.resize(std::size_t(count) * values);
    const int team = threads > 0 ? threads : omp_get_max_threads();
    if (workers_.size() < std::size_t(team))
        workers_.resize(std::size_t(team));
    // Set by the thread that sees the cancel flag; every thread reads it
    // before each path, so it has a line of its own.
    struct alignas(kOwnLineBytes) StopFlag {
        std::atomic<bool> Set = false;
    } stopped;
    const long long firstRow = done_;
#pragma omp parallel num_threads(team)
    {
        // What a thread reads before every path, in its own copies: the
        // caller's frame, where the shared variables live, is also the first
        // thread's stack, written on every call it makes.
        const long long first = firstRow, paths = count;
        const std::size_t width = values;
        const std::uint64_t firstPath = std::uint64_t(settings_.FirstRun + firstRow);
        const std::atomic<bool>* const cancelled = cancel;
        std::atomic<bool>& stop = stopped.Set;
        const bool keep = settings_.KeepChunkValues;
        double* const kept = keep ? chunkValues_.data() : nullptr;
        std::unique_ptr<PathWorker>& mine = workers_[std::size_t(omp_get_thread_num())];
        if (!mine)
            mine = std::make_unique<PathWorker>(*model_);
        PathWorker& worker = *mine;
#pragma omp for schedule(dynamic, 4)
        for (long long j = 0; j < paths; ++j) {
            if (stop.load(std::memory_order_relaxed) ||
                (cancelled && cancelled->load(std::memory_order_relaxed))) {
                stop.store(true, std::memory_order_relaxed);
                continue;
            }
            const std::span<const double> pathValues = worker.Run(firstPath + std::uint64_t(j));
            if (const double excess = samples_.RangeExcess(pathValues); excess > 0) {
#pragma omp critical(roz_path_range)
                rangeExcess_ = std::max(rangeExcess_, excess);
            }
            samples_.Set(first + j, pathValues);
            if (keep)
                std::copy(pathValues.begin(), pathValues.end(),
                          kept + std::ptrdiff_t(std::size_t(j) * width));
        }
    }
    if (stopped.Set.load())
        return false;
    done_ += count;
    chunkFirst_ = settings_.FirstRun + firstRow;
    chunkCount_ = count;
    return true;
}

std::span<const double> PathSimulation::ChunkValues(long long j) const {
    const std::size_t values = layout_.Size();
    if (j < 0 || j >= chunkCount_ || chunkValues_.size() < std::size_t(j + 1) * values)
        return {};
    return std::span<const double>(chunkValues_).subspan(std::size_t(j) * values, values);
}

std::optional<std::string> PathSimulation::RangeProblem() const {
    if (!(rangeExcess_ > 0))
        return std::nullopt;
    std::string text =
        "The paths go beyond the range of values the quantiles can be computed from (deviations of up to "
        "3.4e38 from the scenario's own values)";
    const double width = settings_.Widths.Migration;
    if (width > 0 && std::isfinite(rangeExcess_)) {
        // Half the width that would just reach the limit, to two digits
        // rounded down.
        const double fits = width / rangeExcess_ / 2;
        const double unit = std::pow(10.0, std::floor(std::log10(fits)) - 1);
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::floor(fits / unit) * unit,
                                       std::chars_format::general, 2)
                             .ptr;
        text += ": the migration width is too large; the largest that fits is about " +
                std::string(buffer, end) + ".";
    } else {
        text += ": the widths are far too large.";
    }
    return text;
}

SimulationBands PathSimulation::Bands(int threads) const {
    const std::span<const double> own = samples_.ScenarioValues();
    return SimulationBands(layout_, std::vector<double>(own.begin(), own.end()),
                           samples_.Bands(done_, threads));
}

std::vector<double> PathSimulation::PathValues(std::uint64_t path) {
    PathWorker worker(*model_);
    const std::span<const double> values = worker.Run(path);
    return std::vector<double>(values.begin(), values.end());
}

bool RunPaths(PathSimulation& simulation, const SimulationControl& control) {
    // Each chunk is one parallel region, closed by a barrier that waits for
    // the slowest thread; on a busy machine a thread that loses its core
    // holds all the others there. So a chunk gives every thread at least 64
    // paths, and the progress still moves in about fifty steps.
    const long long team = control.Threads > 0 ? control.Threads : omp_get_max_threads();
    const long long chunk =
        control.ChunkRuns > 0 ? control.ChunkRuns : std::max(64 * team, simulation.Total() / 50);
    while (!simulation.Finished()) {
        if (control.Cancel && control.Cancel->load())
            return false;
        if (!simulation.RunNext(chunk, control.Threads, control.Cancel))
            return false;
        if (control.Progress)
            control.Progress(simulation.Done(), simulation.Total());
    }
    return true;
}

}  // namespace roz
