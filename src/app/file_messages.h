#pragma once
// The window's message texts for a failed file command: the title names the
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
