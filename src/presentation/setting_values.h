#pragma once
// The kinds of values in the settings file: positions (four percentages),
// fonts (name, relative size, bold flag) and colours (one RGB integer).
// Only the first ";"-separated entry of a value is used by the program.

#include <cstdint>
#include <string>
#include <string_view>

namespace roz {

class SettingsFile;

// Four percentages: left and right of a width, top and bottom of a height
// (for some keys the third and fourth number are a width and a height).
struct PositionSetting {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
    bool operator==(const PositionSetting&) const = default;
};

// A font face name (as written, spaces included), a size relative to the
// drawing's height (the chart code turns it into points) and a bold flag.
struct FontSetting {
    std::string Name = "System";
    double Size = 12;
    int16_t Bold = 0;  // 0 regular, anything else bold
    bool operator==(const FontSetting&) const = default;
};

// Entry `entry` (from 1) of a ";"-separated position value, as four
// comma-separated numbers; an empty or unreadable number gives 0. The
// position is reset to zeros first. False when the entry is missing or empty.
bool ParsePosition(std::string_view value, int entry, PositionSetting& position);

// Entry `entry` of a font value "name,size,bold". Name becomes "System" and
// Size 12 first; Bold keeps what the record held. An unreadable size stays
// 12, an empty bold part gives 0. False when the entry is missing or empty.
bool ParseFont(std::string_view value, int entry, FontSetting& font);

// A colour value: entry 1 as a whole number (red + 256·green + 65536·blue),
// 0 (black) when missing or unreadable.
int32_t ParseColorValue(std::string_view value);

// Convenience readers over a snapshot of the settings file (program section).
PositionSetting ReadPositionSetting(const SettingsFile& file, std::string_view key);
FontSetting ReadFontSetting(const SettingsFile& file, std::string_view key);
int32_t ReadColorSetting(const SettingsFile& file, std::string_view key);

}  // namespace roz
