#include "one_line_text.h"

namespace roz {

std::string OneLineText(std::string_view text, bool dropSemicolons, std::size_t maxCharacters) {
    std::string line;
    line.reserve(text.size());
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            c = ' ';
        } else if (c == ';' && dropSemicolons) {
            continue;
        }
        // A UTF-8 lead byte (or a plain character) starts a new character;
        // continuation bytes 10xxxxxx belong to the one before.
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!continuation) {
            if (characters == maxCharacters)
                break;
            ++characters;
        }
        line.push_back(c);
    }
    return line;
}

}  // namespace roz
