#include "settings_file.h"

#include <cstddef>

#include "atomic_file.h"
#include "text_encoding.h"

namespace roz {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The first `limit` characters (UTF-8 code points) of s.
std::string_view CutToCharacters(std::string_view s, std::size_t limit) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) {  // the first byte of a character
            if (chars == limit)
                return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

}  // namespace

std::string SettingsPathIn(const std::string& workingDirectory) {
    if (workingDirectory.empty())
        return kSettingsFileName;
    if (workingDirectory.back() == '/')
        return workingDirectory + kSettingsFileName;
    return workingDirectory + "/" + kSettingsFileName;
}

SettingsFile SettingsFile::FromText(std::string_view text) {
    SettingsFile file;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::string section;
    bool inSection = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = Trim(line);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            if (close == std::string_view::npos)
                continue;  // not a section line
            section = Lower(Trim(line.substr(1, close - 1)));
            inSection = true;
            continue;
        }
        if (!inSection)
            continue;  // keys before the first section belong to none
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        const std::string_view key = Trim(line.substr(0, eq));
        if (key.empty())
            continue;
        std::string_view value = Trim(line.substr(eq + 1));
        // Quotation marks around the whole value are dropped, double or single,
        // as the profile-string functions do.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        file.entries_.push_back(
            {section, Lower(key), std::string(CutToCharacters(value, kMaxSettingLength))});
    }
    return file;
}

SettingsFile SettingsFile::Load(const std::string& path) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return {};
    return FromText(ToUtf8(bytes));
}

std::string SettingsFile::Read(std::string_view section, std::string_view key) const {
    const std::string s = Lower(Trim(section));
    const std::string k = Lower(Trim(key));
    for (const Entry& e : entries_)
        if (e.Section == s && e.Key == k)
            return e.Value;
    return {};
}

std::string ReadSetting(std::string_view section, std::string_view key, const std::string& file) {
    return SettingsFile::Load(file).Read(section, key);
}

}  // namespace roz
