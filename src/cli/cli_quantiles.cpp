// roz-cli quantiles: the quantile file of one or more paths files written by
// "simulate --paths", so that a run split over several jobs (--first-run) is
// joined into the file one run would have written (engine/paths_file_join.h).
// "-" reads a paths file from standard input; a FIFO or a device is refused
// before anything is read.

#include <algorithm>
#include <string>
#include <vector>

#include "byte_source.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "input_file.h"
#include "paths_file_join.h"
#include "terminal_progress.h"
#include "text_encoding.h"

namespace roz::cli {

namespace {

// The bytes of an input ("-": standard input) for the join, the share read
// shown on a terminal. It reads once from the start: the join never rewinds.
class InputBytes final : public ByteSource {
  public:
    InputBytes(InputFile& input, TerminalProgress& progress, double& bytesRead)
        : input_(input), progress_(progress), bytesRead_(bytesRead) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        const long long got = input_.Read(buffer, size);
        if (got < 0) {
            error_ = input_.Error();
            return 0;
        }
        bytesRead_ += double(got);
        progress_.Update(bytesRead_);
        return std::size_t(got);
    }
    bool Rewind() override { return false; }
    int Error() const override { return error_; }
    std::uint64_t SizeHint() const override { return input_.Size(); }

  private:
    InputFile& input_;
    TerminalProgress& progress_;
    double& bytesRead_;
    int error_ = 0;
};

}  // namespace

int RunQuantiles(const Arguments& args) {
    for (const std::string& arg : args)
        if (arg.rfind("--", 0) == 0)
            return UsageError("unknown option " + QuotedExcerpt(arg));
    if (args.size() < 2)
        return UsageError("quantiles needs one or more paths files and an output file");
    const std::vector<std::string> inputs(args.begin(), args.end() - 1);
    if (std::count(inputs.begin(), inputs.end(), "-") > 1)
        return UsageError("standard input (\"-\") can be read only once");
    // Every input is looked at before the first is read: a FIFO or a device
    // among them is refused at once, not after the files before it.
    double totalBytes = 0;
    for (const std::string& path : inputs) {
        const InputFile input(path);
        if (!input.IsOpen()) {
            PrintError("quantiles: " + path + ": " + InputProblem(input.Status(), input.Error()) + "\n");
            return kExitFileError;
        }
        // Standard input has no size: then the share read is not known.
        totalBytes = input.IsStandardInput() || totalBytes < 0 ? -1 : totalBytes + double(input.Size());
    }
    if (!AcceptOutput(FileTask::SaveResults, args.back()))
        return kExitFileError;
    PathsFileJoin join;
    {
        TerminalProgress progress(kMegabytes, std::max(totalBytes, 0.0));
        double bytesRead = 0;
        for (const std::string& path : inputs) {
            InputFile input(path);
            if (!input.IsOpen()) {
                progress.Clear();
                PrintError("quantiles: " + path + ": " + InputProblem(input.Status(), input.Error()) + "\n");
                return kExitFileError;
            }
            InputBytes bytes(input, progress, bytesRead);
            const std::string name = input.IsStandardInput() ? std::string("(standard input)") : path;
            if (auto problem = join.Read(bytes, name)) {
                if (bytes.Error() != 0)
                    problem = name + ": " + InputProblem(FileReadStatus::ReadError, bytes.Error());
                progress.Clear();
                PrintError("quantiles: " + *problem + "\n");
                return kExitFileError;
            }
        }
    }
    if (join.Empty()) {
        PrintError("quantiles: the files hold no random paths, only the scenario's own projection\n");
        return kExitFileError;
    }
    const FileResult written = WriteOutputFile(args.back(), join.Text());
    if (!written.Ok) {
        PrintFailure(FileTask::SaveResults, written, args.back());
        return kExitFileError;
    }
    Status("quantiles of " + join.Summary() + "\n");
    return kExitOk;
}

}  // namespace roz::cli
