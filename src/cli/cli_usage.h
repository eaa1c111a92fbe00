/*
 * Declares the function that returns the help text as one string.
 */
#pragma once
#include <string>

namespace roz::cli {
std::string UsageText();
}
