/*
 * Holds the two number symbols as globals that the getters read and the setters replace.
 * InitNumberSymbolsFromLocale fills both from the C locale: GroupingTextToUtf8 decodes the
 * grouping text from the character set that NumericCodeset names, tests its code points and
 * encodes them again as UTF-8. Text that fails on the way comes back empty, and the initialiser
 * then falls back on DefaultGroupingFor.
 */
#include "number_symbols.h"

#include <clocale>
#include <cstdint>

#if __has_include(<langinfo.h>)
#include <langinfo.h>
#include <locale.h>
#define ROZ_HAVE_LANGINFO 1
#endif

namespace roz {

namespace {
char gDecimalSeparator = '.';
std::string gGroupingSeparator = ",";

// "UTF-8", "utf8" and "UTF8" alike: letters and digits only, upper case.
std::string CodesetKey(std::string_view codeset) {
    std::string key;
    for (char c : codeset) {
        if (c >= 'a' && c <= 'z')
            key.push_back(static_cast<char>(c - 'a' + 'A'));
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            key.push_back(c);
    }
    return key;
}

// The lead byte carries the top bits and each following byte six more: U+202F becomes E2 80 AF. cp
// is not checked here; GroupingTextToUtf8 passes only code points that UsableSeparator has
// accepted.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The code points of a UTF-8 text; false for an invalid one (truncated,
// overlong, surrogate or beyond U+10FFFF).
bool DecodeUtf8(std::string_view text, std::u32string& out) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        // least is the smallest code point that needs this many bytes, so the bytes C0 80, which
        // decode to 0, are refused as overlong once the sequence is complete.
        std::uint32_t cp = 0, least = 0;
        if (b < 0x80) {
            length = 1, cp = b;
        } else if ((b & 0xE0) == 0xC0) {
            length = 2, cp = b & 0x1F, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            length = 3, cp = b & 0x0F, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            length = 4, cp = b & 0x07, least = 0x10000;
        } else {
            return false;
        }
        // Checked before the continuation bytes are read, which keeps text[i + k] within the text.
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(cp);
        i += length;
    }
    return true;
}

// A separator is something one can see between digit groups, or a blank:
// no control character, digit, minus sign or list separator.
bool UsableSeparator(const std::u32string& codePoints) {
    if (codePoints.empty())
        return false;
    for (char32_t cp : codePoints) {
        // The second range ends just before U+00A0, so the no-break space passes.
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0))
            return false;
        if ((cp >= U'0' && cp <= U'9') || cp == U'-' || cp == U';')
            return false;
    }
    return true;
}

// The character set of the numeric locale, in which localeconv() gives its
// texts (it may differ from the character set of LC_CTYPE).
std::string NumericCodeset() {
#ifdef ROZ_HAVE_LANGINFO
    if (const char* name = std::setlocale(LC_NUMERIC, nullptr)) {
        if (locale_t numeric = newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr))) {
            // Copied before freelocale, since the returned text may belong to the locale object.
            std::string codeset = nl_langinfo_l(CODESET, numeric);
            freelocale(numeric);
            return codeset;
        }
    }
    return nl_langinfo(CODESET);
#else
    // With no character set name, GroupingTextToUtf8 accepts only ASCII separators.
    return {};
#endif
}

}  // namespace

char DecimalSeparator() {
    return gDecimalSeparator;
}
// Hands out the global itself, so a held reference shows the text of a later SetGroupingSeparator.
const std::string& GroupingSeparator() {
    return gGroupingSeparator;
}
void SetDecimalSeparator(char c) {
    gDecimalSeparator = c;
}
void SetGroupingSeparator(std::string_view utf8) {
    gGroupingSeparator.assign(utf8);
}
void SetGroupingSeparator(char c) {
    gGroupingSeparator.assign(1, c);
}

char DefaultGroupingFor(char decimalSeparator) {
    return decimalSeparator == ',' ? '.' : ',';
}

std::string GroupingTextToUtf8(std::string_view text, std::string_view codeset) {
    std::u32string codePoints;
    bool ascii = true;
    for (char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    const std::string key = CodesetKey(codeset);
    // ASCII bytes are decoded alike whatever the codeset is called, so a plain "," needs no known
    // character set.
    if (ascii || key == "UTF8") {
        if (!DecodeUtf8(text, codePoints))
            return {};
    } else if (key == "ISO88591" || key == "LATIN1") {
        // ISO-8859-1 byte values are the code points themselves: A0 becomes U+00A0 and leaves as
        // the UTF-8 bytes C2 A0.
        for (char c : text)
            codePoints.push_back(static_cast<unsigned char>(c));
    } else {
        return {};
    }
    if (!UsableSeparator(codePoints))
        return {};
    std::string utf8;
    for (char32_t cp : codePoints)
        AppendUtf8(utf8, cp);
    return utf8;
}

void InitNumberSymbolsFromLocale() {
    const std::lconv* conv = std::localeconv();
    char decimal = '.';
    std::string grouping;
    if (conv != nullptr) {
        // The decimal separator goes into files: only a single-byte one is
        // taken, else "." stays.
        if (conv->decimal_point != nullptr && conv->decimal_point[0] != 0 && conv->decimal_point[1] == 0)
            decimal = conv->decimal_point[0];
        if (conv->thousands_sep != nullptr)
            grouping = GroupingTextToUtf8(conv->thousands_sep, NumericCodeset());
    }
    // A grouping text equal to the decimal separator would make numbers ambiguous, so it counts as
    // none. The default always differs from the decimal separator: "." goes with ",", and "," with
    // any other.
    if (grouping.empty() || grouping == std::string(1, decimal))
        grouping.assign(1, DefaultGroupingFor(decimal));
    gDecimalSeparator = decimal;
    gGroupingSeparator = grouping;
}

}  // namespace roz
