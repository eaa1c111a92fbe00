#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

namespace roz {

namespace {

long DoWrite(const FileWriteHooks* hooks, int fd, const char* data, unsigned long size) {
    if (hooks != nullptr && hooks->write)
        return hooks->write(fd, data, size);
    return static_cast<long>(::write(fd, data, size));
}

int DoFsync(const FileWriteHooks* hooks, int fd) {
    if (hooks != nullptr && hooks->fsync)
        return hooks->fsync(fd);
    return ::fsync(fd);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view content, const FileWriteHooks* hooks) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (target.filename().empty())
        return false;
    fs::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";

    std::string hidden(".");
    hidden += target.filename().string();
    hidden += ".XXXXXX";
    std::string pattern = (folder / hidden).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return false;
    const std::string temporary = pattern;

    // Keep the permissions of the file being replaced; a new file gets the
    // usual permissions of the user's umask.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        ::fchmod(fd, existing.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }

    bool ok = true;
    std::size_t done = 0;
    while (ok && done < content.size()) {
        const long written = DoWrite(hooks, fd, content.data() + done, content.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            ok = false;
        else
            done += static_cast<std::size_t>(written);
    }
    if (ok && DoFsync(hooks, fd) != 0)
        ok = false;
    if (::close(fd) != 0)
        ok = false;
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0)
        ok = false;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace roz
