#include "atomic_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <string>

namespace roz {

namespace {

long DoWrite(const FileWriteHooks* hooks, int fd, const char* data, unsigned long size) {
    if (hooks != nullptr && hooks->Write)
        return hooks->Write(fd, data, size);
    return static_cast<long>(::write(fd, data, size));
}

int DoFsync(const FileWriteHooks* hooks, int fd) {
    if (hooks != nullptr && hooks->Fsync)
        return hooks->Fsync(fd);
    return ::fsync(fd);
}

FileResult Failed(int errorNumber) {
    return FileResult::Failure(FileError::WriteFailed, SystemReason(errorNumber));
}

// Closes a descriptor on every path out of a function.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    void Reset(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Closes now; returns 0 or the errno of close.
    int Close() {
        const int fd = fd_;
        fd_ = -1;
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

  private:
    int fd_;
};

// Writes all of content from the descriptor's offset. Returns 0 or the
// errno of the failure; a write that makes no progress counts as a full disk.
int WriteAll(const FileWriteHooks* hooks, int fd, std::string_view content) {
    std::size_t done = 0;
    while (done < content.size()) {
        errno = 0;
        const long written = DoWrite(hooks, fd, content.data() + done, content.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno != 0 ? errno : EIO;
        }
        if (written == 0)
            return ENOSPC;
        done += static_cast<std::size_t>(written);
    }
    return 0;
}

int Sync(const FileWriteHooks* hooks, int fd) {
    errno = 0;
    if (DoFsync(hooks, fd) == 0)
        return 0;
    return errno != 0 ? errno : EIO;
}

// Makes a rename or link in the folder durable.
void SyncFolder(const std::string& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Where a path leads once symbolic links in its last part are followed.
struct Target {
    enum class Kind {
        Missing,  // nothing there yet: created in `folder`
        Regular,  // a regular file: replaced (or rewritten in place)
        Special,  // a FIFO, device, or a descriptor under /proc: written directly
    };
    Kind kind = Kind::Missing;
    std::string path;    // the real file (Missing, Regular) or what to open (Special)
    std::string folder;  // the real folder of path (Missing, Regular)
    std::string name;    // the file's name in folder
    struct stat info {};
};

// Returns 0 or the errno that makes the path unwritable.
int ResolveTarget(const std::string& path, Target& target) {
    namespace fs = std::filesystem;
    if (path.empty())
        return ENOENT;
    std::string current = path;
    for (int hops = 0;; ++hops) {
        if (hops > 40)
            return ELOOP;
        const fs::path p(current);
        const std::string name = p.filename().string();
        if (name.empty() || name == "." || name == "..")
            return EISDIR;
        const std::string parent = p.has_parent_path() ? p.parent_path().string() : std::string(".");
        char* real = ::realpath(parent.c_str(), nullptr);
        if (real == nullptr)
            return errno;
        std::string folder = real;
        std::free(real);
        // /dev/stdout, /dev/fd/N and /proc/self/fd/N name open descriptors
        // (a pipe, a terminal, or a file the shell opened); their links do
        // not lead to a path that could be replaced, so they are written
        // directly.
        if (folder == "/proc" || StartsWith(folder, "/proc/")) {
            if (::stat(path.c_str(), &target.info) != 0)
                return errno;
            if (S_ISDIR(target.info.st_mode))
                return EISDIR;
            target.kind = Target::Kind::Special;
            target.path = path;
            return 0;
        }
        std::string full = folder == "/" ? "/" + name : folder + "/" + name;
        struct stat info {};
        if (::lstat(full.c_str(), &info) != 0) {
            if (errno != ENOENT)
                return errno;
            target.kind = Target::Kind::Missing;
        } else if (S_ISLNK(info.st_mode)) {
            std::string link(PATH_MAX, '\0');
            const ssize_t length = ::readlink(full.c_str(), link.data(), link.size());
            if (length < 0)
                return errno;
            if (static_cast<std::size_t>(length) >= link.size())
                return ENAMETOOLONG;
            link.resize(static_cast<std::size_t>(length));
            current = !link.empty() && link[0] == '/' ? link : folder + "/" + link;
            continue;
        } else if (S_ISDIR(info.st_mode)) {
            return EISDIR;
        } else {
            target.kind = S_ISREG(info.st_mode) ? Target::Kind::Regular : Target::Kind::Special;
            target.info = info;
        }
        target.path = std::move(full);
        target.folder = std::move(folder);
        target.name = name;
        return 0;
    }
}

// Writes to a target that must not be replaced: a FIFO, a device or an
// open descriptor. A FIFO without a reader fails with ENXIO instead of
// blocking; a reader that goes away fails the write with EPIPE instead of
// ending the program with SIGPIPE.
FileResult WriteDirectly(const Target& target, std::string_view content, const FileWriteHooks* hooks) {
    const bool regular = S_ISREG(target.info.st_mode);
    FileDescriptor fd(
        ::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (regular ? O_TRUNC : 0)));
    if (fd.get() < 0)
        return Failed(errno);
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);

