// The guard at the edge of every roz-cli command: an exception that escapes a
// command becomes a message on stderr and exit status 1, never an abort.

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "cli_command_line.h"

namespace roz::cli {
namespace {

int Succeeds(int, char**) {
    return kExitOk;
}
int ReturnsUsage(int, char**) {
    return kExitUsage;
}
// std::bad_alloc is itself a std::exception, yet it has a message of its own below, so the guard
// has to tell it apart before it treats the general kind.
int RunsOutOfMemory(int, char**) {
    throw std::bad_alloc();
}
int FailsWithMessage(int, char**) {
    throw std::runtime_error("the projection has no periods");
}
// An int has no what() and does not derive from std::exception, so a handler that takes anything
// is needed to stop it.
int ThrowsNoException(int, char**) {
    throw 42;
}

TEST(CommandGuard, StatusAndMessageOfEachWayOut) {
    struct Case {
        const char* what;
        int (*body)(int, char**);
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"success", Succeeds, kExitOk, ""},
        {"usage error", ReturnsUsage, kExitUsage, ""},
        {"out of memory", RunsOutOfMemory, kExitFileError,
         "roz-cli: out of memory; the command was not completed\n"},
        {"std::exception", FailsWithMessage, kExitFileError,
         "roz-cli: the command failed: the projection has no periods\n"},
        {"other exception", ThrowsNoException, kExitFileError,
         "roz-cli: the command failed with an unexpected error\n"},
    };
    for (const Case& c : cases) {
        // The capture has to start before the guarded call. GetCapturedStderr ends it, so each
        // case sees its own output and the successful ones must give an empty text.
        testing::internal::CaptureStderr();
        const int status = RunGuarded(c.body, 0, nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.message) << c.what;
        EXPECT_EQ(status, c.status) << c.what;
    }
}

}  // namespace
}  // namespace roz::cli
