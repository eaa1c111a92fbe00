#pragma once
// Scenario files are UTF-8; files made on older systems are Windows-1252.

#include <string>
#include <string_view>

namespace roz {

bool IsValidUtf8(std::string_view text);
// Decodes Windows-1252 bytes into UTF-8.
std::string Windows1252ToUtf8(std::string_view text);
// UTF-8 stays as it is; anything else is taken for Windows-1252.
std::string ToUtf8(std::string_view bytes);

}  // namespace roz