    sigset_t pipeSignal, previous, pending;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    sigpending(&pending);
    const bool wasPending = sigismember(&pending, SIGPIPE) == 1;
    int error = WriteAll(hooks, fd.get(), content);
    if (error == EPIPE && !wasPending) {
        // Take the SIGPIPE this write raised before the mask is restored.
        const timespec noWait{};
        sigtimedwait(&pipeSignal, nullptr, &noWait);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);

    if (error == 0 && regular)
        error = Sync(hooks, fd.get());
    const int closeError = fd.Close();
    if (error == 0)
        error = closeError;
    return error == 0 ? FileResult::Success() : Failed(error);
}

// Rewrites a regular file in place: for a file the user may write to in a
// folder where it cannot be replaced. Not atomic, but the room for the new
// content is reserved before the old content is touched.
FileResult WriteInPlace(const Target& target, std::string_view content, const FileWriteHooks* hooks) {
    FileDescriptor fd(::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return Failed(errno);
    if (!content.empty() &&
        ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(content.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return Failed(errno);
    int error = WriteAll(hooks, fd.get(), content);
    if (error == 0 && ::ftruncate(fd.get(), static_cast<off_t>(content.size())) != 0)
        error = errno;
    if (error == 0)
        error = Sync(hooks, fd.get());
    const int closeError = fd.Close();
    if (error == 0)
        error = closeError;
    return error == 0 ? FileResult::Success() : Failed(error);
}

// A fresh hidden name beside the target: ".name.XXXXXX".
std::string HiddenName(const Target& target) {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random([] {
        std::random_device device;
        return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^
               static_cast<std::uint64_t>(::getpid());
    }());
    std::string name = target.folder + "/." + target.name + ".";
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
    for (int i = 0; i < 6; ++i)
        name += kLetters[pick(random)];
    return name;
}

// Gives the new file the old one's owner and group where the process may
// (root; an ordinary user may still keep a group of theirs), then its
// permissions: after the owner, because a change of owner clears the
// set-user-ID and set-group-ID bits.
void TakeOverOwnerAndMode(int fd, const struct stat* existing) {
    if (existing == nullptr)
        return;
    struct stat now {};
    if (::fstat(fd, &now) == 0 && (now.st_uid != existing->st_uid || now.st_gid != existing->st_gid)) {
        if (::fchown(fd, existing->st_uid, existing->st_gid) != 0 && now.st_gid != existing->st_gid) {
            const int ignored = ::fchown(fd, static_cast<uid_t>(-1), existing->st_gid);
            static_cast<void>(ignored);
        }
    }
    ::fchmod(fd, existing->st_mode & 07777);
}

// Gives an unnamed temporary the name `name`. Returns 0 or an errno.
int LinkUnnamed(int fd, const std::string& name) {
    char proc[32] = "/proc/self/fd/";
    const std::size_t used = std::char_traits<char>::length(proc);
    const auto end = std::to_chars(proc + used, proc + sizeof proc - 1, fd).ptr;
    *end = '\0';
    if (::linkat(AT_FDCWD, proc, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    const int error = errno;
    if (error == EEXIST)
        return error;
    // Without /proc: privileged processes can link the descriptor itself.
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    return errno == EEXIST ? EEXIST : error;
}

// Outcome of one attempt at replacing through a temporary.
struct Attempt {
    FileResult Result;
    bool RetryNamed = false;  // the unnamed temporary could not be linked in
    bool TryInPlace = false;  // the folder does not allow the rename
};

int RenameOver(const std::string& temporary, const Target& target) {
    if (std::rename(temporary.c_str(), target.path.c_str()) == 0)
        return 0;
    const int error = errno;
    ::unlink(temporary.c_str());
    return error;
}

bool RenameRefused(int error) {
    return error == EPERM || error == EACCES || error == EBUSY;
}

Attempt Replace(const Target& target, std::string_view content, const FileWriteHooks* hooks, bool unnamed) {
    const struct stat* existing = target.kind == Target::Kind::Regular ? &target.info : nullptr;
    // A new file gets 0666 less the umask (and the folder's default ACL);
    // a replacement starts private and then takes the old permissions.
    const mode_t mode = existing != nullptr ? 0600 : 0666;
    Attempt attempt;
    FileDescriptor fd;
    std::string temporary;
    if (unnamed) {
        fd.Reset(::open(target.folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (fd.get() < 0) {
            const int error = errno;
            // EISDIR: a kernel that does not know O_TMPFILE.
            if (error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSYS)
                attempt.RetryNamed = true;
            else
                attempt.Result = Failed(error);
            return attempt;
        }
    } else {
        for (int tries = 0; tries < 100 && fd.get() < 0; ++tries) {
            temporary = HiddenName(target);
            fd.Reset(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            if (fd.get() < 0 && errno != EEXIST) {
                attempt.Result = Failed(errno);
                return attempt;
            }
        }
        if (fd.get() < 0) {
            attempt.Result = Failed(EEXIST);
            return attempt;
        }
    }
    TakeOverOwnerAndMode(fd.get(), existing);

    int error = WriteAll(hooks, fd.get(), content);
    if (error == 0)
        error = Sync(hooks, fd.get());
    if (error != 0) {
        fd.Close();
        if (!unnamed)
            ::unlink(temporary.c_str());
        attempt.Result = Failed(error);
        return attempt;
    }

    if (unnamed) {
        // A new file is linked in under its own name at once. Replacing
        // needs a name to rename from: the file gets one only now, complete,
        // for the moment between the link and the rename.
        if (existing == nullptr) {
            error = LinkUnnamed(fd.get(), target.path);
            if (error == 0) {
                error = fd.Close();
                if (error != 0)
                    ::unlink(target.path.c_str());
                attempt.Result = error == 0 ? FileResult::Success() : Failed(error);
                return attempt;
            }
            // EEXIST: another writer created the file meanwhile; replace it.
        }
        error = EEXIST;
        for (int tries = 0; tries < 100 && error == EEXIST; ++tries) {
            temporary = HiddenName(target);
            error = LinkUnnamed(fd.get(), temporary);
        }
        if (error != 0) {
            attempt.RetryNamed = true;
            return attempt;
        }
    }
    error = fd.Close();
    if (error != 0) {
        ::unlink(temporary.c_str());
        attempt.Result = Failed(error);
        return attempt;
    }
    error = RenameOver(temporary, target);
    if (error != 0) {
        attempt.TryInPlace = existing != nullptr && RenameRefused(error);
        attempt.Result = Failed(error);
    }
    return attempt;
}

}  // namespace

FileResult WriteFileAtomically(const std::string& path, std::string_view content, const FileWriteHooks* hooks,
                               InPlaceRewrite inPlace) {
    const auto rewriteInPlace = [&](const Target& target) {
        if (inPlace == InPlaceRewrite::Refuse)
            return FileResult::Failure(FileError::InPlaceOnly);
        return WriteInPlace(target, content, hooks);
    };
    Target target;
    if (const int error = ResolveTarget(path, target); error != 0)
        return Failed(error);
    if (target.kind == Target::Kind::Special)
        return WriteDirectly(target, content, hooks);
    if (target.kind == Target::Kind::Regular) {
        // The user's right to change the file decides, not the folder's.
        if (::faccessat(AT_FDCWD, target.path.c_str(), W_OK, AT_EACCESS) != 0)
            return Failed(errno);
        if (::faccessat(AT_FDCWD, target.folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
            // A folder that is locked or on a read-only mount (with the file
            // bound into it from a writable one).
            if (errno != EACCES && errno != EPERM && errno != EROFS)
                return Failed(errno);
            return rewriteInPlace(target);
        }
    }
    const bool unnamed = hooks == nullptr || hooks->UnnamedTemporaries;
    Attempt attempt = Replace(target, content, hooks, unnamed);
    if (attempt.RetryNamed)
        attempt = Replace(target, content, hooks, false);
    if (attempt.TryInPlace)
        return rewriteInPlace(target);
    if (attempt.Result.Ok)
        SyncFolder(target.folder);
    return attempt.Result;
}

}  // namespace roz
