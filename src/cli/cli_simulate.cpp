// roz-cli simulate: random paths around a scenario (engine/path_simulation.h)
// and the quantiles of every population, indicator and age group as a tidy
// CSV file; with --paths also every path's values.

#include <omp.h>

#include <charconv>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "atomic_file.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_schedule_options.h"
#include "cli_simulate_history.h"
#include "cli_usage.h"
#include "number_symbols.h"
#include "number_text.h"
#include "path_simulation.h"
#include "simulation_csv.h"
#include "streaming_output.h"
#include "terminal_progress.h"
#include "text_encoding.h"

namespace roz::cli {

namespace {

// What the command line asks for, filled by ParseArguments. An empty Paths means no paths file,
// and Threads stays 0 unless --threads is given.
struct SimulateRequest {
    std::string In, Out, Paths;
    SimulationSettings Settings;
    SimulateHistory History;
    int Threads = 0;
};

// Reads the whole text as one integer or returns nothing. from_chars reports values too large for
// the type, and the end pointer must reach the end of the text, so "12x" and "1e3" are refused.
// The template lets --seed use the full unsigned 64-bit range.
template <typename Integer>
std::optional<Integer> WholeNumber(const std::string& text) {
    Integer value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text[0] == '-' || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Registers a handler per option, lets the reader run them over the arguments, then checks the
// options against each other. Returns the usage message of the first problem, or nothing. The
// handlers refer to `request` and to locals here, which works because the reader does not outlive
// this call.
std::optional<std::string> ParseArguments(const Arguments& args, SimulateRequest& request) {
    UncertaintyWidths& widths = request.Settings.Widths;
    OptionReader reader;
    reader.AddValue("--runs", [&](const std::string& value) -> std::optional<std::string> {
        const auto runs = WholeNumber<long long>(value);
        if (!runs || *runs < 1 || *runs > kMaxPathRuns)
            return "--runs must be a whole number from 1 to " + FormatInteger(kMaxPathRuns);
        request.Settings.Runs = *runs;
        return std::nullopt;
    });
    reader.AddValue("--seed", [&](const std::string& value) -> std::optional<std::string> {
        const auto seed = WholeNumber<std::uint64_t>(value);
        if (!seed)
            return "--seed must be a whole number from 0 to 18446744073709551615";
        request.Settings.Seed = *seed;
        return std::nullopt;
    });
    // The three widths share one rule, a number of 0 or more, so one loop registers them from
    // pairs of name and target.
    const std::pair<const char*, double*> widthOptions[] = {{"--tfr-width", &widths.Tfr},
                                                            {"--e0-width", &widths.LifeExpectancy},
                                                            {"--migration-width", &widths.Migration}};
    for (const auto& option : widthOptions) {
        const char* name = option.first;
        const auto target = option.second;
        // Name and target are captured by value: both are locals of the loop pass and would be
        // gone when the handler runs.
        reader.AddValue(name, [name, target](const std::string& value) -> std::optional<std::string> {
            const auto number = NumberOption(value);
            if (!number || *number < 0)
                return std::string(name) + " must be a number of 0 or more";
            *target = *number;
            return std::nullopt;
        });
    }
    reader.AddValue("--state-correlation", [&](const std::string& value) -> std::optional<std::string> {
        const auto rho = NumberOption(value);
        if (!rho || *rho < 0 || *rho > 1)
            return "--state-correlation must be a number from 0 to 1";
        widths.StateCorrelation = *rho;
        return std::nullopt;
    });
    reader.AddValue("--threads", [&](const std::string& value) -> std::optional<std::string> {
        const auto threads = WholeNumber<int>(value);
        if (!threads || *threads < 1 || *threads > 1024)
            return "--threads must be a whole number from 1 to 1024";
        request.Threads = *threads;
        return std::nullopt;
    });
    reader.AddValue("--first-run", [&](const std::string& value) -> std::optional<std::string> {
        const auto first = WholeNumber<long long>(value);
        // The upper bound of 2^52 leaves ample room in a long long for the path numbers counted up
        // from here.
        if (!first || *first < 1 || *first > (1LL << 52))
            return "--first-run must be a whole number from 1";
        request.Settings.FirstRun = *first;
        return std::nullopt;
    });
    reader.AddValue("--paths", [&](const std::string& value) -> std::optional<std::string> {
        request.Paths = value;
        return std::nullopt;
    });
    AddSimulateHistoryOptions(reader, request.History);
    if (auto problem = reader.ReadInputOutput(args, request.In, request.Out,
                                              "simulate needs a scenario file and an output file"))
        return problem;
    // Must follow ReadInputOutput, since it looks at the history file names which the handlers
    // have stored by then.
    if (auto problem = SimulateHistoryProblem(args, request.History))
        return problem;
    // The values of single paths are needed only for the paths file; without one the simulation is
    // not asked to keep them.
    request.Settings.KeepChunkValues = !request.Paths.empty();
    return std::nullopt;
}

// Writes the seed in plain digits. The largest 64-bit value has 20 digits, so 24 characters
// suffice, and the string is built from the end pointer because to_chars adds no terminator.
std::string Unsigned(std::uint64_t value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string Decimal(double value, const char* pattern = "##0.0###") {
    return FormatNumber(value, pattern);
}

}  // namespace

// Runs the command in a fixed order: arguments, output checks, scenario, histories, paths chunk by
// chunk, then the quantiles. Each step that fails prints its reason and returns at once, so the
// quantile file is written only after all paths have run and the paths file, if asked for, has
// been closed successfully.
int RunSimulate(const Arguments& args) {
    SimulateRequest request;
    if (const auto problem = ParseArguments(args, request))
        return UsageError(*problem);
    if (IsStandardOutput(request.Out) && IsStandardOutput(request.Paths))
        return UsageError("the quantiles and the paths cannot both go to standard output");
    // Outputs that cannot be written are refused before the paths run.
    if (!AcceptOutput(FileTask::SaveResults, request.Out) ||
        (!request.Paths.empty() && !AcceptOutput(FileTask::SaveResults, request.Paths)))
        return kExitFileError;
    Scenario scenario;
    if (!LoadScenario(request.In, scenario))
        return kExitFileError;

    // Collected now but printed only after the results are written, so a failed run shows none of
    // these lines.
    std::vector<std::string> sources;
    if (!ApplySimulateHistory(scenario, request.History, request.Settings, sources))
        return kExitFileError;
    std::string problem;
    std::vector<std::string> notes;
    // The clock starts after loading and history fitting; the reported time covers setting up the
    // simulation, the paths, the quantiles and writing them.
    const auto started = std::chrono::steady_clock::now();
    std::unique_ptr<PathSimulation> simulation =
        PathSimulation::Create(scenario, request.Settings, problem, &notes);
    if (!simulation) {
        PrintError("simulate: " + problem + "\n");
        return kExitFileError;
    }
    for (const std::string& note : notes)
        PrintError("Note: " + note + "\n");
    // The row labels are the same for every path, so they are made once and shared by the paths
    // file and the quantile file.
    const std::vector<std::string> keys = PathKeyTexts(simulation->Layout(), scenario.Header);
    const std::vector<std::string> ages = PathAgeTexts(simulation->Layout(), scenario.Header);

    std::unique_ptr<StreamingOutput> paths;
    std::string text;
    if (!request.Paths.empty()) {
        paths = std::make_unique<StreamingOutput>(request.Paths);
        text = std::string(kPathFileHeader) + "\n";
        // The scenario's own values go in as path 0. Random paths are numbered from --first-run,
        // which is at least 1, so the two cannot collide.
        AppendPathRows(text, 0, keys, simulation->ScenarioValues(), ages);
        paths->Write(text);
    }
    // A paths file that cannot take more (a full disk, a closed pipe) ends
    // the run at once: the quantiles are not written without their paths.
    auto pathsFailed = [&]() {
        if (!paths || !paths->Failed())
            return false;
        PrintFailure(FileTask::SaveResults, paths->Close(), request.Paths);
        return true;
    };
    if (pathsFailed())
        return kExitFileError;
    // With a paths file, the kept values of a whole chunk are turned into text before the next one
    // starts; smaller chunks bound that memory and notice a failed write sooner.
    const long long chunk = paths ? 256 : 4096;
    {
        // The braces end the progress display's life before any of the messages below are printed.
        TerminalProgress progress(kPathCount, double(request.Settings.Runs));
        long long done = 0;
        while (!simulation->Finished()) {
            simulation->RunNext(chunk, request.Threads);
            // Adds the number of paths the chunk reports, not the size asked for, so `done`
            // follows what was really run.
            done += simulation->ChunkPaths();
            if (paths) {
                for (long long j = 0; j < simulation->ChunkPaths(); ++j)
                    AppendPathRows(text, simulation->ChunkFirstPath() + j, keys, simulation->ChunkValues(j),
                                   ages);
                paths->Write(text);
                if (paths->Failed())
                    break;
            }
            progress.Update(double(done));
            if (simulation->RangeProblem())
                break;
        }
    }
    // Bands held at the storage limit would be no result: refused, with the
    // width that fits.
    if (const auto rangeProblem = simulation->RangeProblem()) {
        // This check comes before the one for a failed paths file, so a range problem is the
        // reason shown when both occur. Here the paths file has rows but not the ending that
        // AppendPathFileEnd adds.
        PrintError("simulate: " + *rangeProblem + "\n" + OutputName(request.Out) + " was not written" +
                   (paths ? "; " + OutputName(request.Paths) + " is incomplete" : std::string()) + "\n");
        return kExitFileError;
    }
    if (pathsFailed())
        return kExitFileError;
    if (paths) {
        // The ending is added only when every path has been written, so a file from a run that
        // stopped early lacks it.
        AppendPathFileEnd(text, request.Settings.Runs);
        paths->Write(text);
        // Closing can still report a failed write, so its result decides whether the quantiles are
        // computed at all.
        const FileResult written = paths->Close();
        if (!written.Ok) {
            PrintFailure(FileTask::SaveResults, written, request.Paths);
            return kExitFileError;
        }
    }
    const SimulationBands bands = simulation->Bands(request.Threads);
    const FileResult written = WriteOutputFile(request.Out, QuantileFileText(keys, bands.All(), ages));
    if (!written.Ok) {
        PrintFailure(FileTask::SaveResults, written, request.Out);
        return kExitFileError;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const SimulationSettings& s = request.Settings;
    const UncertaintyScales& scales = simulation->Scales();
    // Without --threads the count shown is the one OpenMP would use by default.
    const int threads = request.Threads > 0 ? request.Threads : omp_get_max_threads();
    // The last number is inclusive: 1000 runs from --first-run 1001 are shown as 1001 to 2000.
    Status(FormatInteger(s.Runs) + " paths (" + FormatInteger(s.FirstRun) + " to " +
           FormatInteger(s.FirstRun + s.Runs - 1) + ", seed " + Unsigned(s.Seed) + ") on " +
           FormatInteger(threads) + " threads in " + Decimal(seconds, "##0.00") + " s\n");
    // Sigma and k of mortality are shown only when the widths set them; with a mortality history
    // the figures per state and sex are in `sources`.
    Status("Last period: TFR " + Decimal(scales.TfrLast) + ", female e0 " + Decimal(scales.FemaleE0Last) +
           "\nPer period: sigma of fertility " + Decimal(scales.FertilitySigma, "##0.0#####") +
           (s.HistoryMortality ? std::string(", of mortality from its history")
                               : ", of mortality " + Decimal(scales.MortalitySigma, "##0.0#####") +
                                     " (k = " + Decimal(scales.MortalityShift, "##0.0#####") + ")") +
           ", of migration " + Decimal(scales.MigrationSigma, "##0.0#####") + "\n");
    for (const std::string& line : sources)
        Status(line + "\n");
    return kExitOk;
}

}  // namespace roz::cli
