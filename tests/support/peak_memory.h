#pragma once
// The peak memory of a program run from a test: the child is forked (not
// spawned, which would share the test's memory until the exec) and its
// resident set's peak read from the rusage the kernel keeps of it, as
// getrusage reports it. A forked child starts with the test's resident set
// at the fork, so figures are compared with a baseline run measured the
// same way.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace roz::test {

inline ProgramRun RunProgramMeasuringMemory(const std::string& program, const std::vector<std::string>& args,
                                            const ScratchFolder& folder) {
    ProgramRun run;
    const std::string out = folder / "measured.out", err = folder / "measured.err";
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return run;
    if (pid == 0) {
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0 || ::dup2(o, 1) < 0 || ::dup2(e, 2) < 0)
            ::_exit(127);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status))
        run.Status = WEXITSTATUS(status);
    run.PeakKilobytes = usage.ru_maxrss;
    run.Out = FileBytes(out);
    run.Err = FileBytes(err);
    return run;
}

}  // namespace roz::test
