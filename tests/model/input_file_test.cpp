#include "input_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "file_result.h"

namespace roz {
namespace {

class InputFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A folder of each test's own: CTest runs the cases of this suite
        // side by side, each in a process of its own.
        folder_ = ::testing::TempDir() + "input-file-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                  std::to_string(::getpid());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Path(const char* name) const { return (folder_ / name).string(); }
    std::string Make(const char* name, const std::string& content) const {
        std::ofstream(Path(name), std::ios::binary) << content;
        return Path(name);
    }
    // Runs `body` with standard input replaced by the read end of a pipe
    // holding `content`.
    template <typename Body>
    void WithPipedStdin(const std::string& content, Body body) {
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ASSERT_EQ(::write(ends[1], content.data(), content.size()), ssize_t(content.size()));
        ::close(ends[1]);
        const int saved = ::dup(STDIN_FILENO);
        ::dup2(ends[0], STDIN_FILENO);
        ::close(ends[0]);
        body();
        ::dup2(saved, STDIN_FILENO);
        ::close(saved);
    }

    std::filesystem::path folder_;
};

TEST_F(InputFileTest, ReadsARegularFileAndKnowsItsSize) {
    const std::string path = Make("table.csv", "a,b\n1,2\n");
    InputFile input(path);
    ASSERT_TRUE(input.IsOpen());
    EXPECT_FALSE(input.IsStandardInput());
    EXPECT_EQ(input.Size(), 8u);
    char buffer[16];
    EXPECT_EQ(input.Read(buffer, sizeof buffer), 8);
    EXPECT_EQ(input.Read(buffer, sizeof buffer), 0);
}

TEST_F(InputFileTest, RefusesFifosDevicesAndFoldersAtOnce) {
    const std::string fifo = Path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Nobody writes to the FIFO: the open must not wait for a writer.
    for (const std::string& path : {fifo, std::string("/dev/zero"), folder_.string()}) {
        InputFile input(path);
        EXPECT_FALSE(input.IsOpen()) << path;
        EXPECT_EQ(input.Status(), FileReadStatus::NotRegularFile) << path;
        EXPECT_TRUE(IsSpecialFile(path) || path == folder_.string()) << path;
    }
    InputFile missing(Path("missing.csv"));
    EXPECT_EQ(missing.Status(), FileReadStatus::CannotOpen);
    EXPECT_EQ(InputProblem(missing.Status(), missing.Error()), SystemReason(ENOENT));
    EXPECT_FALSE(IsSpecialFile(Path("missing.csv")));
    EXPECT_FALSE(IsSpecialFile(Make("plain", "x")));
}

TEST_F(InputFileTest, DashAndDevStdinAreStandardInputWhateverItIs) {
    for (const char* name : {"-", "/dev/stdin"}) {
        WithPipedStdin("piped,table\n", [&] {
            EXPECT_TRUE(IsStandardStream(name, STDIN_FILENO)) << name;
            std::string content;
            int error = 0;
            EXPECT_EQ(ReadInput(name, 1000, content, error), FileReadStatus::Ok) << name;
            EXPECT_EQ(content, "piped,table\n") << name;
        });
    }
    // From a pipe the size is only known at its end: the ceiling still holds.
    WithPipedStdin(std::string(5000, 'x'), [&] {
        std::string content;
        int error = 0;
        EXPECT_EQ(ReadInput("-", 4999, content, error), FileReadStatus::TooLarge);
        EXPECT_TRUE(content.empty());
    });
}

TEST_F(InputFileTest, ARegularFileOnTheDescriptorIsStillAFileOfItsOwn) {
    // "cmd < file": /dev/stdin is then that file, read by the ordinary rules.
    const std::string path = Make("redirected.csv", "x");
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(IsStandardStream(path, fd));
    EXPECT_TRUE(IsStandardStream("-", fd));
    ::close(fd);
}

TEST_F(InputFileTest, ReadInputRefusesAFileLargerThanTheCeilingFromItsSize) {
    const std::string path = Make("large.csv", std::string(100, 'x'));
    std::string content;
    int error = 0;
    EXPECT_EQ(ReadInput(path, 99, content, error), FileReadStatus::TooLarge);
    EXPECT_TRUE(content.empty());
    EXPECT_EQ(ReadInput(path, 100, content, error), FileReadStatus::Ok);
    EXPECT_EQ(content.size(), 100u);
}

}  // namespace
}  // namespace roz
