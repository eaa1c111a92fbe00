// The window program's start-up as the user meets it: the time from
// starting the process to its first window painted, against a bare Qt window
// showing an image (bare_qt_window.cpp), both started as whole processes
// with ROZ_QUIT_AFTER_FIRST_PAINT. Each iteration starts the bare window and
// then roz with the four-region example, in the data folder, so that both
// meet the same load; "bare_ms" is the bare window's mean and "ratio" roz's
// time over it. Needs an X display: run under Xvfb, e.g.
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/roz_startup_benchmarks

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program to its end; its wall time in seconds, or a negative
// number when it could not be started or failed.
double RunToExit(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StartUpAgainstBareWindow(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no X display (run under xvfb-run)");
        return;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("ROZ_QUIT_AFTER_FIRST_PAINT", "1", 1);
    if (chdir(ROZ_DATA_DIR) != 0) {
        state.SkipWithError("no data folder");
        return;
    }
    const std::vector<std::string> bare{ROZ_BARE_WINDOW};
    const std::vector<std::string> roz{ROZ_WINDOW_PROGRAM, "examples/four-regions.roz"};
    double bareTotal = 0, rozTotal = 0;
    for (auto _ : state) {
        const double b = RunToExit(bare);
        const double r = RunToExit(roz);
        if (b < 0 || r < 0) {
            state.SkipWithError("a program failed");
            return;
        }
        bareTotal += b;
        rozTotal += r;
        state.SetIterationTime(r);
    }
    state.counters["bare_ms"] = bareTotal / double(state.iterations()) * 1e3;
    state.counters["ratio"] = bareTotal > 0 ? rozTotal / bareTotal : 0;
}
BENCHMARK(BM_StartUpAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
