#include "atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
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

#include "unprivileged.h"

namespace roz {
namespace {

namespace fs = std::filesystem;
using test::GiveToUnprivileged;
using test::Privileges;
using test::RunInChild;
using test::RunningAsRoot;

// The two ways of making the temporary: unnamed where the file system
// allows it, a hidden file where it refuses.
struct Method {
    const char* name;
    bool unnamed;
};
constexpr Method kMethods[] = {{"unnamed temporary", true}, {"hidden temporary", false}};

FileWriteHooks HooksFor(const Method& method) {
    FileWriteHooks hooks;
    hooks.UnnamedTemporaries = method.unnamed;
    return hooks;
}

std::string Content(const std::string& path) {
    std::string content;
    ReadWholeFile(path, content);
    return content;
}

ino_t Inode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The names in a folder, sorted.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool UnnamedTemporariesWork(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

void WriteOrDie(const std::string& path, const std::string& content) {
    ASSERT_TRUE(WriteFileAtomically(path, content).Ok) << path;
}

class AtomicFile : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("roz-atomic-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The ordinary user of RunInChild may write here.
        GiveToUnprivileged(folder_.string());
    }
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ignored))
            if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }
    std::string File(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

TEST_F(AtomicFile, KeepsThePermissionsOfTheReplacedFile) {
    for (const Method& method : kMethods) {
        const FileWriteHooks hooks = HooksFor(method);
        const std::string path = File("f.txt");
        ASSERT_TRUE(WriteFileAtomically(path, "one", &hooks).Ok) << method.name;
        ::chmod(path.c_str(), 0640);
        ASSERT_TRUE(WriteFileAtomically(path, "two", &hooks).Ok) << method.name;
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u) << method.name;
        EXPECT_EQ(Content(path), "two") << method.name;
        fs::remove(path);
    }
}

TEST_F(AtomicFile, CreatesAndReplacesLeavingNothingElse) {
    const mode_t mask = ::umask(022);
    for (const Method& method : kMethods) {
        const FileWriteHooks hooks = HooksFor(method);
        const std::string path = File("new.txt");
        ASSERT_TRUE(WriteFileAtomically(path, "first", &hooks).Ok) << method.name;
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0644u) << method.name << ": a new file follows the umask";
        const ino_t first = Inode(path);
        ASSERT_TRUE(WriteFileAtomically(path, "second", &hooks).Ok) << method.name;
        EXPECT_EQ(Content(path), "second");
        EXPECT_NE(Inode(path), first) << method.name << ": replaced, not rewritten";
        ASSERT_TRUE(WriteFileAtomically(path, "", &hooks).Ok) << method.name;
        EXPECT_EQ(Content(path), "");
        EXPECT_EQ(Entries(folder_), std::vector<std::string>{"new.txt"}) << method.name;
        fs::remove(path);
    }
    ::umask(mask);
}

TEST_F(AtomicFile, FailuresKeepTheOldFileAndRemoveTheTemporary) {
    struct Case {
        const char* what;
        int error;
        bool failWrite;  // otherwise the sync fails
    };
    const Case cases[] = {
        {"disk full while writing", ENOSPC, true},
        {"input/output error on sync", EIO, false},
    };
    for (const Method& method : kMethods)
        for (const Case& c : cases) {
            FileWriteHooks hooks = HooksFor(method);
            long calls = 0;
            if (c.failWrite)
                hooks.Write = [&](int fd, const char* data, unsigned long size) -> long {
                    if (++calls == 3) {
                        errno = c.error;
                        return -1;
                    }
                    return ::write(fd, data, std::min(size, 1000ul));
                };
            else
                hooks.Fsync = [&](int) {
                    errno = c.error;
                    return -1;
                };
            const std::string old = File("old.txt"), none = File("none.txt");
            WriteOrDie(old, "old content");
            const std::string content(100000, 'n');
            for (const std::string& path : {old, none}) {
                calls = 0;
                const FileResult r = WriteFileAtomically(path, content, &hooks);
                EXPECT_FALSE(r.Ok) << method.name << ", " << c.what;
                EXPECT_EQ(r.Error, FileError::WriteFailed);
                EXPECT_EQ(r.Reason, SystemReason(c.error)) << method.name << ", " << c.what;
            }
            EXPECT_EQ(Content(old), "old content") << method.name << ", " << c.what;
            EXPECT_EQ(Entries(folder_), std::vector<std::string>{"old.txt"}) << method.name << ", " << c.what;
            fs::remove(old);
        }
}

