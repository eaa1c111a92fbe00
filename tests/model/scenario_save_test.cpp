// Saving a scenario file: the old file stays until the new one is complete,
// and a folder the user may not write to is rewritten in place only when
// the caller allows it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "scenario_builder.h"
#include "scenario_file.h"
#include "separator_guard.h"
#include "unprivileged.h"

namespace roz {
namespace {

using test::SeparatorGuard;
using test::TwoStateScenario;
namespace fs = std::filesystem;

// Gives each test a folder of its own holding one file with known content. The process id and test
// name in the folder name keep parallel runs apart.
class ScenarioSave : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ =
            fs::temp_directory_path() / ("roz-save-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        target_ = (folder_ / "run.roz").string();
        // The unnamed stream closes at the end of this statement, so the content is on file before
        // the test body starts.
        std::ofstream(target_, std::ios::binary) << "previous content\r\n";
    }
    void TearDown() override {
        // One test takes away write permission on the folder. Without giving it back, an ordinary
        // user could not delete the file inside and the folder would stay behind.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }
    std::string Content() {
        std::string c;
        ReadWholeFile(target_, c);
        return c;
    }
    // Counts whatever lies beside the target too, so 1 means that no temporary file was left.
    std::size_t FilesInFolder() {
        return std::distance(fs::directory_iterator(folder_), fs::directory_iterator());
    }

    fs::path folder_;
    std::string target_;
};

TEST_F(ScenarioSave, ReplacesTheFileWhenComplete) {
    SeparatorGuard guard('.', ',');
    ASSERT_TRUE(WriteScenarioFile(target_, TwoStateScenario()).Ok);
    EXPECT_EQ(Content(), ScenarioFileText(TwoStateScenario()));
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ScenarioSave, FailureMidwayKeepsTheOldFile) {
    SeparatorGuard guard('.', ',');
    long calls = 0;
    FileWriteHooks hooks;
    // The first call stores at most 100 bytes and the second reports a full disk, so the failure
    // comes when the new file is partly written. The reason in the result must be the errno set
    // here.
    hooks.Write = [&](int fd, const char* data, unsigned long size) -> long {
        if (++calls == 2) {
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, size < 100 ? size : 100);  // short writes are continued
    };
    const FileResult r = WriteScenarioFile(target_, TwoStateScenario(), &hooks);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Error, FileError::WriteFailed);
    EXPECT_EQ(r.Reason, SystemReason(ENOSPC));
    EXPECT_EQ(Content(), "previous content\r\n");
    EXPECT_EQ(FilesInFolder(), 1u) << "the temporary file is removed";

    // Here all the data is written and only the flush to disk fails; that too must leave the old
    // file alone. The hook sets no errno, so the reason is not compared.
    FileWriteHooks syncFails;
    syncFails.Fsync = [](int) { return -1; };
    EXPECT_FALSE(WriteScenarioFile(target_, TwoStateScenario(), &syncFails).Ok);
    EXPECT_EQ(Content(), "previous content\r\n");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ScenarioSave, ReadOnlyFolderRewritesAWritableFileAndRefusesAReadOnlyOne) {
    // The file belongs to the ordinary user; the folder does not.
    test::GiveToUnprivileged(target_);
    // Read and execute for everyone, write for no one: the file can still be opened by name, but
    // nothing can be created or renamed in the folder.
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Writable: no temporary can be made beside it, so it is rewritten in
    // place when the caller allows it.
    EXPECT_EQ(test::RunInChild([&] {
                  // The child hands its verdict back as text, empty for success, because a failed
                  // EXPECT in the child would not be recorded in the parent.
                  return WriteScenarioFile(target_, TwoStateScenario(), nullptr, InPlaceRewrite::Allow).Ok
                             ? ""
                             : "the write failed";
              }),
              "");
    EXPECT_EQ(Content(), ScenarioFileText(TwoStateScenario()));

    // Read-only: refused, whoever could replace it.
    ::chmod(target_.c_str(), 0444);
    // A different header makes the text differ from the file's, so the content check at the end
    // would notice if this save got through.
    Scenario other = TwoStateScenario();
    other.Header.LargeHeader = "other";
    EXPECT_EQ(test::RunInChild([&] {
                  const FileResult r = WriteScenarioFile(target_, other);
                  return !r.Ok && r.Error == FileError::WriteFailed && r.Reason == SystemReason(EACCES)
                             ? ""
                             : "not refused for lack of permission";
              }),
              "");
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_EQ(Content(), ScenarioFileText(TwoStateScenario()));
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(ScenarioSave, MissingFolderFails) {
    // The folder "no" does not exist, and saving is expected to report that instead of creating
    // it.
    const FileResult r = WriteScenarioFile((folder_ / "no" / "such.roz").string(), TwoStateScenario());
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Error, FileError::WriteFailed);
    EXPECT_EQ(r.Reason, SystemReason(ENOENT));
}

}  // namespace
}  // namespace roz
