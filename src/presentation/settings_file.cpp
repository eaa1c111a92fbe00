#include "settings_file.h"

#include <sys/stat.h>
#include <time.h>

#include <cstddef>
#include <map>
#include <mutex>

#include "bounded_read.h"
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

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters stay intact and the
// locale has no influence.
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
            // Stops at the start of the character after the limit, so no character is split: the
            // continuation bytes of the last one kept are still included.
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
    // A byte order mark would otherwise stand before the "[" of the first line and hide that
    // section.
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
            // Text after the bracket is ignored. A section that appears twice simply adds entries
            // under the same name.
            section = Lower(Trim(line.substr(1, close - 1)));
            inSection = true;
            continue;
        }
        if (!inSection)
            continue;  // keys before the first section belong to none
        // The first "=" divides the line, so a value may contain more of them: a=b=c has key "a"
        // and value "b=c".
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
        // The cut comes after unquoting, so the quotes do not count towards the limit. Duplicates
        // are stored too; file order lets Read find the first.
        file.entries_.push_back(
            {section, Lower(key), std::string(CutToCharacters(value, kMaxSettingLength))});
    }
    return file;
}

namespace {

// What tells one version of a file from another without reading it.
struct FileIdentity {
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    long long ModifiedSeconds = 0, ModifiedNanoseconds = 0;
    // The change time also moves when a program sets the modification time back, and device and
    // inode reveal a file replaced by another of equal size and time.
    long long ChangedSeconds = 0, ChangedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const std::string& path) {
    FileIdentity id;
    struct stat info {};
    // A failed stat leaves the defaults, so two failures compare equal and a missing file can be
    // served from its snapshot until it appears.
    if (::stat(path.c_str(), &info) != 0)
        return id;
    id.Exists = true;
    id.Device = info.st_dev;
    id.Inode = info.st_ino;
    id.Size = info.st_size;
    id.ModifiedSeconds = info.st_mtim.tv_sec;
    id.ModifiedNanoseconds = info.st_mtim.tv_nsec;
    id.ChangedSeconds = info.st_ctim.tv_sec;
    id.ChangedNanoseconds = info.st_ctim.tv_nsec;
    return id;
}

struct Snapshot {
    FileIdentity Identity;
    std::shared_ptr<const SettingsFile> File;
    SettingsFileState State = SettingsFileState::Missing;
    // File times have the resolution of the kernel's clock tick, so two
    // edits within one tick can leave the same time and size: a snapshot
    // is trusted only when it was taken a second after the file's last
    // change, and until then every draw reads the file again.
    bool Settled = false;
};

bool SettledAt(const FileIdentity& identity) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Whole seconds are compared, so a difference of 1 may be only a fraction of a second (100.9
    // to 101.1); from 2 on, more than a second has passed.
    return !identity.Exists || now.tv_sec - identity.ModifiedSeconds > 1;
}

// The file as it is now, read from disk only when it has changed since the
// last reading (or was read within a second of its last change): the start
// of the window, the chart settings and every drawing ask for the same file,
// which is opened once.
Snapshot CurrentSnapshot(const std::string& path) {
    static std::mutex guard;
    static std::map<std::string, Snapshot> snapshots;
    const FileIdentity identity = IdentityOf(path);
    {
        const std::lock_guard lock(guard);
        const auto known = snapshots.find(path);
        if (known != snapshots.end() && known->second.Settled && known->second.Identity == identity)
            return known->second;
    }
    const bool settled = SettledAt(identity);
    std::string bytes;
    const FileReadStatus status = ReadRegularFile(path, kMaxSettingsFileBytes, bytes);
    Snapshot snapshot{identity, nullptr,
                      status == FileReadStatus::Ok         ? SettingsFileState::Read
                      : status == FileReadStatus::TooLarge ? SettingsFileState::TooLarge
                                                           : SettingsFileState::Missing,
                      settled};
    snapshot.File = std::make_shared<const SettingsFile>(
        status == FileReadStatus::Ok ? SettingsFile::FromText(ToUtf8(bytes)) : SettingsFile());
    const std::lock_guard lock(guard);
    snapshots[path] = snapshot;
    return snapshot;
}

}  // namespace

SettingsFile SettingsFile::Load(const std::string& path, SettingsFileState* state) {
    const Snapshot snapshot = CurrentSnapshot(path);
    if (state != nullptr)
        *state = snapshot.State;
    return *snapshot.File;
}

std::shared_ptr<const SettingsFile> CurrentSettingsFile(const std::string& path) {
    return CurrentSnapshot(path).File;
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
