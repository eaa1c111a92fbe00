#pragma once
// The message texts for a failed file command, the one copy the window's
// message boxes and roz-cli's error lines share: the title names the
// command, the text (lines joined by a carriage return) says what failed,
// and for a write failure the system's reason follows on a line of its own.

#include <string>

#include "file_result.h"

namespace roz {

enum class FileCommand {
    OpenScenario,      // Open
    SaveScenario,      // Save, Save As
    SaveResults,       // Save Results
    ExportChart,       // Export Chart
    ExportIndicators,  // Export Indicators
    ExportLifeTables,  // Export Life Tables
    ExportEvents,      // Export Events
};

struct FileMessage {
    std::string Title;
    std::string Text;
};

FileMessage FileFailureMessage(FileCommand command, const FileResult& result);

// The question asked before a file is overwritten in place (its folder does
// not allow replacing it, so the rewrite cannot be atomic).
inline constexpr const char* kInPlaceQuestion =
    "The folder is write-protected, so the file can only be overwritten in place; an interruption could "
    "damage it. Overwrite it?";

}  // namespace roz
