// WriteFileAtomically on ordinary files: what the replacement keeps of the
// old file, what a failure leaves, which files are refused or rewritten in
// place, and symbolic links.

#include "atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "atomic_file_fixture.h"
#include "unprivileged.h"

namespace roz {
namespace {

namespace fs = std::filesystem;
// The scratch folder, the two ways of writing and the unprivileged child.
using namespace test;

// Each method writes twice, with a mode change in between. The second write has to carry 0640 over
// from the file it replaces; a replacement made only from the umask would end as 0644 under the
// common umask of 022.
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
        // Without this the next method would start by replacing a file instead of creating one.
        fs::remove(path);
    }
}

TEST_F(AtomicFile, CreatesAndReplacesLeavingNothingElse) {
    // The umask belongs to the whole process, so it is set here to have a known result and put
    // back after the loop. With 022, a file asked for as 0666 comes out as 0644, whatever umask
    // the test run was started with.
    const mode_t mask = ::umask(022);
    for (const Method& method : kMethods) {
        const FileWriteHooks hooks = HooksFor(method);
        const std::string path = File("new.txt");
        ASSERT_TRUE(WriteFileAtomically(path, "first", &hooks).Ok) << method.name;
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0644u) << method.name << ": a new file follows the umask";
        // The inode number tells a replacement from a rewrite. A new file renamed over the old one
        // brings its own number, while writing into the open file would keep this one.
        const ino_t first = Inode(path);
        ASSERT_TRUE(WriteFileAtomically(path, "second", &hooks).Ok) << method.name;
        EXPECT_EQ(Content(path), "second");
        EXPECT_NE(Inode(path), first) << method.name << ": replaced, not rewritten";
        // Empty content is still a write: the file must end up empty, not be skipped or removed.
        ASSERT_TRUE(WriteFileAtomically(path, "", &hooks).Ok) << method.name;
        EXPECT_EQ(Content(path), "");
        // The folder listing is compared as a whole, so a temporary left behind by one of the
        // three writes would show up here.
        EXPECT_EQ(Entries(folder_), std::vector<std::string>{"new.txt"}) << method.name;
        fs::remove(path);
    }
    ::umask(mask);
}

// Each way of writing meets two faults, one in the middle of the data and one at the sync, both on
// a path that has a file and on one that has none.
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
                    // The hook passes on at most 1000 bytes a call and fails on the third. So 2000
                    // of the 100000 bytes are really on their way when the error comes, and the
                    // writer must also have carried on after two short writes to get that far.
                    if (++calls == 3) {
                        errno = c.error;
                        return -1;
                    }
                    return ::write(fd, data, std::min(size, 1000ul));
                };
            else
                hooks.Fsync = [&](int) {
                    // The hook does no sync at all; it only sets errno and reports failure, as the
                    // system call would. The data itself is written without a fault in this case.
                    errno = c.error;
                    return -1;
                };
            const std::string old = File("old.txt"), none = File("none.txt");
            WriteOrDie(old, "old content");
            const std::string content(100000, 'n');
            // The old file must keep its content, and the missing one must not come into being,
            // which the listing after the loop shows.
            for (const std::string& path : {old, none}) {
                // The counter is shared with the write hook through its reference capture. Without
                // the reset the second path would start at 3, the count would never equal 3 again,
                // and its write would not fail.
                calls = 0;
                const FileResult r = WriteFileAtomically(path, content, &hooks);
                EXPECT_FALSE(r.Ok) << method.name << ", " << c.what;
                EXPECT_EQ(r.Error, FileError::WriteFailed);
                // The reason has to be that of the failed call. Later calls made while cleaning up
                // may change errno, so it must be saved before them.
                EXPECT_EQ(r.Reason, SystemReason(c.error)) << method.name << ", " << c.what;
            }
            EXPECT_EQ(Content(old), "old content") << method.name << ", " << c.what;
            EXPECT_EQ(Entries(folder_), std::vector<std::string>{"old.txt"}) << method.name << ", " << c.what;
            fs::remove(old);
        }
}

