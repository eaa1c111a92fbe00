// The version text of roz-cli: what was built, and with what.

#include "cli_usage.h"

namespace roz::cli {

std::string VersionText() {
    std::string text = "roz-cli " ROZ_VERSION "\n";
#if defined(__clang__)
    text += "compiler: Clang " __clang_version__ "\n";
#elif defined(__GNUC__)
    text += "compiler: GCC " __VERSION__ "\n";
#else
    text += "compiler: unknown\n";
#endif
#ifdef ROZ_OPENMP_VERSION
    text += "OpenMP: " ROZ_OPENMP_VERSION "\n";
#else
    text += "OpenMP: none\n";
#endif
    return text;
}

}  // namespace roz::cli
