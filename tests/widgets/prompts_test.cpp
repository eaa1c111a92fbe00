// The real save dialog of Prompts: a name typed without an extension gets
// that of the file type chosen in the dialog.

#include "prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace roz {
namespace {

std::optional<QString> SaveAs(const QString& folder, const QString& filter, const QString& typed) {
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (!filter.isEmpty()) {
            // As the user picks the type in the dialog's type list.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            const int index =
                types->findText(filter.section(QStringLiteral(" ("), 0, 0));  // shown without patterns
            ASSERT_GE(index, 0) << filter.toStdString();
            types->setCurrentIndex(index);
            emit types->activated(index);
            emit types->textActivated(types->itemText(index));
        }
        dialog->selectFile(typed);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button
    });
    FileDialogRequest request;
    request.title = QStringLiteral("Export Chart");
    request.filter =
        QStringLiteral("PNG Picture (*.png);;SVG Drawing (*.svg);;PDF Page (*.pdf);;All Files (*)");
    request.defaultSuffix = QStringLiteral("png");
    request.proposedPath = folder;
    request.confirmOverwrite = false;
    return CurrentPrompts().SaveFile(nullptr, request);
}

TEST(PromptsSaveFile, TheChosenFileTypeGivesTheExtension) {
    QTemporaryDir dir;
    const struct {
        const char* filter;
        const char* typed;
        const char* file;
    } cases[] = {
        {"", "chart", "chart.png"},
        {"SVG Drawing (*.svg)", "chart", "chart.svg"},
        {"PDF Page (*.pdf)", "chart", "chart.pdf"},
        {"SVG Drawing (*.svg)", "chart.png", "chart.png"},  // a typed extension stays
        {"All Files (*)", "chart", "chart.png"},
    };
    for (const auto& c : cases) {
        const std::optional<QString> path = SaveAs(dir.path(), QString::fromLatin1(c.filter), c.typed);
        ASSERT_TRUE(path.has_value()) << c.filter;
        EXPECT_EQ(QFileInfo(*path).fileName(), c.file) << c.filter;
    }
}

}  // namespace
}  // namespace roz