TEST_F(AtomicFile, ReportsTheReasonOfPathsThatCannotBeWritten) {
    // The cases need a real folder and a real plain file: writing to the first gives EISDIR, and
    // using the second as if it were a folder gives ENOTDIR.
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
    // A refused path must not leave a temporary either, neither in the scratch folder nor, for the
    // path ending in a slash, inside the folder it names.
    EXPECT_EQ(Entries(folder_), (std::vector<std::string>{"folder", "plain"}));
    EXPECT_TRUE(fs::is_empty(folder_ / "folder"));
}

// Root may write any file; the refusal is tested as an ordinary user.
TEST_F(AtomicFile, RefusesAFileTheUserMayNotWrite) {
    const std::string path = File("locked.txt");
    WriteOrDie(path, "kept");
    // The user owns the file but its mode has no write bit. A rename asks for rights on the
    // folder, not on the file it replaces, so it would not stop the write by itself; the file's
    // own mode has to be respected.
    GiveToUnprivileged(path);
    ::chmod(path.c_str(), 0444);
    for (const Method& method : kMethods) {
        // The child hands its verdict back as text: an empty string means it passed, and anything
        // else is the message that the failed expectation prints.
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
    // The old content is much longer than the new on purpose. If the rewrite did not cut the file,
    // 4993 old bytes would still follow the 7 of "shorter".
    WriteOrDie(path, std::string(5000, 'o'));
    GiveToUnprivileged(path);
    ::chmod(path.c_str(), 0644);
    ::chmod(locked.c_str(), 0555);
    const ino_t before = Inode(path);
    EXPECT_EQ(RunInChild([&]() -> std::string {
                  // The folder has no write bit, so no temporary can be made in it, but the file
                  // itself is open to its owner. Overwriting in place is the way left, and the
                  // caller has to allow it with the last argument.
                  if (!WriteFileAtomically(path, "shorter", nullptr, InPlaceRewrite::Allow).Ok)
                      return "the in-place write failed";
                  return Content(path) == "shorter" ? "" : "content: " + Content(path);
              }),
              "");
    // The same inode proves that the file was written in place and not replaced.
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
    // A relative target counts from the folder of the link, not from the working directory, so
    // this one leads from links up and into real.
    fs::create_symlink("../real/data.txt", links / "relative");
    // This link points to the other link, so the writer has to follow two steps to reach data.txt.
    // Stopping after one would replace the first link with a plain file.
    fs::create_symlink(links / "relative", links / "chained");
    // The target does not exist yet. Writing through the link must create fresh.txt in the real
    // folder and leave the link as it is.
    fs::create_symlink("../real/fresh.txt", links / "dangling");
    for (const Method& method : kMethods) {
        const FileWriteHooks hooks = HooksFor(method);
        for (const char* link : {"relative", "chained"}) {
            // The text differs for each method and link, so content left by an earlier write
            // cannot pass for this one.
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
        // Removing the target makes the link dangle again for the next method.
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
    // A new inode shows that the file was replaced, though the folder of the link was closed to
    // writing.
    EXPECT_NE(Inode(file), before);
    EXPECT_TRUE(fs::is_symlink(links / "chained"));
}

TEST_F(AtomicFile, RootKeepsTheOwnerGroupAndModeOfTheReplacedFile) {
    if (!RunningAsRoot())
        GTEST_SKIP() << "only root can give a file to another user";
    const std::string path = File("users.txt");
    // The user's own file, made by the user.
    ASSERT_EQ(RunInChild([&]() -> std::string {
                  ::umask(077);
                  // The file is written by the unprivileged user, so it belongs to that user from
                  // the start. The umask of 077 makes it 0600 at first, and the mode is then set
                  // to 0640.
                  return WriteFileAtomically(path, "the user's").Ok ? "" : "the user could not write";
              }),
              "");
    ::chmod(path.c_str(), 0640);
    // The file is not removed between the rounds: the second method replaces what the first one
    // left, so owner, group and mode must last through a chain of replacements.
    for (const Method& method : kMethods) {
        const FileWriteHooks hooks = HooksFor(method);
        ASSERT_TRUE(WriteFileAtomically(path, std::string("root's, ") + method.name, &hooks).Ok);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, test::kOtherUser) << method.name;
        EXPECT_EQ(info.st_gid, test::kOtherGroup) << method.name;
        // The wider mask takes in the set-user, set-group and sticky bits too, so none of them may
        // appear on the new file.
        EXPECT_EQ(info.st_mode & 07777, 0640u) << method.name;
    }
}

}  // namespace
}  // namespace roz
