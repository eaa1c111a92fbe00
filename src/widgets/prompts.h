#pragma once
// Every question, message box and file or print dialog of the program goes
// through this one interface, so that tests can answer them without a window
// system and without blocking. The window uses QtPrompts; tests install a
// scripted implementation.

#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;
class QWidget;

namespace roz {

enum class PromptIcon { Information, Exclamation, Question, Critical };
// SaveDiscardCancel: the question before unsaved work is dropped ("&Save",
// "&Discard", "Cancel"), Cancel the default and Escape.
enum class PromptButtons { Ok, YesNo, YesNoCancel, OkCancel, DiscardCancel, SaveDiscardCancel };
enum class PromptAnswer { Ok, Yes, No, Cancel, Discard, Save };

struct FileDialogRequest {
    QString Title;
    QString Filter;         // Qt filter syntax, e.g. "ROZ Project Files (*.roz *.ROZ);;All Files (*)"
    QString DefaultSuffix;  // without the dot, e.g. "roz"
    QString ProposedPath;   // folder or file proposed to the user
    bool ConfirmOverwrite = true;
};

// A file chosen in a save dialog of several file types, and the type the
// user chose: one of the request's filter entries as written there
// ("Results data (*.csv)").
struct ChosenFile {
    QString Path;
    QString FileType;
};

class Prompts {
  public:
    virtual ~Prompts() = default;
    // A message box. The text may hold a carriage return between two lines.
    virtual PromptAnswer Message(QWidget* parent, const QString& title, const QString& text, PromptIcon icon,
                                 PromptButtons buttons) = 0;
    // File dialogs: the chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // An open dialog where several files may be chosen at once: the chosen
    // paths, empty when cancelled. Prompts without one ask with OpenFile.
    virtual QStringList OpenFiles(QWidget* parent, const FileDialogRequest& request);
    virtual std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // A save dialog whose file types say what is written, also where they
    // share an extension: the path and the chosen type. Prompts that do not
    // tell types apart answer with SaveFile and the first type.
    virtual std::optional<ChosenFile> SaveFileOfType(QWidget* parent, const FileDialogRequest& request);
    // A message with a long part, such as the reasons of a refusal one a
    // line: the text above, the details below it in a box that scrolls when
    // they are long, and Ok. Prompts without such a box show both in one
    // Message.
    virtual void LongMessage(QWidget* parent, const QString& title, const QString& text,
                             const QString& details, PromptIcon icon);
    // A choice of one item of a list (the UN's locations of a table, the
    // state a table fills): its index, or nothing when cancelled. Prompts
    // without such a box take the first item.
    virtual std::optional<int> ChooseItem(QWidget* parent, const QString& title, const QString& label,
                                          const QStringList& items);
    // A beep for wrong input in a dialog.
    virtual void Beep() = 0;
    // The print dialog and the printer setup dialog on `printer`: true when
    // the user confirmed (the printer then holds the choices). Prompts that
    // do not print answer Cancel.
    virtual bool PrintDialog(QWidget* /*parent*/, QPrinter& /*printer*/) { return false; }
    virtual bool PrinterSetup(QWidget* /*parent*/, QPrinter& /*printer*/) { return false; }
};

// The question of an editing window that holds changes when Escape or the
// close box would end it: "Discard the changes?" with Discard and Cancel
// (the window's title as the box's). True when the user chose Discard.
bool AskDiscardChanges(QWidget* window);

// The program-wide prompts: real dialogs unless a test installed its own.
Prompts& CurrentPrompts();
// Installs p (not owned) and returns the previous one; nullptr restores the real dialogs.
Prompts* InstallPrompts(Prompts* p);

}  // namespace roz
