// What others see of a file while it is saved: a reader never finds it
// missing, and a rewrite in place, which is not atomic, happens only when
// the caller allows it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>

#include "atomic_file.h"
#include "atomic_file_fixture.h"
#include "unprivileged.h"

namespace roz {
namespace {

namespace fs = std::filesystem;
using test::Content;
using test::GiveToUnprivileged;
using test::RunInChild;

// The scratch folder of the other atomic write tests, under this suite's name.
class AtomicReplace : public test::AtomicFile {};

// The rename replaces the old file in one step: a reader opening the file
// over and over while a few hundred saves run always finds a file, never
// "no such file", and always a whole version.
TEST_F(AtomicReplace, ReadersNeverFindTheFileMissing) {
    const std::string path = (folder_ / "watched.roz").string();
    for (const bool unnamed : {true, false}) {
        FileWriteHooks hooks;
        hooks.UnnamedTemporaries = unnamed;
        ASSERT_TRUE(WriteFileAtomically(path, std::string(1000, 'a'), &hooks).Ok);
        std::atomic<bool> done{false};
        std::atomic<int> missing{0}, opened{0}, partial{0};
        std::thread reader([&] {
            char buffer[2000];
            while (!done.load()) {
                const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0) {
                    if (errno == ENOENT)
                        ++missing;
                    continue;
                }
                ++opened;
                std::size_t total = 0;
                for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
                    total += std::size_t(n);
                if (total != 1000)
                    ++partial;
                ::close(fd);
            }
        });
        for (int save = 0; save < 300; ++save)
            ASSERT_TRUE(
                WriteFileAtomically(path, std::string(1000, static_cast<char>('a' + save % 26)), &hooks).Ok);
        done = true;
        reader.join();
        EXPECT_EQ(missing.load(), 0) << (unnamed ? "unnamed" : "hidden") << " temporaries";
        EXPECT_EQ(partial.load(), 0) << (unnamed ? "unnamed" : "hidden") << " temporaries";
        EXPECT_GT(opened.load(), 0);
    }
}

// A writable file in a folder the user may not write to can only be
// rewritten in place, which an interruption could leave damaged: refused
// unless allowed, with the file untouched; allowed, it is rewritten.
TEST_F(AtomicReplace, InPlaceRewriteOnlyWhenAllowed) {
    const fs::path locked = folder_ / "locked";
    fs::create_directory(locked);
    const std::string path = (locked / "open.roz").string();
    ASSERT_TRUE(WriteFileAtomically(path, "old version").Ok);
    GiveToUnprivileged(path);
    ::chmod(path.c_str(), 0644);
    ::chmod(locked.c_str(), 0555);
    // Refused when the caller says so and when it says nothing.
    EXPECT_EQ(RunInChild([&]() -> std::string {
                  const FileResult asked =
                      WriteFileAtomically(path, "new version", nullptr, InPlaceRewrite::Refuse);
                  if (asked.Ok || asked.Error != FileError::InPlaceOnly)
                      return "not refused as in place only";
                  const FileResult unsaid = WriteFileAtomically(path, "new version");
                  if (unsaid.Ok || unsaid.Error != FileError::InPlaceOnly)
                      return "not refused by default";
                  return Content(path) == "old version" ? "" : "the file was changed: " + Content(path);
              }),
              "");
    EXPECT_EQ(Content(path), "old version");
    EXPECT_EQ(RunInChild([&]() -> std::string {
                  const FileResult r =
                      WriteFileAtomically(path, "new version", nullptr, InPlaceRewrite::Allow);
                  return r.Ok ? "" : "the allowed rewrite failed: " + r.Reason;
              }),
              "");
    EXPECT_EQ(Content(path), "new version");
}

}  // namespace
}  // namespace roz
