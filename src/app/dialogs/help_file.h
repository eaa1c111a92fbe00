#pragma once
// Opening the help document with the desktop's default program, or in the
// program's own help window when the desktop cannot open it. The opening
// itself can be replaced, so that tests see the request without starting a
// browser. The "not found" message is only for a document that is missing.

#include <QString>
#include <functional>

class QUrl;

namespace roz {

inline constexpr const char* kHelpNotFoundTitle = "Help-file not found";
inline constexpr const char* kHelpNotFoundText =
    "The Help-file has to be copied to the ROZ-directory! After copying, please retry selecting the Help "
    "menu-item!";

// Opens a document with its associated program; false when that failed.
using DocumentOpener = std::function<bool(const QUrl&)>;

// Installs an opener and returns the previous one; an empty one restores the
// desktop's (QDesktopServices::openUrl).
DocumentOpener InstallDocumentOpener(DocumentOpener opener);

// The help document's path: the working directory (ending in "/") followed by
// the value of "Helpfile".
QString HelpFilePath(const QString& workingDirectory, const QString& helpFileName);

}  // namespace roz
