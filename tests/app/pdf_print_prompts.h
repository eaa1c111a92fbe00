#pragma once
// Prompts for the printing and chart file tests: the print dialog is
// "confirmed" by pointing the printer at a PDF file (portrait or landscape,
// in colour or grey scale); save dialogs take queued files; messages and
// beeps are recorded.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinter>
#include <deque>
#include <optional>
#include <vector>

#include "prompts.h"

namespace roz::test {

class PdfPrintPrompts final : public Prompts {
  public:
    PdfPrintPrompts() { previous_ = InstallPrompts(this); }
    ~PdfPrintPrompts() override { InstallPrompts(previous_); }

    // What the next print dialogs answer.
    bool confirm = true;
    QString pdfPath;
    std::optional<QPageLayout::Orientation> orientation = QPageLayout::Portrait;  // none: as set up
    bool grey = false;

    int printDialogs = 0;
    int setupDialogs = 0;
    int beeps = 0;
    std::vector<QString> messages;
    std::vector<FileDialogRequest> saveRequests;
    std::deque<std::optional<QString>> files;

    PromptAnswer Message(QWidget*, const QString& title, const QString& text, PromptIcon,
                         PromptButtons) override {
        messages.push_back(title + QStringLiteral(" / ") + text);
        return PromptAnswer::Ok;
    }
    std::optional<QString> OpenFile(QWidget*, const FileDialogRequest&) override { return Next(); }
    std::optional<QString> SaveFile(QWidget*, const FileDialogRequest& request) override {
        saveRequests.push_back(request);
        return Next();
    }
    void Beep() override { ++beeps; }
    bool PrintDialog(QWidget*, QPrinter& printer) override {
        ++printDialogs;
        if (!confirm)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        if (orientation)
            printer.setPageOrientation(*orientation);
        printer.setColorMode(grey ? QPrinter::GrayScale : QPrinter::Color);
        return true;
    }
    bool PrinterSetup(QWidget*, QPrinter& printer) override {
        ++setupDialogs;
        if (orientation)
            printer.setPageOrientation(*orientation);
        return confirm;
    }

  private:
    std::optional<QString> Next() {
        if (files.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return std::nullopt;
        }
        std::optional<QString> file = files.front();
        files.pop_front();
        return file;
    }
    Prompts* previous_ = nullptr;
};

}  // namespace roz::test
