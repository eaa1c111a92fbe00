#pragma once
// The story text in the scenario file: its line breaks (carriage returns)
// are kept as "#" on one line.

#include <string>
#include <string_view>

namespace roz {

std::string EncodeStory(std::string_view story);
std::string DecodeStory(std::string_view line);

}  // namespace roz
