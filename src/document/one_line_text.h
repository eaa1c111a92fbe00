#pragma once
// The texts of one-line boxes as the scenario file can hold them. Headers,
// the axis text and state names are each written on one line of the file,
// and state names and headers are items of ";"-lists there; a line break
// pasted into such a box would split the file's line and make the file
// unreadable, and a ";" in a name would shift every later name.

#include <cstddef>
#include <string>
#include <string_view>

namespace roz {

inline constexpr std::size_t kNoLengthLimit = std::string::npos;
// A state name is at most this many characters long.
inline constexpr std::size_t kStateNameMaxLength = 255;

// Every line break ("\r\n", "\r" or "\n") becomes one space; with
// dropSemicolons every ";" is left out; the result is cut to maxCharacters
// characters (UTF-8 code points, never in the middle of one).
std::string OneLineText(std::string_view text, bool dropSemicolons,
                        std::size_t maxCharacters = kNoLengthLimit);

}  // namespace roz
