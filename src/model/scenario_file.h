#pragma once
// The scenario file (".roz"): a text file of ";"-separated lines, one array
// block per line, in the memory order of the arrays. Results are never stored.

#include <functional>
#include <string>
#include <string_view>

#include "atomic_file.h"
#include "file_result.h"
#include "scenario.h"

namespace roz {

inline constexpr const char* kFileTypeLine = "ROZ PROJECTION FILE 2.0";
inline constexpr const char* kOldFileTypeMarker = "ROZ PROJECTION FILE";

inline constexpr const char* kOpenTitle = "Open Projection";
inline constexpr const char* kOpenFailure = "File not found or\rdataformat is not valid!";
inline constexpr const char* kSaveTitle = "Save ROZ Population Projection";
inline constexpr const char* kWriteFailure = "Cannot write to file!\rDisk may be full!";

// Progress texts for the window's status panel; the empty text hides it.
using ProgressCallback = std::function<void(std::string_view)>;

// Reads a file into scenario. On failure scenario is left untouched (the file
// is read into a new scenario that replaces it only on success). On success
// the header, lists, parameter arrays and starting population are replaced,
// FileName is set to path, and LifeExpectancy is sized to S·P·2 cells.
// Only a regular file is read (never a FIFO, device or directory), only
// when it is no larger than the largest valid scenario can make it, and
// only past line 1 when that line names the file type. Running out of
// memory is reported as any other file that does not read.
FileResult ReadScenarioFile(const std::string& path, Scenario& scenario,
                            const ProgressCallback& progress = {});

// Parses the text of a file (already read from disk).
FileResult ParseScenarioText(std::string_view bytes, Scenario& scenario,
                             const ProgressCallback& progress = {});

// The complete text of the file for a scenario (UTF-8, CR LF line ends).
// The labels of the data lines carry each state name's first 64 characters.
std::string ScenarioFileText(const Scenario& scenario);

// Writes the file, replacing an existing one only once the new one is
// complete. The scenario is not changed.
FileResult WriteScenarioFile(const std::string& path, const Scenario& scenario,
                             const FileWriteHooks* hooks = nullptr);

}  // namespace roz
