// The real prompts: Qt message boxes and file dialogs. Tests install their
// own implementation with InstallPrompts.

#include "prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include "long_message_dialog.h"

namespace roz {

namespace {

// Texts of two lines arrive joined by a carriage return; Qt wants "\n".
QString DisplayText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

// The extension of the first "*.ext" pattern of the file type `shown` (its
// name with or without the patterns) in a Qt filter "Name (*.a *.b);;...";
// `fallback` for a type without one, such as "All Files (*)".
QString SuffixOfFileType(const QString& filter, const QString& shown, const QString& fallback) {
    for (const QString& type : filter.split(QStringLiteral(";;"))) {
        const qsizetype open = type.indexOf(QStringLiteral(" ("));
        if (type != shown && type.left(open).trimmed() != shown.trimmed())
            continue;
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(type);
        return m.hasMatch() ? m.captured(1) : fallback;
    }
    return fallback;
}

QMessageBox::Icon BoxIcon(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::Information:
            return QMessageBox::Information;
        case PromptIcon::Exclamation:
            return QMessageBox::Warning;
        case PromptIcon::Question:
            return QMessageBox::Question;
        case PromptIcon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

class QtPrompts final : public Prompts {
  public:
    PromptAnswer Message(QWidget* parent, const QString& title, const QString& text, PromptIcon icon,
                         PromptButtons buttons) override {
        QMessageBox box(BoxIcon(icon), title, DisplayText(text), QMessageBox::NoButton, parent);
        switch (buttons) {
            case PromptButtons::Ok:
                box.setStandardButtons(QMessageBox::Ok);
                break;
            case PromptButtons::YesNo:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
                break;
            case PromptButtons::YesNoCancel:
                box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
                break;
            case PromptButtons::OkCancel:
                box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
                break;
            case PromptButtons::DiscardCancel:
                box.setStandardButtons(QMessageBox::Discard | QMessageBox::Cancel);
                box.setDefaultButton(QMessageBox::Cancel);
                break;
            case PromptButtons::SaveDiscardCancel:
                box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
                box.setDefaultButton(QMessageBox::Cancel);
                box.setEscapeButton(QMessageBox::Cancel);
                break;
        }
        // A busy pointer must not hide the question's buttons.
        const bool busy = QApplication::overrideCursor() != nullptr;
        if (busy)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        const int answer = box.exec();
        if (busy)
            QApplication::restoreOverrideCursor();
        switch (answer) {
            case QMessageBox::Yes:
                return PromptAnswer::Yes;
            case QMessageBox::No:
                return PromptAnswer::No;
            case QMessageBox::Ok:
                return PromptAnswer::Ok;
            case QMessageBox::Discard:
                return PromptAnswer::Discard;
            case QMessageBox::Save:
                return PromptAnswer::Save;
            default:
                return PromptAnswer::Cancel;  // Cancel, Escape and the close box
        }
    }

    std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) override {
        QFileDialog dialog(parent, request.Title, request.ProposedPath, request.Filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        return Run(dialog);
    }

    QStringList OpenFiles(QWidget* parent, const FileDialogRequest& request) override {
        QFileDialog dialog(parent, request.Title, request.ProposedPath, request.Filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        if (!Run(dialog))
            return {};
        return dialog.selectedFiles();
    }

    std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) override {
        QFileDialog dialog(parent, request.Title, request.ProposedPath, request.Filter);
        SetUpSave(dialog, request);
        return Run(dialog);
    }

    std::optional<ChosenFile> SaveFileOfType(QWidget* parent, const FileDialogRequest& request) override {
        QFileDialog dialog(parent, request.Title, request.ProposedPath, request.Filter);
        SetUpSave(dialog, request);
        const std::optional<QString> path = Run(dialog);
        if (!path)
            return std::nullopt;
        return ChosenFile{*path, dialog.selectedNameFilter()};
    }

    void LongMessage(QWidget* parent, const QString& title, const QString& text, const QString& details,
                     PromptIcon icon) override {
        LongMessageDialog dialog(parent, title, DisplayText(text), details, icon);
        RunModal(dialog);
    }

    std::optional<int> ChooseItem(QWidget* parent, const QString& title, const QString& label,
                                  const QStringList& items) override {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(label);
        dialog.setComboBoxItems(items);
        dialog.setComboBoxEditable(false);
        dialog.setOption(QInputDialog::UseListViewForComboBoxItems, items.size() > 8);
        if (!RunModal(dialog))
            return std::nullopt;
        const int index = int(items.indexOf(dialog.textValue()));
        return index >= 0 ? std::optional<int>(index) : std::nullopt;
    }

    void Beep() override { QApplication::beep(); }

    bool PrintDialog(QWidget* parent, QPrinter& printer) override {
        // One chart on one page: no selection and no page range; printing to
        // a file stays (on a machine without printers it is the only way),
        // and the copies are left to the printer driver.
        QPrintDialog dialog(&printer, parent);
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        printer.setPrintRange(QPrinter::AllPages);
        ShowColourMode(dialog);
        return RunModal(dialog);
    }

    bool PrinterSetup(QWidget* parent, QPrinter& printer) override {
        QPageSetupDialog dialog(&printer, parent);
        return RunModal(dialog);
    }

  private:
    static void SetUpSave(QFileDialog& dialog, const FileDialogRequest& request) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Only an existing folder can be chosen; the dialog asks before it
        // replaces a file unless told not to.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.ConfirmOverwrite);
        if (!request.DefaultSuffix.isEmpty()) {
            dialog.setDefaultSuffix(request.DefaultSuffix);
            // A name typed without an extension gets that of the file type
            // chosen in the dialog ("All Files (*)" keeps the default).
            // The signal and the dialog name the type as shown, without its
            // patterns: it is looked up in the request's filter.
            QObject::connect(
                &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &request](const QString& shown) {
                    dialog.setDefaultSuffix(SuffixOfFileType(request.Filter, shown, request.DefaultSuffix));
                });
        }
    }

