#include "bounded_read.h"

#include <algorithm>
#include <new>

#include "input_file.h"

namespace roz {

namespace {

FileReadStatus ReadInto(const std::string& path, std::size_t maxBytes, std::string& content,
                        const FirstLineCheck& firstLine) {
    // The check every reader shares: a regular file, opened without waiting
    // on a FIFO. Here "-" is a file of that name, not standard input.
    InputFile file(path, StandardInputName::NotTaken);
    if (!file.IsOpen())
        return file.Status();
    if (file.Size() > maxBytes)
        return FileReadStatus::TooLarge;

    // The size is only a hint (files under /proc report 0, others grow); the
    // loop reads until the end of the file or until the ceiling is passed.
    // The room is reserved from the size, one byte more for the read that
    // finds the end, and the reads stay within it: only a file that grows
    // while it is read makes the buffer grow, so the peak is the file's size.
    content.reserve(static_cast<std::size_t>(file.Size()) + 1);
    bool firstLineChecked = !firstLine;
    for (;;) {
        const std::size_t have = content.size();
        if (have > maxBytes)
            return FileReadStatus::TooLarge;
        std::size_t want = std::min(kReadChunkBytes, maxBytes + 1 - have);
        if (have < content.capacity())
            want = std::min(want, content.capacity() - have);
        content.resize(have + want);
        const long long got = file.Read(content.data() + have, want);
        if (got < 0) {
            content.resize(have);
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
