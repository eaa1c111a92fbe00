/*
 * Turns text values of the settings file into positions, fonts and colours. The parsers pick one
 * ";"-separated entry, split it at commas and leave a default where a part cannot be read; the
 * Read functions fetch a key's text and pass it through them with entry 1.
 */
#include "setting_values.h"

#include "list_items.h"
#include "settings_file.h"

namespace roz {

namespace {

// Entry `entry` of a ";"-separated value; false when missing or empty.
bool SelectEntry(std::string_view value, int entry, std::string& text) {
    if (!ListItem(value, entry, text))
        return false;
    return !text.empty();
}

// Part `k` (from 1) of a comma-separated entry; missing parts are empty.
std::string CommaPart(const std::string& entry, int k) {
    // For "a,b,c" and k = 2, start moves to 2 and end is 3, giving "b". Blanks around a part are
    // kept.
    std::size_t start = 0;
    for (int i = 1; i < k; ++i) {
        const std::size_t comma = entry.find(',', start);
        if (comma == std::string::npos)
            return {};
        start = comma + 1;
    }
    const std::size_t end = entry.find(',', start);
    return entry.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

bool ParsePosition(std::string_view value, int entry, PositionSetting& position) {
    position = PositionSetting{};
    std::string text;
    if (!SelectEntry(value, entry, text))
        return false;
    double* fields[] = {&position.Left, &position.Top, &position.Right, &position.Bottom};
    for (int k = 0; k < 4; ++k) {
        double number = 0;
        // The entry was already cut at its semicolons, so each part is a list of one item, hence
        // item 1. Numbers after the fourth are ignored.
        if (ListItemNumber(CommaPart(text, k + 1), 1, number) == ItemStatus::Found)
            *fields[k] = number;
    }
    return true;
}

bool ParseFont(std::string_view value, int entry, FontSetting& font) {
    font.Name = "System";
    font.Size = 12;
    std::string text;
    if (!SelectEntry(value, entry, text))
        return false;
    font.Name = CommaPart(text, 1);
    double size = 0;
    if (ListItemNumber(CommaPart(text, 2), 1, size) == ItemStatus::Found)
        font.Size = size;
    const std::string boldPart = CommaPart(text, 3);
    int16_t bold = 0;
    if (boldPart.empty())
        font.Bold = 0;
    else if (ListItemInteger(boldPart, 1, bold) == ItemStatus::Found)
        font.Bold = bold;
    return true;
}

int32_t ParseColorValue(std::string_view value) {
    int32_t colour = 0;
    if (ListItemLong(value, 1, colour) != ItemStatus::Found)
        return 0;
    return colour;
}

PositionSetting ReadPositionSetting(const SettingsFile& file, std::string_view key) {
    PositionSetting p;
    // The result can be ignored: a missing key leaves zeros.
    ParsePosition(file.Read(key), 1, p);
    return p;
}

FontSetting ReadFontSetting(const SettingsFile& file, std::string_view key) {
    // A fresh record, so a missing key gives the regular weight, since ParseFont does not reset
    // Bold.
    FontSetting f;
    ParseFont(file.Read(key), 1, f);
    return f;
}

int32_t ReadColorSetting(const SettingsFile& file, std::string_view key) {
    return ParseColorValue(file.Read(key));
}

}  // namespace roz
