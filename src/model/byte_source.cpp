/*
 * Hands out bytes piece by piece from memory or from a regular file, with a Read that returns 0 at
 * the end. For a file, Open must succeed first, and 0 can also mean a failed read, which error_
 * records.
 */
#include "byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace roz {

std::size_t MemoryBytes::Read(char* buffer, std::size_t size) {
    // position_ never passes the size, so the subtraction cannot wrap: with 10 bytes, position 8
    // and a request for 4, count is 2.
    const std::size_t count = std::min(size, bytes_.size() - position_);
    if (count > 0)
        std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    return count;
}

FileBytes::~FileBytes() {
    if (fd_ >= 0)
        ::close(fd_);
}

FileReadStatus FileBytes::Open(const std::string& path) {
    // O_NONBLOCK: a FIFO without a writer opens at once, and is refused below.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0)
        return FileReadStatus::CannotOpen;
    struct stat info {};
    // On this and the later failures fd_ stays open until the destructor closes it.
    if (::fstat(fd_, &info) != 0)
        return FileReadStatus::CannotOpen;
    if (!S_ISREG(info.st_mode))
        return FileReadStatus::NotRegularFile;
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return FileReadStatus::CannotOpen;
    size_ = info.st_size > 0 ? std::uint64_t(info.st_size) : 0;
    return FileReadStatus::Ok;
}

std::size_t FileBytes::Read(char* buffer, std::size_t size) {
    if (fd_ < 0 || error_ != 0)
        return 0;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, size);
        if (got >= 0)
            return std::size_t(got);
        // An interrupted read is retried; any other error sticks, so later calls to Read and
        // Rewind fail without touching the descriptor.
        if (errno != EINTR) {
            error_ = errno;
            return 0;
        }
    }
}

bool FileBytes::Rewind() {
    return fd_ >= 0 && error_ == 0 && ::lseek(fd_, 0, SEEK_SET) == 0;
}

}  // namespace roz
