// libFuzzer target: the settings file reader takes any bytes as Load does
// (Windows-1252 or UTF-8, any line ends) without crashing, and what it gives
// keeps its promises: every value is valid UTF-8 of at most 2998 characters,
// names match without regard to case, and the position, font and colour
// readers turn every value into finite numbers.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "number_symbols.h"
#include "setting_values.h"
#include "settings_file.h"
#include "text_encoding.h"

namespace {

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::size_t Characters(std::string_view s) {
    std::size_t count = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void CheckValue(const std::string& value) {
    Check(roz::IsValidUtf8(value));
    Check(Characters(value) <= roz::kMaxSettingLength);
    for (int entry = 0; entry <= 3; ++entry) {
        roz::PositionSetting position;
        roz::ParsePosition(value, entry, position);
        Check(std::isfinite(position.Left) && std::isfinite(position.Top) && std::isfinite(position.Right) &&
              std::isfinite(position.Bottom));
        roz::FontSetting font;
        roz::ParseFont(value, entry, font);
        Check(std::isfinite(font.Size));
    }
    roz::ParseColorValue(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    roz::SetDecimalSeparator((size & 1) ? ',' : '.');
    roz::SetGroupingSeparator((size & 1) ? '.' : ',');
    const std::string text = roz::ToUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    const roz::SettingsFile file = roz::SettingsFile::FromText(text);

    // Ask for every "[section]" and "key =" the text names, and for the
    // program's own keys, in the case written and in upper case.
    std::vector<std::string> sections{roz::kSettingsSection},
        keys{"PyramidPosition", "Helpfile", "PrinterFont"};
    std::string_view rest = text;
    while (!rest.empty() && keys.size() < 64 && sections.size() < 8) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t open = line.find('['), close = line.find(']');
        if (open != std::string_view::npos && close != std::string_view::npos && close > open)
            sections.emplace_back(line.substr(open + 1, close - open - 1));
        const std::size_t eq = line.find('=');
        if (eq != std::string_view::npos)
            keys.emplace_back(line.substr(0, eq));
    }
    for (const std::string& section : sections) {
        for (const std::string& key : keys) {
            const std::string value = file.Read(section, key);
            CheckValue(value);
            Check(file.Read(Upper(section), Upper(key)) == value);
        }
    }
    return 0;
}
