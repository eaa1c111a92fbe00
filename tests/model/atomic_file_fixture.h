#pragma once
// What the tests of WriteFileAtomically share: the two ways of making the
// temporary, reading a file back, its inode, a folder's names, and the
// fixture of a private folder that the ordinary user of RunInChild may
// write to.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "atomic_file.h"
#include "unprivileged.h"

namespace roz::test {

namespace fs = std::filesystem;

// The two ways of making the temporary: unnamed where the file system
// allows it, a hidden file where it refuses.
struct Method {
    const char* name;
    bool unnamed;
};
inline constexpr Method kMethods[] = {{"unnamed temporary", true}, {"hidden temporary", false}};

inline FileWriteHooks HooksFor(const Method& method) {
    FileWriteHooks hooks;
    hooks.UnnamedTemporaries = method.unnamed;
    return hooks;
}

inline std::string Content(const std::string& path) {
    std::string content;
    ReadWholeFile(path, content);
    return content;
}

inline ino_t Inode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The names in a folder, sorted.
inline std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline bool UnnamedTemporariesWork(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

inline void WriteOrDie(const std::string& path, const std::string& content) {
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

}  // namespace roz::test
