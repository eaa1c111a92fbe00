// roz-cli simulate: random paths around a scenario (engine/path_simulation.h)
// and the quantiles of every population, indicator and age group as a tidy
// CSV file; with --paths also every path's values.

#include <omp.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "atomic_file.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "cli_schedule_options.h"
#include "number_symbols.h"
#include "number_text.h"
#include "path_simulation.h"
#include "simulation_csv.h"
#include "text_encoding.h"

namespace roz::cli {

namespace {

struct SimulateRequest {
    std::string In, Out, Paths;
    SimulationSettings Settings;
    int Threads = 0;
};

template <typename Integer>
std::optional<Integer> WholeNumber(const std::string& text) {
    Integer value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text[0] == '-' || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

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
    const std::pair<const char*, double*> widthOptions[] = {{"--tfr-width", &widths.Tfr},
                                                            {"--e0-width", &widths.LifeExpectancy},
                                                            {"--migration-width", &widths.Migration}};
    for (const auto& [name, target] : widthOptions) {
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
        if (!first || *first < 1 || *first > (1LL << 52))
            return "--first-run must be a whole number from 1";
        request.Settings.FirstRun = *first;
        return std::nullopt;
    });
    reader.AddValue("--paths", [&](const std::string& value) -> std::optional<std::string> {
        request.Paths = value;
        return std::nullopt;
    });
    if (auto problem = reader.ReadInputOutput(args, request.In, request.Out,
                                              "simulate needs a scenario file and an output file"))
        return problem;
    request.Settings.KeepChunkValues = !request.Paths.empty();
    return std::nullopt;
}

// A file written piece by piece (the paths file may be far larger than
// memory); the first failure is kept and reported at the end.
class PiecewiseFile {
  public:
    explicit PiecewiseFile(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
        if (!file_)
            error_ = errno;
    }
    ~PiecewiseFile() {
        if (file_)
            std::fclose(file_);
    }
    void Write(std::string& text) {
        if (file_ && error_ == 0 && std::fwrite(text.data(), 1, text.size(), file_) != text.size())
            error_ = errno ? errno : EIO;
        text.clear();
    }
    bool Failed() const { return error_ != 0; }
    FileResult Close() {
        if (file_) {
            if (std::fclose(file_) != 0 && error_ == 0)
                error_ = errno ? errno : EIO;
            file_ = nullptr;
        }
        return error_ == 0 ? FileResult::Success()
                           : FileResult::Failure(FileError::WriteFailed, SystemReason(error_));
    }

  private:
    std::FILE* file_;
    int error_ = 0;
};

std::string Unsigned(std::uint64_t value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string Decimal(double value, const char* pattern = "##0.0###") {
    return FormatNumber(value, pattern);
}

}  // namespace

int RunSimulate(const Arguments& args) {
    SimulateRequest request;
    if (const auto problem = ParseArguments(args, request))
        return UsageError(*problem);
    Scenario scenario;
    if (!LoadScenario(request.In, scenario))
        return kExitFileError;

    std::string problem;
    std::vector<std::string> notes;
    const auto started = std::chrono::steady_clock::now();
    std::unique_ptr<PathSimulation> simulation =
        PathSimulation::Create(scenario, request.Settings, problem, &notes);
    if (!simulation) {
        PrintError("simulate: " + problem + "\n");
        return kExitFileError;
    }
    for (const std::string& note : notes)
        PrintError("Note: " + note + "\n");
    const std::vector<std::string> keys = PathKeyTexts(simulation->Layout(), scenario.Header);

    std::unique_ptr<PiecewiseFile> paths;
    std::string text;
    if (!request.Paths.empty()) {
        paths = std::make_unique<PiecewiseFile>(request.Paths);
        if (paths->Failed()) {
            PrintFailure(FileTask::SaveResults, paths->Close());
            return kExitFileError;
        }
        text = std::string(kPathFileHeader) + "\n";
        AppendPathRows(text, 0, keys, simulation->ScenarioValues());
        paths->Write(text);
    }
    const long long chunk = paths ? 256 : 4096;
    while (!simulation->Finished()) {
        simulation->RunNext(chunk, request.Threads);
        if (paths) {
            for (long long j = 0; j < simulation->ChunkPaths(); ++j)
                AppendPathRows(text, simulation->ChunkFirstPath() + j, keys, simulation->ChunkValues(j));
            paths->Write(text);
        }
    }
    if (paths) {
        AppendPathFileEnd(text, request.Settings.Runs);
        paths->Write(text);
        const FileResult written = paths->Close();
        if (!written.Ok) {
            PrintFailure(FileTask::SaveResults, written);
            return kExitFileError;
        }
    }
    const SimulationBands bands = simulation->Bands(request.Threads);
    const FileResult written =
        WriteFileAtomically(request.Out, QuantileFileText(keys, bands.All()), nullptr, InPlacePolicy());
    if (!written.Ok) {
        PrintFailure(FileTask::SaveResults, written);
        return kExitFileError;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const SimulationSettings& s = request.Settings;
    const UncertaintyScales& scales = simulation->Scales();
    const int threads = request.Threads > 0 ? request.Threads : omp_get_max_threads();
    Print(FormatInteger(s.Runs) + " paths (" + FormatInteger(s.FirstRun) + " to " +
          FormatInteger(s.FirstRun + s.Runs - 1) + ", seed " + Unsigned(s.Seed) + ") on " +
          FormatInteger(threads) + " threads in " + Decimal(seconds, "##0.00") + " s\n");
    Print("Last period: TFR " + Decimal(scales.TfrLast) + ", female e0 " + Decimal(scales.FemaleE0Last) +
          "\nPer period: sigma of fertility " + Decimal(scales.FertilitySigma, "##0.0#####") +
          ", of mortality " + Decimal(scales.MortalitySigma, "##0.0#####") +
          " (k = " + Decimal(scales.MortalityShift, "##0.0#####") + "), of migration " +
          Decimal(scales.MigrationSigma, "##0.0#####") + "\n");
    return kExitOk;
}

}  // namespace roz::cli
