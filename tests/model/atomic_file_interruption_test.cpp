// WriteFileAtomically when things go wrong around it: a full disk, a save
// killed at any moment, and writers racing each other.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <latch>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "atomic_file.h"
#include "atomic_file_fixture.h"
#include "unprivileged.h"

namespace roz {
namespace {

namespace fs = std::filesystem;
// The scratch folder, the two ways of writing and the unprivileged child.
using namespace test;

// A small file system of its own, in a private mount namespace of a child,
// so that nothing of it is seen outside the test.
TEST_F(AtomicFile, FullDiskKeepsTheOldFile) {
    if (!RunningAsRoot())
        GTEST_SKIP() << "mounting a small file system needs root";
    const fs::path disk = folder_ / "disk";
    fs::create_directory(disk);
    const std::string report = RunInChild(
        [&]() -> std::string {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0)
                return "skip";
            const std::string path = (disk / "results.csv").string();
            const std::string old(20000, 'o'), large(400000, 'L');
            if (!WriteFileAtomically(path, old).Ok)
                return "the first write failed";
            for (const Method& method : kMethods) {
                const FileWriteHooks hooks = HooksFor(method);
                const FileResult r = WriteFileAtomically(path, large, &hooks);
                if (r.Ok || r.Reason != SystemReason(ENOSPC))
                    return std::string(method.name) + ": not refused for a full disk: " + r.Reason;
                if (Content(path) != old)
                    return std::string(method.name) + ": the old file was changed";
                if (Entries(disk) != std::vector<std::string>{"results.csv"})
                    return std::string(method.name) + ": something was left on the disk";
            }
            // In place (a folder the user may not write to): the room is
            // reserved first, so the old content survives there too.
            GiveToUnprivileged(path);
            return RunInChild([&]() -> std::string {
                const FileResult r = WriteFileAtomically(path, large, nullptr, InPlaceRewrite::Allow);
                if (r.Ok || r.Reason != SystemReason(ENOSPC))
                    return "in place: not refused for a full disk: " + r.Reason;
                return Content(path) == old ? "" : "in place: the old file was changed";
            });
        },
        Privileges::Keep);
    if (report == "skip")
        GTEST_SKIP() << "no tmpfs could be mounted here";
    EXPECT_EQ(report, "");
}

// A save that is killed at any moment leaves the old or the new file, whole,
// and no partial temporary. With unnamed temporaries the only thing a kill
// can leave is a complete copy of the new version, and only when it falls
// into the moment between linking the finished file in under its hidden
// name and the rename (a link call); a kill while writing or syncing leaves
// nothing at all.
TEST_F(AtomicFile, KilledSavesLeaveTheOldOrTheNewFile) {
    const std::string path = File("large.roz");
    constexpr std::size_t kSize = 4 << 20;
    auto version = [&](int k) { return std::string(kSize, static_cast<char>('a' + k % 26)); };
    WriteOrDie(path, version(0));
    if (!UnnamedTemporariesWork(folder_))
        GTEST_SKIP() << "this file system refuses unnamed temporaries";

    // How long one save takes here, to spread the kills over it.
    const auto start = std::chrono::steady_clock::now();
    WriteOrDie(path, version(0));
    const auto once =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    std::mt19937 random(12345);
    std::uniform_int_distribution<long> moment(0, std::max<long>(1, once.count() * 3 / 2));
    std::set<char> written = {'a'};
    auto whole = [&](const std::string& content) {
        return content.size() == kSize && written.count(content[0]) == 1 &&
               content.find_first_not_of(content[0]) == std::string::npos;
    };
    for (int round = 1; round <= 20; ++round) {
        const std::string next = version(round);
        written.insert(next[0]);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            ::_exit(WriteFileAtomically(path, next).Ok ? 0 : 1);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        ASSERT_TRUE(whole(Content(path))) << "round " << round << ": the target is cut short or mixed";
        for (const std::string& name : Entries(folder_)) {
            if (name == "large.roz")
                continue;
            ASSERT_EQ(name.size(), std::string(".large.roz.XXXXXX").size()) << name;
            ASSERT_EQ(name.rfind(".large.roz.", 0), 0u) << name;
            ASSERT_TRUE(Content(File(name)) == next) << "round " << round << ": a partial temporary " << name;
            fs::remove(File(name));
        }
    }
}

TEST_F(AtomicFile, ParallelWritersLeaveOneCompleteVersion) {
    constexpr int kWriters = 50;
    constexpr std::size_t kSize = 200000;
    const std::string path = File("shared.roz");
    for (const Method& method : kMethods) {
        const FileWriteHooks hooks = HooksFor(method);
        std::latch start(kWriters);
        std::vector<int> ok(kWriters, 0);
        std::vector<std::thread> writers;
        for (int i = 0; i < kWriters; ++i)
            writers.emplace_back([&, i] {
                const std::string content(kSize, static_cast<char>(' ' + i));
                start.arrive_and_wait();
                ok[i] = WriteFileAtomically(path, content, &hooks).Ok;
            });
        for (std::thread& t : writers)
            t.join();
        EXPECT_EQ(std::count(ok.begin(), ok.end(), 1), kWriters) << method.name;
        const std::string content = Content(path);
        ASSERT_EQ(content.size(), kSize) << method.name;
        EXPECT_EQ(content.find_first_not_of(content[0]), std::string::npos) << method.name;
        EXPECT_EQ(Entries(folder_), std::vector<std::string>{"shared.roz"}) << method.name;
    }
}

}  // namespace
}  // namespace roz
