// roz-cli quantiles: the quantile file of one or more paths files written by
// "simulate --paths", so that a run split over several jobs (--first-run) is
// joined into the file one run would have written (engine/paths_file_join.h).

#include <cerrno>
#include <string>

#include "atomic_file.h"
#include "byte_source.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "paths_file_join.h"
#include "text_encoding.h"

namespace roz::cli {

namespace {

// Reads one file into the join: the reason when it cannot be read or joined.
std::optional<std::string> ReadPathsFile(PathsFileJoin& join, const std::string& path) {
    FileBytes bytes;
    errno = 0;
    switch (bytes.Open(path)) {
        case FileReadStatus::Ok:
            return join.Read(bytes, path);
        case FileReadStatus::NotRegularFile:
            return path + ": not a regular file";
        default:
            return path + ": " + SystemReason(errno);
    }
}

}  // namespace

int RunQuantiles(const Arguments& args) {
    for (const std::string& arg : args)
        if (arg.rfind("--", 0) == 0)
            return UsageError("unknown option " + QuotedExcerpt(arg));
    if (args.size() < 2)
        return UsageError("quantiles needs one or more paths files and an output file");
    PathsFileJoin join;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (const auto problem = ReadPathsFile(join, args[i])) {
            PrintError("quantiles: " + *problem + "\n");
            return kExitFileError;
        }
    }
    if (join.Empty()) {
        PrintError("quantiles: the files hold no random paths, only the scenario's own projection\n");
        return kExitFileError;
    }
    const FileResult written = WriteFileAtomically(args.back(), join.Text(), nullptr, InPlacePolicy());
    if (!written.Ok) {
        PrintFailure(FileTask::SaveResults, written);
        return kExitFileError;
    }
    Print("quantiles of " + join.Summary() + "\n");
    return kExitOk;
}

}  // namespace roz::cli
