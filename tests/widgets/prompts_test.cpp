// The real save dialog of Prompts: a name typed without an extension gets
// that of the file type chosen in the dialog.

#include "prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace roz {
namespace {

// Runs `act` on the file dialog once it is open (polling, so that a busy
// machine cannot make the test miss it), and closes the dialog whatever act
// did, so that a failed check never leaves a test waiting.
void WhenTheDialogOpens(std::function<void(QFileDialog*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        act(dialog);
        // A dialog that act left open (a failed check) is closed a little
        // later, once the events act caused have run.
        QPointer<QFileDialog> open(dialog);
        QTimer::singleShot(2000, [open] {
            if (open && open->isVisible())
                open->reject();
        });
    });
    poll->start();
}

std::optional<QString> SaveAs(const QString& folder, const QString& filter, const QString& typed) {
    WhenTheDialogOpens([&](QFileDialog* dialog) {
        if (!filter.isEmpty()) {
            // As the user picks the type in the dialog's type list, which
            // shows the types with their patterns.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            const int index = types->findText(filter);
            ASSERT_GE(index, 0) << filter.toStdString();
            types->setCurrentIndex(index);
            emit types->activated(index);
            emit types->textActivated(types->itemText(index));
        }
        // The name typed into the name box, as the user does.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(typed);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Save button
    });
    FileDialogRequest request;
    request.Title = QStringLiteral("Export Chart");
    request.Filter =
        QStringLiteral("PNG Picture (*.png);;SVG Drawing (*.svg);;PDF Page (*.pdf);;All Files (*)");
    request.DefaultSuffix = QStringLiteral("png");
    request.ProposedPath = folder;
    request.ConfirmOverwrite = false;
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

// The proposed name, accepted as it stands, keeps its plain extension (a
// pattern such as "*.[cC][sS][vV]" once became the file's extension), and the
// type list shows the patterns.
TEST(PromptsSaveFile, TheProposedNameKeepsItsPlainExtension) {
    QTemporaryDir dir;
    FileDialogRequest request;
    request.Title = QStringLiteral("Save ROZ Projection Results");
    request.Filter = QStringLiteral("CSV files (*.csv *.CSV);;All Files (*)");
    request.DefaultSuffix = QStringLiteral("csv");
    request.ProposedPath = dir.filePath(QStringLiteral("one-state.csv"));
    QString proposed, shownFilter;
    WhenTheDialogOpens([&](QFileDialog* dialog) {
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            proposed = name->text();
        shownFilter = dialog->selectedNameFilter();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<QString> chosen = CurrentPrompts().SaveFile(nullptr, request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, dir.filePath(QStringLiteral("one-state.csv")));
    EXPECT_EQ(proposed, "one-state.csv");
    EXPECT_EQ(shownFilter, "CSV files (*.csv *.CSV)");
}

// The print dialog shows the colour mode each time: the printer keeps it
// from the last print, and grey scale prints hatch patterns.
TEST(PromptsPrintDialog, TheColourModeIsShownEachTime) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    for (const QPrinter::ColorMode mode : {QPrinter::GrayScale, QPrinter::Color}) {
        printer.setColorMode(mode);
        bool shown = false, grey = false;
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->stop();
            poll->deleteLater();
            const auto* group = dialog->findChild<QWidget*>(QStringLiteral("colorMode"));
            const auto* greyscale = dialog->findChild<QRadioButton*>(QStringLiteral("grayscale"));
            shown = group && group->isVisible();
            grey = greyscale && greyscale->isChecked();
            dialog->reject();
        });
        poll->start();
        EXPECT_FALSE(CurrentPrompts().PrintDialog(nullptr, printer));
        EXPECT_TRUE(shown);
        EXPECT_EQ(grey, mode == QPrinter::GrayScale);
    }
}

}  // namespace
}  // namespace roz
