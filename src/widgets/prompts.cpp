// The real prompts: Qt message boxes and file dialogs. Tests install their
// own implementation with InstallPrompts.

#include "prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace roz {

namespace {

// Texts of two lines arrive joined by a carriage return; Qt wants "\n".
QString DisplayText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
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
            default:
                return PromptAnswer::Cancel;  // Cancel, Escape and the close box
        }
    }

    std::optional<QString> OpenFile(QWidget* parent, const FileDialogRequest& request) override {
        QFileDialog dialog(parent, request.title, request.proposedPath, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        return Run(dialog);
    }

    std::optional<QString> SaveFile(QWidget* parent, const FileDialogRequest& request) override {
        QFileDialog dialog(parent, request.title, request.proposedPath, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Only an existing folder can be chosen; the dialog asks before it
        // replaces a file unless told not to.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
        if (!request.defaultSuffix.isEmpty())
            dialog.setDefaultSuffix(request.defaultSuffix);
        return Run(dialog);
    }

    void Beep() override { QApplication::beep(); }

    bool PrintDialog(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dialog(&printer, parent);
        return RunModal(dialog);
    }

    bool PrinterSetup(QWidget* parent, QPrinter& printer) override {
        QPageSetupDialog dialog(&printer, parent);
        return RunModal(dialog);
    }

  private:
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

Prompts& CurrentPrompts() {
    return installed ? *installed : RealPrompts();
}

Prompts* InstallPrompts(Prompts* p) {
    Prompts* previous = installed;
    installed = p;
    return previous;
}

}  // namespace roz
