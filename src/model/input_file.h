#pragma once
// Opening a file that a command reads, the one way every reader does it: "-"
// (or a path that leads to the descriptor itself, such as /dev/stdin) stands
// for standard input, and anything else must be a regular file. A FIFO,
// device, folder or socket is refused at once, before a byte is read: the open
// does not wait for a writer, so a FIFO nobody writes to cannot hang the
// command. Standard input is read as it comes, whatever it is (a pipe, a
// terminal), because the user asked for it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bounded_read.h"

namespace roz {

// The name that stands for standard input (reading) or standard output
// (writing), as csvkit and GDAL take it.
inline constexpr std::string_view kStandardStreamName = "-";

// Whether `path` is "-" or leads to the very file that descriptor `fd` has
// open when that is no regular file (/dev/stdin, /dev/fd/1, /proc/self/fd/1
// on a pipe or a terminal): reading or writing it is reading or writing the
// stream itself.
bool IsStandardStream(const std::string& path, int fd);

// Whether `path` leads to something other than a regular file, a folder or
// nothing at all: a FIFO, a device or a socket (links followed).
bool IsSpecialFile(const std::string& path);

// Whether "-" names standard input (the tables and paths files of roz-cli)
// or a file of that name (a scenario, the settings).
enum class StandardInputName { Taken, NotTaken };

class InputFile {
  public:
    explicit InputFile(const std::string& path, StandardInputName dash = StandardInputName::Taken);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Ok once open; CannotOpen (see Error()) or NotRegularFile otherwise.
    FileReadStatus Status() const { return status_; }
    bool IsOpen() const { return status_ == FileReadStatus::Ok; }
    bool IsStandardInput() const { return standardInput_; }
    // The errno of the last failure (opening or reading), 0 if none.
    int Error() const { return error_; }
    // The size of a regular file when it was opened; 0 for standard input.
    std::uint64_t Size() const { return size_; }
    // Reads at most `size` bytes: their count, 0 at the end, −1 on an error
    // (Error() then says which). Interrupted reads are repeated.
    long long Read(char* data, std::size_t size);

  private:
    int fd_ = -1;
    bool standardInput_ = false;
    FileReadStatus status_ = FileReadStatus::CannotOpen;
    int error_ = 0;
    std::uint64_t size_ = 0;
};

// Why an input could not be opened or read, for a message after its name:
// the system's reason, or "not a regular file (a FIFO, a device or a
// folder)".
std::string InputProblem(FileReadStatus status, int error);

// Reads the whole input of at most maxBytes bytes (standard input to its
// end); on failure content is empty and `error` holds the errno, if any.
FileReadStatus ReadInput(const std::string& path, std::size_t maxBytes, std::string& content, int& error);

}  // namespace roz