TEST_F(AtomicFile, ReportsTheReasonOfPathsThatCannotBeWritten) {
    fs::create_directory(folder_ / "folder");
    WriteOrDie(File("plain"), "x");
    struct Case {
        std::string path;
        int error;
    };
    const Case cases[] = {
        {File("no/such/folder/x.txt"), ENOENT},
        {File("folder"), EISDIR},
        {File("folder/"), EISDIR},
        {File("plain/x.txt"), ENOTDIR},
        {"", ENOENT},
    };
    for (const Case& c : cases) {
        const FileResult r = WriteFileAtomically(c.path, "content");
        EXPECT_FALSE(r.Ok) << c.path;
        EXPECT_EQ(r.Error, FileError::WriteFailed) << c.path;
        EXPECT_EQ(r.Reason, SystemReason(c.error)) << c.path;
    }
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"folder", "plain"}));
    EXPECT_TRUE(fs::is_empty(folder_ / "folder"));
}

// Root may write any file; the refusal is tested as an ordinary user.
TEST_F(AtomicFile, RefusesAFileTheUserMayNotWrite) {
    const std::string path = File("locked.txt");
    WriteOrDie(path, "kept");
    GiveToUnprivileged(path);
    ::chmod(path.c_str(), 0444);
    for (const Method& method : kMethods) {
        EXPECT_EQ(RunInChild([&]() -> std::string {
                      const FileWriteHooks hooks = HooksFor(method);
                      const FileResult r = WriteFileAtomically(path, "replaced", &hooks);
                      if (r.Ok)
                          return "a read-only file was replaced";
                      return r.Reason == SystemReason(EACCES) ? "" : "reason: " + r.Reason;
                  }),
                  "")
            << method.name;
    }
    EXPECT_EQ(Content(path), "kept");
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"locked.txt"});
}

TEST_F(AtomicFile, RewritesAWritableFileInAFolderTheUserMayNotWrite) {
    const fs::path locked = folder_ / "locked";
    fs::create_directory(locked);
    const std::string path = (locked / "open.txt").string();
    WriteOrDie(path, std::string(5000, 'o'));
    GiveToUnprivileged(path);
    ::chmod(path.c_str(), 0644);
    ::chmod(locked.c_str(), 0555);
    const ino_t before = Inode(path);
    EXPECT_EQ(RunInChild([&]() -> std::string {
                  if (!WriteFileAtomically(path, "shorter", nullptr, InPlaceRewrite::Allow).Ok)
                      return "the in-place write failed";
                  return Content(path) == "shorter" ? "" : "content: " + Content(path);
              }),
              "");
    EXPECT_EQ(Inode(path), before);
    EXPECT_EQ(Content(path), "shorter");
    EXPECT_EQ(Entries(locked), std::vector<std::string>{"open.txt"});
}

TEST_F(AtomicFile, FollowsSymbolicLinksAndKeepsThem) {
    const fs::path real = folder_ / "real", links = folder_ / "links";
    fs::create_directories(real);
    fs::create_directories(links);
    const std::string file = (real / "data.txt").string();
    WriteOrDie(file, "old");
    fs::create_symlink("../real/data.txt", links / "relative");
    fs::create_symlink(links / "relative", links / "chained");
    fs::create_symlink("../real/fresh.txt", links / "dangling");
    for (const Method& method : kMethods) {
        const FileWriteHooks hooks = HooksFor(method);
        for (const char* link : {"relative", "chained"}) {
            const std::string content = std::string(method.name) + " through " + link;
            ASSERT_TRUE(WriteFileAtomically((links / link).string(), content, &hooks).Ok) << link;
            EXPECT_EQ(Content(file), content);
        }
        ASSERT_TRUE(WriteFileAtomically((links / "dangling").string(), "fresh", &hooks).Ok);
        EXPECT_EQ(Content((real / "fresh.txt").string()), "fresh");
        for (const char* link : {"relative", "chained", "dangling"})
            EXPECT_TRUE(fs::is_symlink(links / link)) << link << " stays a link";
        EXPECT_EQ(Entries(real), (std::vector<std::string>{"data.txt", "fresh.txt"})) << method.name;
        EXPECT_EQ(Entries(links), (std::vector<std::string>{"chained", "dangling", "relative"}));
        fs::remove(real / "fresh.txt");
    }

    // The temporary goes beside the real file: the link's own folder need
    // not be writable, and the file is still replaced, not rewritten.
    GiveToUnprivileged(real.string());
    GiveToUnprivileged(file);
    ::chmod(links.c_str(), 0555);
    const ino_t before = Inode(file);
    EXPECT_EQ(RunInChild([&]() -> std::string {
                  return WriteFileAtomically((links / "chained").string(), "via a locked folder").Ok
                             ? ""
                             : "the write failed";
              }),
              "");
    EXPECT_EQ(Content(file), "via a locked folder");
    EXPECT_NE(Inode(file), before);
    EXPECT_TRUE(fs::is_symlink(links / "chained"));
}