    // The printer keeps its colour mode from one print to the next, and grey
    // scale prints the hatch patterns: the dialog opens with its options
    // shown, so that the user sees the colour mode each time.
    static void ShowColourMode(QPrintDialog& dialog) {
        auto* mode = dialog.findChild<QWidget*>(QStringLiteral("colorMode"));
        if (!mode)
            return;
        // Its tab of the options becomes the current one ...
        for (QWidget* w = mode; w && w != &dialog; w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget()
                                                                         : nullptr);
                tabs && tabs->indexOf(w) >= 0) {
                tabs->setCurrentWidget(w);
                break;
            }
        // ... and the options are expanded.
        if (!mode->isVisibleTo(&dialog))
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                if (button->text().endsWith(QStringLiteral(">>"))) {  // "&Options >>"
                    button->click();
                    break;
                }
    }

    static bool RunModal(QDialog& dialog) {
        const bool busy = QApplication::overrideCursor() != nullptr;
        if (busy)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        if (busy)
            QApplication::restoreOverrideCursor();
        return accepted;
    }

    static std::optional<QString> Run(QFileDialog& dialog) {
        const bool busy = QApplication::overrideCursor() != nullptr;
        if (busy)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        if (busy)
            QApplication::restoreOverrideCursor();
        if (!accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().constFirst();
    }
};

QtPrompts& RealPrompts() {
    static QtPrompts prompts;
    return prompts;
}

Prompts* installed = nullptr;

}  // namespace

QStringList Prompts::OpenFiles(QWidget* parent, const FileDialogRequest& request) {
    const std::optional<QString> path = OpenFile(parent, request);
    return path ? QStringList{*path} : QStringList{};
}

std::optional<ChosenFile> Prompts::SaveFileOfType(QWidget* parent, const FileDialogRequest& request) {
    const std::optional<QString> path = SaveFile(parent, request);
    if (!path)
        return std::nullopt;
    return ChosenFile{*path, request.Filter.section(QStringLiteral(";;"), 0, 0)};
}

void Prompts::LongMessage(QWidget* parent, const QString& title, const QString& text, const QString& details,
                          PromptIcon icon) {
    Message(parent, title, text + QStringLiteral("\r\r") + details, icon, PromptButtons::Ok);
}

std::optional<int> Prompts::ChooseItem(QWidget*, const QString&, const QString&, const QStringList& items) {
    return items.isEmpty() ? std::nullopt : std::optional<int>(0);
}

Prompts& CurrentPrompts() {
    return installed ? *installed : RealPrompts();
}

Prompts* InstallPrompts(Prompts* p) {
    Prompts* previous = installed;
    installed = p;
    return previous;
}

bool AskDiscardChanges(QWidget* window) {
    const QString title = window ? window->windowTitle() : QString();
    return CurrentPrompts().Message(window, title, QStringLiteral("Discard the changes?"),
                                    PromptIcon::Question,
                                    PromptButtons::DiscardCancel) == PromptAnswer::Discard;
}

}  // namespace roz
