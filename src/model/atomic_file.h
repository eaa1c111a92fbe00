#pragma once
// Writing a file so that it is always either the old or the new version.
//
// A regular file (existing or new) is written into a temporary in its own
// folder, synced, and then renamed over the target. Where the file system
// allows it the temporary has no name at all (O_TMPFILE) until it is
// complete; elsewhere it is a hidden file ".name.XXXXXX" that a failed save
// removes. What a killed save can leave: nothing, or the old file, or the new
// one complete under its own name; replacing an existing file, also a
// complete hidden copy ".name.XXXXXX" of the new version when the kill falls
// in the instant between giving the temporary its name and the rename, and,
// without unnamed temporaries, a partial hidden copy.
//
// - A symbolic link is followed: the temporary goes beside the real file,
//   which is replaced, and the link stays a link.
// - An existing file the user may not write to is refused, even where the
//   folder would allow replacing it.
// - A writable file in a folder the user cannot write to (or that cannot be
//   renamed over, such as a file in another user's sticky folder or a
//   mount point) can only be rewritten in place. That is not atomic (a
//   killed rewrite leaves a damaged file), so it happens only when the
//   caller allows it; otherwise the write fails with FileError::InPlaceOnly
//   and the file is untouched. The room is reserved first, so that a full
//   disk usually fails before the old content is touched.
// - A target that is not a regular file (a FIFO, a character device such as
//   /dev/null, /dev/stdout) is written to directly and never replaced. A
//   FIFO without a reader fails at once instead of waiting for one.
// - The replacement keeps the old file's permissions and, where the process
//   may change owners (root), its owner and group.

#include <functional>
#include <string>
#include <string_view>

#include "bounded_read.h"  // ReadWholeFile, which used to live here
#include "file_result.h"

namespace roz {

// Lets tests inject failures into the low-level calls.
struct FileWriteHooks {
    // Replaces ::write; returns the number of bytes written or -1 with errno
    // set.
    std::function<long(int fd, const char* data, unsigned long size)> Write;
    // Replaces ::fsync; returns 0 or -1 with errno set.
    std::function<int(int fd)> Fsync;
    // False behaves as on a file system that refuses unnamed temporaries.
    bool UnnamedTemporaries = true;
};

// Whether a file that can only be rewritten in place may be.
enum class InPlaceRewrite { Refuse, Allow };

// Writes content to path as described above. On failure the result is
// FileError::WriteFailed with the system's reason, or FileError::InPlaceOnly
// when only an in-place rewrite was left and it was refused. The rewrite in
// place is refused unless the caller asks for it (after asking the user).
FileResult WriteFileAtomically(const std::string& path, std::string_view content,
                               const FileWriteHooks* hooks = nullptr,
                               InPlaceRewrite inPlace = InPlaceRewrite::Refuse);

}  // namespace roz