TEST_F(AtomicFile, WritesToFifosAndDevicesWithoutReplacingThem) {
    const std::string fifo = File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // No reader: fails at once instead of waiting for one.
    const FileResult lonely = WriteFileAtomically(fifo, "nobody listens");
    EXPECT_FALSE(lonely.Ok);
    EXPECT_EQ(lonely.Reason, SystemReason(ENXIO));

    // A reader gets the whole content.
    const std::string content(300000, 'p');
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::string received;
    std::thread drain([&] {
        char buffer[65536];
        for (;;) {
            pollfd p{reader, POLLIN, 0};
            ::poll(&p, 1, 5000);
            const ssize_t n = ::read(reader, buffer, sizeof buffer);
            if (n > 0)
                received.append(buffer, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EAGAIN)
                break;
        }
    });
    EXPECT_TRUE(WriteFileAtomically(fifo, content).Ok);
    drain.join();
    ::close(reader);
    EXPECT_EQ(received.size(), content.size());
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO is not replaced";
    EXPECT_EQ(Entries(folder_), std::vector<std::string>{"pipe"});

    // A reader that leaves early fails the write; the program goes on
    // (no SIGPIPE) and is left without a pending one.
    const int early = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(early, 0);
    std::thread leave([&] {
        char buffer[4096];
        pollfd p{early, POLLIN, 0};
        ::poll(&p, 1, 5000);
        ssize_t ignored = ::read(early, buffer, sizeof buffer);
        static_cast<void>(ignored);
        ::close(early);
    });
    const FileResult broken = WriteFileAtomically(fifo, std::string(4 << 20, 'b'));
    leave.join();
    EXPECT_FALSE(broken.Ok);
    EXPECT_EQ(broken.Reason, SystemReason(EPIPE));
    sigset_t pending;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);

    // Character devices.
    EXPECT_TRUE(WriteFileAtomically("/dev/null", content).Ok);
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    const FileResult full = WriteFileAtomically("/dev/full", content);
    EXPECT_FALSE(full.Ok);
    EXPECT_EQ(full.Reason, SystemReason(ENOSPC));
}

TEST_F(AtomicFile, WritesToOpenDescriptorsDirectly) {
    // /dev/stdout and /dev/fd/N: a pipe gets the content...
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    EXPECT_TRUE(WriteFileAtomically("/dev/fd/" + std::to_string(ends[1]), "through a pipe").Ok);
    ::close(ends[1]);
    char buffer[64] = {};
    EXPECT_EQ(::read(ends[0], buffer, sizeof buffer - 1), 14);
    EXPECT_STREQ(buffer, "through a pipe");
    ::close(ends[0]);

    // ... and a file the descriptor was opened on is rewritten, not replaced.
    const std::string path = File("opened.txt");
    WriteOrDie(path, "a longer old content");
    const int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    const ino_t before = Inode(path);
    EXPECT_TRUE(WriteFileAtomically("/proc/self/fd/" + std::to_string(fd), "new").Ok);
    ::close(fd);
    EXPECT_EQ(Content(path), "new");
    EXPECT_EQ(Inode(path), before);
}

TEST_F(AtomicFile, RootKeepsTheOwnerGroupAndModeOfTheReplacedFile) {
    if (!RunningAsRoot())
        GTEST_SKIP() << "only root can give a file to another user";
    const std::string path = File("users.txt");
    // The user's own file, made by the user.
    ASSERT_EQ(RunInChild([&]() -> std::string {
                  ::umask(077);
                  return WriteFileAtomically(path, "the user's").Ok ? "" : "the user could not write";
              }),
              "");
    ::chmod(path.c_str(), 0640);
    for (const Method& method : kMethods) {
        const FileWriteHooks hooks = HooksFor(method);
        ASSERT_TRUE(WriteFileAtomically(path, std::string("root's, ") + method.name, &hooks).Ok);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, test::kOtherUser) << method.name;
        EXPECT_EQ(info.st_gid, test::kOtherGroup) << method.name;
        EXPECT_EQ(info.st_mode & 07777, 0640u) << method.name;
    }
}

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
