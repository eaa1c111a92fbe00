#pragma once
// Scenario files are UTF-8; files made on older systems are Windows-1252.

#include <cstddef>
#include <string>
#include <string_view>

namespace roz {

bool IsValidUtf8(std::string_view text);
// Decodes Windows-1252 bytes into UTF-8.
std::string Windows1252ToUtf8(std::string_view text);
// UTF-8 stays as it is; anything else is taken for Windows-1252.
std::string ToUtf8(std::string_view bytes);
// The same without a copy of valid UTF-8: the result views either bytes or
// storage, which receives the decoded text of anything else.
std::string_view AsUtf8(std::string_view bytes, std::string& storage);

// The first `characters` characters (UTF-8 code points) of text, never cut
// inside a character.
std::string_view FirstCharactersOf(std::string_view text, std::size_t characters);

// A message quotes what the user typed or pasted at most this long.
inline constexpr std::size_t kQuotedCharacters = 40;
// text for a message: its first kQuotedCharacters characters, followed by
// "…" when it is longer, so that a huge cell never fills a message box.
std::string QuotedExcerpt(std::string_view text);

}  // namespace roz
