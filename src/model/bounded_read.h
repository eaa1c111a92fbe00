#pragma once
// Reading a file whole, with a ceiling on its size and without ever waiting on
// something that is not a plain file.
//
// The file is opened without blocking (a FIFO with no writer would otherwise
// hang the open for ever), then refused unless it is a regular file: FIFOs,
// devices such as /dev/zero, directories and sockets never get read. A file
// larger than the ceiling is refused from its size before anything is read,
// and the read itself stops as soon as the ceiling is passed (a file may grow
// while it is read). The bytes arrive through a buffer of kReadChunkBytes.

#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace roz {

enum class FileReadStatus {
    Ok,
    CannotOpen,      // missing, no permission, a socket
    NotRegularFile,  // FIFO, device, directory
    TooLarge,        // beyond the ceiling
    Refused,         // the first line did not pass the caller's check
    ReadError,       // an I/O error while reading
    OutOfMemory,
};

inline constexpr std::size_t kReadChunkBytes = 64 * 1024;

// Checks the start of a file as soon as it is read: the first line without
// its line end, or the first kReadChunkBytes bytes when no line end comes
// within them. Returning false stops the read.
using FirstLineCheck = std::function<bool(std::string_view)>;

// Reads the whole of a regular file of at most maxBytes bytes into content.
// On any failure content is empty.
FileReadStatus ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& content,
                               const FirstLineCheck& firstLine = {});

// Reads a whole regular file of any size; false when it cannot be opened,
// is not a regular file, or cannot be read.
bool ReadWholeFile(const std::string& path, std::string& content);

}  // namespace roz
