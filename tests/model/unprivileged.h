#pragma once
// Runs a piece of a test in a child process, as an ordinary user where that
// matters: root passes every permission check, so a test of what a user may
// not do drops to the unprivileged "nobody" (uid and gid 65534). Without root
// the child keeps the test's own user.

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace roz::test {

inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherGroup = 65534;

inline bool RunningAsRoot() {
    return ::geteuid() == 0;
}

enum class Privileges { Drop, Keep };

// Runs `body` in a child process and returns what it reports: empty when all
// went well, otherwise a description of the first thing that did not.
inline std::string RunInChild(const std::function<std::string()>& body,
                              Privileges privileges = Privileges::Drop) {
    int report[2];
    if (::pipe(report) != 0)
        return "no pipe for the child's report";
    const pid_t child = ::fork();
    if (child < 0)
        return "fork failed";
    if (child == 0) {
        ::close(report[0]);
        std::string text;
        if (privileges == Privileges::Drop && RunningAsRoot() &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kOtherGroup) != 0 || ::setuid(kOtherUser) != 0))
            text = "could not become an ordinary user";
        else
            text = body();
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(report[1], text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(report[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return text + " (the child did not finish)";
    return text;
}

// Makes a file or folder belong to the user RunInChild runs as (a no-op
// without root, where that user is the test's own).
inline void GiveToUnprivileged(const std::string& path) {
    if (RunningAsRoot()) {
        const int ignored = ::chown(path.c_str(), kOtherUser, kOtherGroup);
        static_cast<void>(ignored);
    }
}

}  // namespace roz::test
