#pragma once
// Prompts for tests: answers and chosen files are queued in advance; every
// message, question and beep is recorded. A plain message (an Ok button only)
// takes a queued answer when there is one and is acknowledged otherwise; a
// question or file dialog without a queued answer fails the test (and is
// cancelled) instead of blocking.

#include <deque>
#include <optional>
#include <vector>

#include "prompts.h"

namespace roz::test {

struct AskedMessage {
    QString Title;
    QString Text;
    PromptIcon Icon;
    PromptButtons Buttons;
    // The long part of a LongMessage; empty for the others.
    QString Details;
};

class ScriptedPrompts final : public Prompts {
  public:
    ScriptedPrompts() { previous_ = InstallPrompts(this); }
    ~ScriptedPrompts() override { InstallPrompts(previous_); }

    void Answer(PromptAnswer answer) { answers_.push_back(answer); }
    void ChooseFile(std::optional<QString> path) {
        files_.push_back({path.has_value(), path.value_or(QString()), {}, {}});
    }
    // Several files chosen at once in an open dialog that allows it.
    void ChooseFiles(QStringList paths) { files_.push_back({true, {}, {}, std::move(paths)}); }
    // A file of a save dialog of several types, and the type chosen (an
    // entry of the request's filter); ChooseFile takes the first type.
    void ChooseFileOfType(QString path, QString fileType) {
        files_.push_back({true, std::move(path), std::move(fileType), {}});
    }
    // The answer to the next print or printer setup dialog.
    void ConfirmPrint(bool confirm) { prints_.push_back(confirm); }

    PromptAnswer Message(QWidget*, const QString& title, const QString& text, PromptIcon icon,
                         PromptButtons buttons) override;
    std::optional<QString> OpenFile(QWidget*, const FileDialogRequest& request) override;
    QStringList OpenFiles(QWidget*, const FileDialogRequest& request) override;
    std::optional<QString> SaveFile(QWidget*, const FileDialogRequest& request) override;
    std::optional<ChosenFile> SaveFileOfType(QWidget*, const FileDialogRequest& request) override;
    void LongMessage(QWidget*, const QString& title, const QString& text, const QString& details,
                     PromptIcon icon) override {
        messages.push_back({title, text, icon, PromptButtons::Ok, details});
    }
    // The answer to the next list choice (nothing: cancelled).
    void ChooseListItem(std::optional<int> index) { items_.push_back(index); }
    std::optional<int> ChooseItem(QWidget*, const QString& title, const QString& label,
                                  const QStringList& items) override {
        itemRequests.push_back({title, label, items});
        if (items_.empty())
            return std::nullopt;
        const std::optional<int> index = items_.front();
        items_.pop_front();
        return index;
    }
    void Beep() override { ++beeps; }
    bool PrintDialog(QWidget*, QPrinter&) override { return NextPrint("print"); }
    bool PrinterSetup(QWidget*, QPrinter&) override { return NextPrint("printer setup"); }

    std::vector<AskedMessage> messages;
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    struct ItemRequest {
        QString Title, Label;
        QStringList Items;
    };
    std::vector<ItemRequest> itemRequests;
    int beeps = 0;
    int printDialogs = 0;
    bool AllUsed() const { return answers_.empty() && files_.empty() && prints_.empty() && items_.empty(); }

  private:
    struct QueuedFile {
        bool Chosen = false;  // false: the dialog is cancelled
        QString Path;
        QString FileType;   // empty: the request's first
        QStringList Paths;  // ChooseFiles: all of them
    };
    // The next file; false when the dialog is cancelled (or unexpected).
    bool NextFile(QueuedFile& file);
    bool NextPrint(const char* what);
    Prompts* previous_ = nullptr;
    std::deque<PromptAnswer> answers_;
    std::deque<QueuedFile> files_;
    std::deque<bool> prints_;
    std::deque<std::optional<int>> items_;
};

}  // namespace roz::test
