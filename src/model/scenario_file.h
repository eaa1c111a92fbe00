#pragma once
// The scenario file (".roz"): a text file of ";"-separated lines, one array
// block per line, in the memory order of the arrays. Results are never stored.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "atomic_file.h"
#include "file_result.h"
#include "scenario.h"

namespace roz {

inline constexpr const char* kFileTypeLine = "ROZ PROJECTION FILE 2.0";
inline constexpr const char* kOldFileTypeMarker = "ROZ PROJECTION FILE";

// The largest scenario file there is: the most that the largest valid
// scenario makes (about 153 MB). The reader refuses a larger file from its
// size; the writer refuses to write one.
inline constexpr std::size_t kMaxScenarioFileBytes = 153209271;
// A state name is at most this many characters long; a longer one read from
// a file is cut. The headers and the age-group labels are cut the same way.
inline constexpr std::size_t kStateNameCharacters = 255;
inline constexpr std::size_t kHeaderCharacters = kStateNameCharacters;

// Why a scenario too large for the file is not written, naming the limit;
// its two lines are joined by lineBreak.
std::string ScenarioTooLargeText(char lineBreak);

// Progress texts for the window's status panel; the empty text hides it.
using ProgressCallback = std::function<void(std::string_view)>;

// Reads a file into scenario: FileError::Unreadable when the file cannot be
// read, FileError::InvalidFormat when it is not a scenario file. On failure
// scenario is left untouched (the file is read into a new scenario that
// replaces it only on success). On success the header, lists, parameter
// arrays and starting population (S·2·A cells) are replaced and FileName is
// set to path.
//
// The file is held once while it is read: a file that is not UTF-8 is
// converted line by line, so that the peak stays within about twice the
// file's size.
//
// Only a regular file is read (a FIFO, device, directory or socket is
// Unreadable), only when it is no larger than the largest valid scenario can
// make it, and only past line 1 when that line names the file type (both
// InvalidFormat). Running out of memory while reading is Unreadable with the
// system's reason.
FileResult ReadScenarioFile(const std::string& path, Scenario& scenario,
                            const ProgressCallback& progress = {});

// Parses the text of a file (already read from disk).
FileResult ParseScenarioText(std::string_view bytes, Scenario& scenario,
                             const ProgressCallback& progress = {});

// The complete text of the file for a scenario (UTF-8, CR LF line ends).
// The labels of the data lines carry each state name's first 64 characters.
std::string ScenarioFileText(const Scenario& scenario);

// Writes the file, replacing an existing one only once the new one is
// complete (WriteFileAtomically); FileError::WriteFailed with the system's
// reason on failure, FileError::InPlaceOnly when only an in-place rewrite
// was left and inPlace refuses it. A text larger than kMaxScenarioFileBytes,
// which could not be opened again, is not written (FileError::TooLarge),
// and an existing file stays as it was. The scenario is not changed.
FileResult WriteScenarioFile(const std::string& path, const Scenario& scenario,
                             const FileWriteHooks* hooks = nullptr,
                             InPlaceRewrite inPlace = InPlaceRewrite::Refuse);

}  // namespace roz
