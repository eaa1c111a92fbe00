/*
 * Opens and reads input either from a regular file or from the process's standard input. The
 * constructor settles which of the two applies and records a status; reading works only when that
 * status is Ok, and the destructor closes what the constructor opened. ReadInput builds on this to
 * load a whole input under a byte ceiling: regular files go to ReadRegularFile, while a stream is
 * read here chunk by chunk. Failures travel as a status plus an errno, which InputProblem turns
 * into words.
 */
#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "file_result.h"

namespace roz {

bool IsStandardStream(const std::string& path, int fd) {
    if (path == kStandardStreamName)
        return true;
    struct stat named {
    }, open{};
    // If either call fails, the two cannot be compared, and the path is treated as an ordinary
    // name.
    if (::stat(path.c_str(), &named) != 0 || ::fstat(fd, &open) != 0)
        return false;
    // A regular file the shell opened for the stream is still a file of its
    // own name: the ordinary rules (atomic writing) apply to it.
    return !S_ISREG(named.st_mode) && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

bool IsSpecialFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    return !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

InputFile::InputFile(const std::string& path, StandardInputName dash) {
    if (dash == StandardInputName::Taken && IsStandardStream(path, STDIN_FILENO)) {
        fd_ = STDIN_FILENO;
        standardInput_ = true;
        status_ = FileReadStatus::Ok;
        return;
    }
    // O_NONBLOCK: opening a FIFO returns at once instead of waiting for a
    // writer; the type check then refuses it.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // status_ still holds its initial CannotOpen here, so the early returns with an errno need not
    // set it.
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    struct stat info {};
    // The type is asked of the open descriptor, not the path, so the answer holds for the very
    // file that will be read even if the name is replaced meanwhile.
    if (::fstat(fd_, &info) != 0) {
        error_ = errno;
        return;
    }
    // fd_ stays open on this return; the destructor closes it.
    if (!S_ISREG(info.st_mode)) {
        status_ = FileReadStatus::NotRegularFile;
        return;
    }
    // Ordinary blocking reads from here on.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        error_ = errno;
        return;
    }
    size_ = info.st_size > 0 ? std::uint64_t(info.st_size) : 0;
    status_ = FileReadStatus::Ok;
}

InputFile::~InputFile() {
    // Descriptor 0 belongs to the process and must stay open for later use.
    if (fd_ >= 0 && !standardInput_)
        ::close(fd_);
}

long long InputFile::Read(char* data, std::size_t size) {
    if (!IsOpen())
        return -1;
    for (;;) {
        const ssize_t got = ::read(fd_, data, size);
        if (got >= 0)
            return got;
        if (errno != EINTR) {
            error_ = errno;
            return -1;
        }
    }
}

std::string InputProblem(FileReadStatus status, int error) {
    switch (status) {
        case FileReadStatus::NotRegularFile:
            return "not a regular file (a FIFO, a device or a folder)";
        case FileReadStatus::TooLarge:
            return "larger than a file of its kind can be";
        case FileReadStatus::OutOfMemory:
            return SystemReason(ENOMEM);
        case FileReadStatus::Ok:
        case FileReadStatus::CannotOpen:
        case FileReadStatus::Refused:
        case FileReadStatus::ReadError:
            break;
    }
    // A failure that left no errno is reported as an input/output error, so the message is never
    // without a reason.
    return error != 0 ? SystemReason(error) : SystemReason(EIO);
}

FileReadStatus ReadInput(const std::string& path, std::size_t maxBytes, std::string& content, int& error) {
    if (!IsStandardStream(path, STDIN_FILENO)) {
        // Cleared first so that a failure without a system error does not report a stale errno.
        errno = 0;
        const FileReadStatus status = ReadRegularFile(path, maxBytes, content);
        error = status == FileReadStatus::Ok ? 0 : errno;
        return status;
    }
    // Standard input has no size to go by: it is read to its end, and
    // refused as soon as it passes the ceiling.
    content.clear();
    error = 0;
    InputFile input(path);
    FileReadStatus status = FileReadStatus::Ok;
    try {
        while (status == FileReadStatus::Ok) {
            const std::size_t have = content.size();
            if (have > maxBytes) {
                status = FileReadStatus::TooLarge;
                break;
            }
            // Asks for one byte past the ceiling to tell a full input from an oversized one: with
            // maxBytes 10 and 8 bytes held, want is at most 3; 2 bytes and then the end is
            // accepted, while 3 make 11 and give TooLarge.
            const std::size_t want = std::min(kReadChunkBytes, maxBytes + 1 - have);
            content.resize(have + want);
            const long long got = input.Read(content.data() + have, want);
            if (got < 0) {
                error = input.Error();
                status = FileReadStatus::ReadError;
                break;
            }
            // Trims to the bytes that arrived, since the next round takes content.size() as its
            // count.
            content.resize(have + std::size_t(got));
            if (got == 0)
                break;
        }
    } catch (const std::bad_alloc&) {
        status = FileReadStatus::OutOfMemory;
    }
    if (status != FileReadStatus::Ok) {
        content.clear();
        content.shrink_to_fit();
    }
    return status;
}

}  // namespace roz
