// roz-cli render: hands the command line to the chart program roz-render.
// The program is found by its place relative to this executable (read from
// /proc/self/exe), never through PATH, and started by execv with the
// arguments as they were given, so no shell ever reads them; its exit status
// is then the status of roz-cli itself.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_output.h"

#ifndef ROZ_RENDER_PROGRAM
#error "ROZ_RENDER_PROGRAM: the place of roz-render relative to the folder of roz-cli"
#endif

namespace roz::cli {

namespace {

// The folder of the running executable, or empty (with `error` set) when it
// cannot be read.
std::string ExecutableFolder(int& error) {
    std::vector<char> path(4096);
    while (true) {
        const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0) {
            error = errno;
            return {};
        }
        if (static_cast<std::size_t>(n) < path.size()) {
            const std::string exe(path.data(), static_cast<std::size_t>(n));
            const std::size_t slash = exe.find_last_of('/');
            return slash == std::string::npos ? std::string() : exe.substr(0, slash);
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

int RunRenderProgram(int argc, char** argv) {
    int error = 0;
    const std::string folder = ExecutableFolder(error);
    if (folder.empty()) {
        PrintError(std::string("roz-cli: render is not available: the folder of roz-cli is unknown (") +
                   std::strerror(error) + ")\n");
        return kExitFileError;
    }
    const std::string program = folder + "/" + ROZ_RENDER_PROGRAM;

    std::vector<char*> arguments;
    arguments.reserve(static_cast<std::size_t>(argc) + 1);
    arguments.push_back(const_cast<char*>(program.c_str()));
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);

    execv(program.c_str(), arguments.data());
    // Only reached when the program could not be started.
    error = errno;
    if (error == ENOENT)
        PrintError("roz-cli: render is not available: the chart program " + program + " is not installed\n");
    else
        PrintError("roz-cli: render is not available: cannot start " + program + ": " + std::strerror(error) +
                   "\n");
    return kExitFileError;
}

}  // namespace roz::cli
