/*
 * Validates UTF-8, converts input that fails the test from Windows-1252, and shortens text at
 * character boundaries. ToUtf8 and AsUtf8 run IsValidUtf8 over the complete input before choosing,
 * so one malformed sequence sends the whole text through Windows1252ToUtf8, not just the bad
 * bytes. FirstCharactersOf, on which QuotedExcerpt builds, counts lead bytes without validating,
 * so its text must already be UTF-8 for the cuts to fall between characters.
 */
#include "text_encoding.h"

#include <cstdint>
#include <cstring>

namespace roz {

bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        // Scenario files are nearly all ASCII: skip such bytes 32 at a time.
        constexpr uint64_t kHighBits = 0x8080808080808080ULL;
        if (text.size() - i >= 32) {
            uint64_t block[4];
            std::memcpy(block, text.data() + i, sizeof block);
            // A byte of 0x80 or more leaves its top bit in the OR, whatever the byte order of the
            // machine. Such a block falls through to the 8-byte test and then to decoding a single
            // character.
            if (((block[0] | block[1] | block[2] | block[3]) & kHighBits) == 0) {
                i += 32;
                continue;
            }
        }
        if (text.size() - i >= 8) {
            uint64_t eight = 0;
            std::memcpy(&eight, text.data() + i, 8);
            if ((eight & kHighBits) == 0) {
                i += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // C0 and C1 are refused as lead bytes because they could only spell codes below 0x80;
            // the overlong test below therefore needs no two-byte case.
            extra = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // i + extra is the index of the last continuation byte, so equality already means a
        // truncated sequence: E2 82 alone gives 0 + 2 >= 2.
        if (i + extra >= text.size())
            return false;
        for (int j = 1; j <= extra; ++j) {
            const auto cc = static_cast<unsigned char>(text[i + j]);
            if ((cc & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

std::string Windows1252ToUtf8(std::string_view text) {
    // Code points of 0x80 … 0x9F; the five unassigned bytes map to themselves
    // (the C1 control characters), as Windows itself decodes them.
    static constexpr uint16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        uint32_t code = c;
        if (c >= 0x80 && c <= 0x9F)
            code = kHigh[c - 0x80];
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            // Three bytes are the longest form needed, since kHigh holds 16-bit values: 0x80
            // becomes 0x20AC, then E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

std::string ToUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    return Windows1252ToUtf8(bytes);
}

// storage is written only when bytes is not UTF-8; the result then points into it, so storage must
// outlive the view unchanged.
std::string_view AsUtf8(std::string_view bytes, std::string& storage) {
    if (IsValidUtf8(bytes))
        return bytes;
    storage = Windows1252ToUtf8(bytes);
    return storage;
}

std::string_view FirstCharactersOf(std::string_view text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {  // first byte of a character
            // The limit is tested at the lead byte of the next character, so the continuation
            // bytes of the last one kept are included.
            if (count == characters)
                return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

std::string QuotedExcerpt(std::string_view text) {
    const std::string_view head = FirstCharactersOf(text, kQuotedCharacters);
    std::string excerpt(head);
    if (head.size() < text.size())
        excerpt += "\u2026";
    return excerpt;
}

}  // namespace roz
