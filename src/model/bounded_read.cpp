#include "bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace roz {

namespace {

// Closes the descriptor on every path.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

FileReadStatus ReadInto(const std::string& path, std::size_t maxBytes, std::string& content,
                        const FirstLineCheck& firstLine) {
    // O_NONBLOCK: opening a FIFO for reading returns at once instead of
    // waiting for a writer; the type check below then refuses it.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return FileReadStatus::CannotOpen;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return FileReadStatus::CannotOpen;
    if (!S_ISREG(info.st_mode))
        return FileReadStatus::NotRegularFile;
    // Reads of a regular file are ordinary blocking reads from here on (with
    // the flag kept, a file under mandatory locking could answer EAGAIN).
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return FileReadStatus::CannotOpen;
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > maxBytes)
        return FileReadStatus::TooLarge;

    // The size is only a hint (files under /proc report 0, others grow); the
    // loop reads until the end of the file or until the ceiling is passed.
    // The room is reserved from the size, one byte more for the read that
    // finds the end, and the reads stay within it: only a file that grows
    // while it is read makes the buffer grow, so the peak is the file's size.
    content.reserve(static_cast<std::size_t>(info.st_size) + 1);
    bool firstLineChecked = !firstLine;
    for (;;) {
        const std::size_t have = content.size();
        if (have > maxBytes)
            return FileReadStatus::TooLarge;
        std::size_t want = std::min(kReadChunkBytes, maxBytes + 1 - have);
        if (have < content.capacity())
            want = std::min(want, content.capacity() - have);
        content.resize(have + want);
        const ssize_t got = ::read(file.get(), content.data() + have, want);
        if (got < 0) {
            content.resize(have);
            if (errno == EINTR)
                continue;
            return FileReadStatus::ReadError;
        }
        content.resize(have + static_cast<std::size_t>(got));
        if (got == 0)
            break;
        if (!firstLineChecked) {
            // Only the new bytes are searched, so a long first line costs
            // one pass.
            const std::size_t end = content.find('\n', have);
            if (end != std::string::npos || content.size() >= kReadChunkBytes) {
                const std::size_t length = std::min(end, kReadChunkBytes);
                std::string_view line(content.data(), std::min(length, content.size()));
                if (!line.empty() && line.back() == '\r')
                    line.remove_suffix(1);
                if (!firstLine(line))
                    return FileReadStatus::Refused;
                firstLineChecked = true;
            }
        }
    }
    if (!firstLineChecked) {
        std::string_view line(content);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!firstLine(line))
            return FileReadStatus::Refused;
    }
    return FileReadStatus::Ok;
}

}  // namespace

FileReadStatus ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& content,
                               const FirstLineCheck& firstLine) {
    content.clear();
    FileReadStatus status = FileReadStatus::Ok;
    try {
        status = ReadInto(path, maxBytes, content, firstLine);
    } catch (const std::bad_alloc&) {
        status = FileReadStatus::OutOfMemory;
    }
    if (status != FileReadStatus::Ok) {
        content.clear();
        content.shrink_to_fit();
    }
    return status;
}

bool ReadWholeFile(const std::string& path, std::string& content) {
    return ReadRegularFile(path, std::numeric_limits<std::size_t>::max() - 1, content) == FileReadStatus::Ok;
}

}  // namespace roz
