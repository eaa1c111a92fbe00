#pragma once
// The message texts for a failed file command, the one copy the window's
// message boxes and roz-cli's error lines share: the title names the
// command, the text (lines joined by a carriage return) says what failed,
// and for a write failure the system's reason follows on a line of its own.

#include <string>

#include "file_result.h"

namespace roz {

enum class FileCommand {
    OpenScenario,  // Open
    SaveScenario,  // Save, Save As
    SaveResults,   // Save Results
    ExportChart,   // Export Chart
};

struct FileMessage {
    std::string Title;
    std::string Text;
};

FileMessage FileFailureMessage(FileCommand command, const FileResult& result);

}  // namespace roz
