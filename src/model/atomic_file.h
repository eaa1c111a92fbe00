#pragma once
// Replaces a file without ever destroying the old one: the content goes to a
// temporary file in the same folder, is flushed and synced, and is then
// renamed over the target. On any failure the temporary is removed and the
// target is left as it was.

#include <functional>
#include <string>
#include <string_view>

#include "bounded_read.h"  // ReadWholeFile, which used to live here

namespace roz {

// Lets tests inject failures into the low-level calls.
struct FileWriteHooks {
    // Replaces ::write; returns the number of bytes written or -1.
    std::function<long(int fd, const char* data, unsigned long size)> write;
    // Replaces ::fsync; returns 0 or -1.
    std::function<int(int fd)> fsync;
};

bool WriteFileAtomically(const std::string& path, std::string_view content,
                         const FileWriteHooks* hooks = nullptr);

}  // namespace roz
