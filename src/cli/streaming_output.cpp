/*
 * Writes text directly to a file descriptor and keeps the first failure in failure_. The
 * constructor leaves its own failure there too; Write then only empties its argument, and Close
 * hands the failure back. Call Close to learn the outcome, because the destructor closes a file
 * still open without reporting an error.
 */
#include "streaming_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "cli_output_file.h"

namespace roz::cli {

StreamingOutput::StreamingOutput(const std::string& path) {
    if (IsStandardOutput(path)) {
        // Sends out what stdio still holds, so that it comes before the direct writes to the
        // descriptor.
        std::fflush(stdout);
        fd_ = STDOUT_FILENO;
        standardOutput_ = true;
        return;
    }
    if (auto refused = RefusedOutputTarget(path)) {
        failure_ = *refused;
        return;
    }
    // O_NONBLOCK for the open only: a FIFO made in the instant since the
    // check must not hang it.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd_ < 0) {
        failure_ = FileResult::Failure(FileError::WriteFailed, SystemReason(errno));
        return;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
}

StreamingOutput::~StreamingOutput() {
    if (fd_ >= 0 && !standardOutput_)
        ::close(fd_);
}

void StreamingOutput::Write(std::string& text) {
    std::size_t done = 0;
    while (fd_ >= 0 && failure_.Ok && done < text.size()) {
        // May take only part of the text; the loop goes on from there.
        const ssize_t written = ::write(fd_, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            failure_ = FileResult::Failure(FileError::WriteFailed, SystemReason(errno));
            break;
        }
        done += std::size_t(written);
    }
    text.clear();
}

FileResult StreamingOutput::Close() {
    if (fd_ >= 0 && !standardOutput_) {
        if (::close(fd_) != 0 && failure_.Ok)
            failure_ = FileResult::Failure(FileError::WriteFailed, SystemReason(errno ? errno : EIO));
    }
    // Keeps the destructor from closing the descriptor again.
    fd_ = -1;
    return failure_;
}

}  // namespace roz::cli
