// The window program's start-up as the user meets it: the time from
// starting the process to its first window painted, against a bare Qt window
// showing an image (bare_qt_window.cpp), both started as whole processes
// with ROZ_QUIT_AFTER_FIRST_PAINT. Each iteration starts the bare window,
// the bare window maximised (a window of roz's size) and then roz with the
// four-region example, in the data folder, so that all meet the same load.
// Two times of each run: to the first paint (the line the program writes at
// that moment, once the display has drawn its window) and to its exit (the
// whole process, the ending included).
//   manual time   roz's time to its exit
//   bare_ms       the bare window's time to its exit (mean)
//   ratio         roz's time to its exit over the bare window's
//   paint_ms      roz's time to the first paint (mean)
//   bare_paint_ms the bare window's time to its first paint (mean)
//   paint_ratio   roz's time to the first paint over the bare window's
//   max_ratio     the bare maximised window's time to its first paint over
//                 the bare window's: what a window of roz's size costs
//                 without any of roz's contents
// The bare window draws no text, and Qt reads the font configuration at
// the ending of a process that has not read it before (to release it), so
// the bare window's exit comes about 10 ms after its first paint, roz's
// less: the ratio to the exit flatters roz, the ratio to the first paint is
// the one of the goal.
// Needs an X display: run under Xvfb, e.g.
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

struct RunTimes {
    double FirstPaint = -1;  // seconds; negative when the line never came
    double Exit = -1;        // seconds; negative when the run failed
};

// Runs the program to its end, its standard output read for the first
// paint's line.
RunTimes RunToExit(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const auto start = std::chrono::steady_clock::now();
    auto since = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    RunTimes times;
    if (spawned != 0) {
        close(out[0]);
        return times;
    }
    // The first byte is the first paint's line; the rest is read to the end,
    // which comes when the process goes.
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0)
            break;
        if (times.FirstPaint < 0)
            times.FirstPaint = since();
    }
    close(out[0]);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    times.Exit = since();
    return times;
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
    const std::vector<std::string> bareMaximised{ROZ_BARE_WINDOW, "--maximised"};
    const std::vector<std::string> roz{ROZ_WINDOW_PROGRAM, "examples/four-regions.roz"};
    RunTimes bareTotal{0, 0}, maximisedTotal{0, 0}, rozTotal{0, 0};
    for (auto _ : state) {
        const RunTimes b = RunToExit(bare);
        const RunTimes m = RunToExit(bareMaximised);
        const RunTimes r = RunToExit(roz);
        for (const RunTimes& t : {b, m, r})
            if (t.FirstPaint < 0 || t.Exit < 0) {
                state.SkipWithError("a program failed or never painted");
                return;
            }
        bareTotal.FirstPaint += b.FirstPaint;
        bareTotal.Exit += b.Exit;
        maximisedTotal.FirstPaint += m.FirstPaint;
        rozTotal.FirstPaint += r.FirstPaint;
        rozTotal.Exit += r.Exit;
        state.SetIterationTime(r.Exit);
    }
    const double n = double(state.iterations());
    state.counters["bare_ms"] = bareTotal.Exit / n * 1e3;
    state.counters["ratio"] = rozTotal.Exit / bareTotal.Exit;
    state.counters["paint_ms"] = rozTotal.FirstPaint / n * 1e3;
    state.counters["bare_paint_ms"] = bareTotal.FirstPaint / n * 1e3;
    state.counters["paint_ratio"] = rozTotal.FirstPaint / bareTotal.FirstPaint;
    state.counters["max_ratio"] = maximisedTotal.FirstPaint / bareTotal.FirstPaint;
}
BENCHMARK(BM_StartUpAgainstBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
