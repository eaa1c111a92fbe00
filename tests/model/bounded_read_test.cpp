#include "bounded_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace roz {
namespace {

namespace fs = std::filesystem;

class BoundedRead : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("roz-bounded-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    fs::path folder_;
};

TEST_F(BoundedRead, ReadsRegularFilesUpToTheCeiling) {
    std::string content;
    const std::string path = Write("hundred", std::string(100, 'x'));
    EXPECT_EQ(ReadRegularFile(path, 100, content), FileReadStatus::Ok);
    EXPECT_EQ(content, std::string(100, 'x'));
    EXPECT_EQ(ReadRegularFile(path, 99, content), FileReadStatus::TooLarge);
    EXPECT_TRUE(content.empty());

    // Larger than one buffer.
    const std::string big(5 * kReadChunkBytes + 17, 'b');
    EXPECT_EQ(ReadRegularFile(Write("big", big), big.size(), content), FileReadStatus::Ok);
    EXPECT_EQ(content, big);

    // Files under /proc say they are empty; the read goes by what comes.
    EXPECT_EQ(ReadRegularFile("/proc/self/status", 1 << 20, content), FileReadStatus::Ok);
    EXPECT_NE(content.find("Name:"), std::string::npos);
}

// The buffer is reserved from the file's size and the reads stay within it:
// no last read doubles it, so a file takes its own size in memory.
TEST_F(BoundedRead, TheBufferIsTheFilesSize) {
    for (const std::size_t size : {std::size_t(1) << 20, (std::size_t(1) << 20) + 777, kReadChunkBytes - 1}) {
        std::string content;
        const std::string text(size, 'r');
        ASSERT_EQ(ReadRegularFile(Write("sized", text), 1u << 30, content), FileReadStatus::Ok);
        EXPECT_EQ(content, text);
        EXPECT_LE(content.capacity(), size + 16) << size << " bytes";
    }
}

TEST_F(BoundedRead, RefusesWhatIsNoRegularFile) {
    const std::string fifo = (folder_ / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        FileReadStatus status;
    } cases[] = {
        {fifo, FileReadStatus::NotRegularFile},  // returns at once, no writer needed
        {folder_.string(), FileReadStatus::NotRegularFile},
        {"/dev/zero", FileReadStatus::NotRegularFile},
        {"/dev/null", FileReadStatus::NotRegularFile},
        {(folder_ / "missing").string(), FileReadStatus::CannotOpen},
    };
    for (const auto& c : cases) {
        std::string content = "old";
        EXPECT_EQ(ReadRegularFile(c.path, 1 << 20, content), c.status) << c.path;
        EXPECT_TRUE(content.empty()) << c.path;
        EXPECT_FALSE(ReadWholeFile(c.path, content)) << c.path;
    }
}

TEST_F(BoundedRead, ChecksTheFirstLineBeforeReadingOn) {
    std::string seen;
    const FirstLineCheck wantsRoz = [&](std::string_view line) {
        seen = std::string(line);
        return line.find("ROZ") != std::string_view::npos;
    };
    std::string content;
    EXPECT_EQ(ReadRegularFile(Write("good", "ROZ 2.0\r\nrest\r\n"), 1 << 20, content, wantsRoz),
              FileReadStatus::Ok);
    EXPECT_EQ(seen, "ROZ 2.0");
    EXPECT_EQ(content, "ROZ 2.0\r\nrest\r\n");

    EXPECT_EQ(ReadRegularFile(Write("one-line", "ROZ"), 1 << 20, content, wantsRoz), FileReadStatus::Ok);
    EXPECT_EQ(seen, "ROZ");

    // A file of another kind is refused on its first line.
    const std::string other = "other\n" + std::string(8 * kReadChunkBytes, 'z');
    EXPECT_EQ(ReadRegularFile(Write("other", other), 1 << 30, content, wantsRoz), FileReadStatus::Refused);
    EXPECT_EQ(seen, "other");
    EXPECT_TRUE(content.empty());

    // A first line longer than a buffer is checked on its first buffer.
    const std::string longLine(3 * kReadChunkBytes, 'L');
    EXPECT_EQ(ReadRegularFile(Write("long", longLine + "\nROZ"), 1 << 30, content, wantsRoz),
              FileReadStatus::Refused);
    EXPECT_EQ(seen, std::string(kReadChunkBytes, 'L'));
}

}  // namespace
}  // namespace roz
