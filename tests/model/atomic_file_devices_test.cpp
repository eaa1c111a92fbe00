// WriteFileAtomically on targets that are not regular files: FIFOs,
// devices and open descriptors are written to directly, never replaced.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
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

}  // namespace
}  // namespace roz
