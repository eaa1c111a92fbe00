#pragma once
// Runs a program of the build (roz-cli) from a test, without a shell, and
// hands back its exit status and output; and a scratch folder that removes
// itself.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace roz::test {

struct ProgramRun {
    int Status = -1;  // the exit status; −1 when it could not be run or did not exit
    std::string Out, Err;
    long PeakKilobytes = 0;  // set by RunProgramMeasuringMemory (peak_memory.h)
};

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "roz-test-XXXXXX").string();
        // mkdtemp replaces the Xs in place. If it fails, path_ stays empty: the destructor then
        // removes nothing, and operator/ gives names relative to the working directory.
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const ScratchFolder& folder) {
    ProgramRun run;
    const std::string out = folder / "program.out", err = folder / "program.err";
    std::vector<char*> argv;
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    // argv points into the strings of all, so all must be complete before this loop and stay
    // unchanged until the spawn.
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A program that cannot be started leaves Status at −1 and both texts empty.
    if (spawned != 0)
        return run;
    int status = 0;
    // A child ended by a signal keeps Status −1, but what it wrote before is still read below.
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.Status = WEXITSTATUS(status);
    run.Out = FileBytes(out);
    run.Err = FileBytes(err);
    return run;
}

}  // namespace roz::test
