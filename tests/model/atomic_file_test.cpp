#include "atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace roz {
namespace {

namespace fs = std::filesystem;

TEST(AtomicFile, KeepsThePermissionsOfTheReplacedFile) {
    const fs::path folder = fs::temp_directory_path() / ("roz-atomic-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "f.txt").string();
    ASSERT_TRUE(WriteFileAtomically(path, "one"));
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomically(path, "two"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    std::string content;
    ASSERT_TRUE(ReadWholeFile(path, content));
    EXPECT_EQ(content, "two");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace roz
