#include "help_file.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "dialogs.h"
#include "help_window.h"
#include "prompts.h"

namespace roz {

namespace {

DocumentOpener& Opener() {
    static DocumentOpener opener;
    return opener;
}

bool OpenDocument(const QUrl& url) {
    if (Opener())
        return Opener()(url);
    return QDesktopServices::openUrl(url);
}

}  // namespace

DocumentOpener InstallDocumentOpener(DocumentOpener opener) {
    DocumentOpener previous = std::move(Opener());
    Opener() = std::move(opener);
    return previous;
}

QString HelpFilePath(const QString& workingDirectory, const QString& helpFileName) {
    return workingDirectory + helpFileName;
}

void OpenHelpFile(QWidget* parent, const QString& workingDirectory, const QString& helpFileName) {
    const QString path = HelpFilePath(workingDirectory, helpFileName);
    // Without a "Helpfile" value the path is the working directory itself,
    // which is no help document: that too counts as not found.
    const bool found = QFileInfo(path).isFile();
    if (found) {
        // A fresh desktop may have no browser or launcher: the program's own
        // help window shows the document then.
        if (!OpenDocument(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
            ShowHelpWindow(parent, path);
        return;
    }
    CurrentPrompts().Message(parent, QString::fromLatin1(kHelpNotFoundTitle),
                             QString::fromLatin1(kHelpNotFoundText), PromptIcon::Exclamation,
                             PromptButtons::Ok);
}

}  // namespace roz
