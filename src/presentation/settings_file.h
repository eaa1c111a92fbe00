#pragma once
// The installation's settings file ("dozorar.ini"): a read-only INI text that
// lays out the charts and names the fonts, the printer font and the help file.
//
// The reader behaves like the classic profile-string functions and nothing
// more: section and key names match without regard to case, the first
// matching key wins, blanks around names and values are trimmed, a value
// wrapped in double (or single) quotes is unwrapped, lines whose first non-blank
// character is ";" are comments, and a value is cut to 2998 characters.
// A missing file, section or key gives the empty text. There are no escapes,
// inline comments or continuation lines.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace roz {

inline constexpr const char* kSettingsSection = "ROZ Population Projections";
inline constexpr const char* kSettingsFileName = "dozorar.ini";
inline constexpr std::size_t kMaxSettingLength = 2998;  // characters
// A settings file is a few kilobytes; one larger than this is not read (a
// file of junk would otherwise stall every start and every redraw).
inline constexpr std::size_t kMaxSettingsFileBytes = std::size_t(1) << 20;

enum class SettingsFileState {
    Read,      // read (it may still lack keys)
    Missing,   // not there, not a regular file, or unreadable
    TooLarge,  // larger than kMaxSettingsFileBytes: not read
};

// The path of the settings file in a working directory ("" = current directory).
std::string SettingsPathIn(const std::string& workingDirectory);

// The contents of one settings file as it was when it was read. Charts read
// their each-draw keys from one snapshot taken at the start of each drawing.
class SettingsFile {
  public:
    SettingsFile() = default;  // an empty file: every key is missing
    static SettingsFile FromText(std::string_view text);
    // A file that cannot be read, or is larger than kMaxSettingsFileBytes,
    // counts as empty; state (when given) says which. Windows-1252 bytes are
    // taken as such; the values are UTF-8. The file is read again only when
    // it has changed since the last reading (see CurrentSettingsFile).
    static SettingsFile Load(const std::string& path, SettingsFileState* state = nullptr);

    // The value of key in section, or "" when either is missing.
    std::string Read(std::string_view section, std::string_view key) const;
    // Shorthand for the program's own section.
    std::string Read(std::string_view key) const { return Read(kSettingsSection, key); }

  private:
    struct Entry {
        std::string Section;  // lower case
        std::string Key;      // lower case
        std::string Value;
    };
    std::vector<Entry> entries_;
};

// The file at path as it is now, for the charts' each-draw keys: read again
// only when the file has changed since the last call for that path (its
// identity, size or modification time), so that an edited file shows at the
// next redraw while an unchanged one costs one stat.
std::shared_ptr<const SettingsFile> CurrentSettingsFile(const std::string& path);

// ReadSetting(section, key, file): the value of the key in the file at this
// moment, or "" when the file, the section or the key is missing.
std::string ReadSetting(std::string_view section, std::string_view key, const std::string& file);

}  // namespace roz
