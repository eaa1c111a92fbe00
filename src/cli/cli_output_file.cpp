/*
 * Sorts an output path into standard output, a refused special file or an ordinary file, and
 * writes to it accordingly. AcceptOutput lets a command learn of a refusal before its long work;
 * the two file-writing functions sort the path again when the result is ready. Every outcome
 * travels as a FileResult, and its Reason text is what later tells a refusal or a closed pipe from
 * other failures.
 */
#include "cli_output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "cli_output.h"
#include "input_file.h"
#include "scenario_file.h"

namespace roz::cli {

namespace {

// IsRefusedOutput recognises a refusal by this very text, so both must keep using the one
// constant.
constexpr const char* kRefusedOutputReason =
    "not a regular file (a FIFO or a device); give \"-\" to write to standard output";

// Compares device numbers, not names, so a link to /dev/null counts as well; a failing stat gives
// false.
bool IsNullDevice(const std::string& path) {
    struct stat named {
    }, null{};
    return ::stat(path.c_str(), &named) == 0 && ::stat("/dev/null", &null) == 0 && S_ISCHR(named.st_mode) &&
           named.st_rdev == null.st_rdev;
}

}  // namespace

bool IsStandardOutput(const std::string& path) {
    return IsStandardStream(path, STDOUT_FILENO);
}

std::string OutputName(const std::string& path) {
    return path == kStandardOutputName ? "standard output" : path;
}

std::optional<FileResult> RefusedOutputTarget(const std::string& path) {
    if (IsStandardOutput(path) || !IsSpecialFile(path) || IsNullDevice(path))
        return std::nullopt;
    return FileResult::Failure(FileError::WriteFailed, kRefusedOutputReason);
}

bool IsRefusedOutput(const FileResult& result) {
    return !result.Ok && result.Reason == kRefusedOutputReason;
}

// Works only while write failures word EPIPE through SystemReason, as WriteStandardOutput does.
bool IsClosedOutput(const FileResult& result) {
    return !result.Ok && result.Error == FileError::WriteFailed && result.Reason == SystemReason(EPIPE);
}

bool AcceptOutput(FileTask task, const std::string& path) {
    std::optional<FileResult> refused = RefusedOutputTarget(path);
    // A folder that is not there fails the write at the end: said at once,
    // before a long run.
    std::error_code error;
    const std::filesystem::path file(path);
    // A bare file name has no parent path and skips this check. For "out/a.csv", a missing "out"
    // gives ENOENT, and an "out" that is a file gives ENOTDIR.
    if (!refused && !IsStandardOutput(path) && file.has_parent_path() &&
        !std::filesystem::is_directory(file.parent_path(), error))
        refused = FileResult::Failure(
            FileError::WriteFailed,
            SystemReason(std::filesystem::exists(file.parent_path(), error) ? ENOTDIR : ENOENT));
    if (refused)
        PrintFailure(task, *refused, path);
    return !refused;
}

FileResult WriteStandardOutput(std::string_view text) {
    // Whatever the C library holds for stdout goes first.
    if (std::fflush(stdout) != 0)
        return FileResult::Failure(FileError::WriteFailed, SystemReason(errno ? errno : EIO));
    // A pipe may take only part: if 65536 of 100000 bytes go out, the next round offers the other
    // 34464.
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return FileResult::Failure(FileError::WriteFailed, SystemReason(errno));
        }
        text.remove_prefix(std::size_t(written));
    }
    return FileResult::Success();
}

FileResult WriteOutputFile(const std::string& path, std::string_view text) {
    if (IsStandardOutput(path))
        return WriteStandardOutput(text);
    if (auto refused = RefusedOutputTarget(path))
        return *refused;
    return WriteFileAtomically(path, text, nullptr, InPlacePolicy());
}

FileResult WriteScenarioOutput(const std::string& path, const Scenario& scenario) {
    if (!IsStandardOutput(path)) {
        if (auto refused = RefusedOutputTarget(path))
            return *refused;
        return WriteScenarioFile(path, scenario, nullptr, InPlacePolicy());
    }
    const std::string text = ScenarioFileText(scenario);
    // Checked before the first byte goes out, as a pipe cannot take back a part already sent.
    if (text.size() > kMaxScenarioFileBytes)
        return FileResult::Failure(FileError::TooLarge);
    return WriteStandardOutput(text);
}

}  // namespace roz::cli
