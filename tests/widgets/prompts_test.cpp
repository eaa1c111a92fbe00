// The real dialogs of Prompts: a name typed without an extension gets that
// of the file type chosen in the dialog, which a save dialog of several
// types also reports; a message with a long part scrolls it.

#include "prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "long_message_dialog.h"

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

// Picks the file type `filter` (none: the proposed one stays) and types the
// name, then saves.
void PickTypeAndName(const QString& filter, const QString& typed) {
    WhenTheDialogOpens([filter, typed](QFileDialog* dialog) {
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
}

std::optional<QString> SaveAs(const QString& folder, const QString& filter, const QString& typed) {
    PickTypeAndName(filter, typed);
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

// Two types of one extension: the dialog tells which one the user chose.
TEST(PromptsSaveFileOfType, TheChosenTypeComesBackWithThePath) {
    QTemporaryDir dir;
    FileDialogRequest request;
    request.Title = QStringLiteral("Export Data");
    request.Filter = QStringLiteral("Input data (*.csv);;Results data (*.csv)");
    request.DefaultSuffix = QStringLiteral("csv");
    request.ProposedPath = dir.path();
    request.ConfirmOverwrite = false;
    for (const char* type : {"", "Results data (*.csv)", "Input data (*.csv)"}) {
        SCOPED_TRACE(type);
        PickTypeAndName(QString::fromLatin1(type), QStringLiteral("table"));
        const std::optional<ChosenFile> chosen = CurrentPrompts().SaveFileOfType(nullptr, request);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(chosen->Path, dir.filePath(QStringLiteral("table.csv")));
        EXPECT_EQ(chosen->FileType, *type ? QString::fromLatin1(type) : QStringLiteral("Input data (*.csv)"));
    }
}

// Prompts of their own that know no long message show it as one message.
TEST(PromptsLongMessage, PromptsWithoutTheBoxShowOneMessage) {
    struct Plain final : Prompts {
        QString shown;
        PromptAnswer Message(QWidget*, const QString&, const QString& text, PromptIcon,
                             PromptButtons) override {
            shown = text;
            return PromptAnswer::Ok;
        }
        std::optional<QString> OpenFile(QWidget*, const FileDialogRequest&) override { return std::nullopt; }
        std::optional<QString> SaveFile(QWidget*, const FileDialogRequest&) override {
            return QStringLiteral("/tmp/x.csv");
        }
        void Beep() override {}
    } plain;
    plain.LongMessage(nullptr, QStringLiteral("Import Data"), QStringLiteral("Refused."),
                      QStringLiteral("a.csv:2: bad\n"), PromptIcon::Exclamation);
    EXPECT_EQ(plain.shown, "Refused.\r\ra.csv:2: bad\n");
    FileDialogRequest request;
    request.Filter = QStringLiteral("Input data (*.csv);;Results data (*.csv)");
    const std::optional<ChosenFile> chosen = plain.SaveFileOfType(nullptr, request);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->FileType, "Input data (*.csv)");
}

// The details stay lines (never wrapped) in a read-only box that scrolls
// once they are longer than it; Ok closes the box.
TEST(PromptsLongMessage, TheDetailsScrollWhenLong) {
    for (const int lines : {3, 21, 400}) {
        SCOPED_TRACE(lines);
        QString details;
        for (int i = 1; i <= lines; ++i)
            details += QStringLiteral("table.csv:%1: the year \"1991\" starts no period\n").arg(i + 1);
        bool seen = false;
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* box = qobject_cast<LongMessageDialog*>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll->stop();
            poll->deleteLater();
            seen = true;
            const QPlainTextEdit* shown = box->Details();
            EXPECT_TRUE(shown->isReadOnly());
            EXPECT_EQ(shown->lineWrapMode(), QPlainTextEdit::NoWrap);
            EXPECT_EQ(shown->blockCount(), lines);  // the last line end adds no empty line
            EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("LongMessageText"))->text(),
                      "Refused.\nNothing changed.");
            EXPECT_EQ(box->windowTitle(), "Import Data");
            // Up to two dozen lines show whole; more scroll.
            EXPECT_EQ(shown->verticalScrollBar()->maximum() > 0, lines > 24);
            EXPECT_LT(box->height(), QApplication::primaryScreen()->availableGeometry().height());
            box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        poll->start();
        CurrentPrompts().LongMessage(nullptr, QStringLiteral("Import Data"),
                                     QStringLiteral("Refused.\rNothing changed."), details,
                                     PromptIcon::Exclamation);
        EXPECT_TRUE(seen);
    }
}

// The question before unsaved work is dropped: "&Save", "&Discard" and
// "Cancel", Cancel the default (a Return meant for a file dialog keeps
// everything) and Escape; each button gives its own answer.
TEST(PromptsSaveQuestion, CancelIsTheDefaultAndEscape) {
    const struct {
        QMessageBox::StandardButton press;  // NoButton: Escape
        PromptAnswer answer;
    } cases[] = {{QMessageBox::NoButton, PromptAnswer::Cancel},
                 {QMessageBox::Cancel, PromptAnswer::Cancel},
                 {QMessageBox::Save, PromptAnswer::Save},
                 {QMessageBox::Discard, PromptAnswer::Discard}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.press));
        bool seen = false;
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll->stop();
            poll->deleteLater();
            seen = true;
            EXPECT_EQ(box->standardButtons(), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
            EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Cancel));
            EXPECT_EQ(box->windowTitle(), "Unsaved Changes");
            EXPECT_EQ(box->text(), "Changed! Save?\n\n/data/a.roz");
            if (c.press == QMessageBox::NoButton) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(box, &escape);
            } else
                box->button(c.press)->click();
        });
        poll->start();
        EXPECT_EQ(CurrentPrompts().Message(nullptr, QStringLiteral("Unsaved Changes"),
                                           QStringLiteral("Changed! Save?\r\r/data/a.roz"),
                                           PromptIcon::Exclamation, PromptButtons::SaveDiscardCancel),
                  c.answer);
        EXPECT_TRUE(seen);
    }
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

namespace roz {
namespace {

// The list choice: the items in their order, the one picked given back by
// its index, Cancel giving nothing. ROZ_SCREENSHOTS=folder keeps a picture.
TEST(PromptsChooseItem, ThePickedItemComesBackByItsIndex) {
    const QStringList items = {QStringLiteral("Utopia"), QStringLiteral("Erewhon"),
                               QStringLiteral("Atlantis")};
    for (const bool cancel : {false, true}) {
        bool seen = false;
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            poll->stop();
            poll->deleteLater();
            seen = true;
            EXPECT_EQ(dialog->windowTitle(), "Import Data");
            EXPECT_EQ(dialog->comboBoxItems(), items);
            if (const char* shots = std::getenv("ROZ_SCREENSHOTS"); shots && !cancel)
                dialog->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath("choose-item.png"));
            if (cancel) {
                dialog->reject();
            } else {
                dialog->setTextValue(items[1]);
                dialog->accept();
            }
        });
        poll->start();
        const std::optional<int> chosen = CurrentPrompts().ChooseItem(
            nullptr, QStringLiteral("Import Data"), QStringLiteral("The location to import:"), items);
        EXPECT_TRUE(seen);
        EXPECT_EQ(chosen, cancel ? std::nullopt : std::optional<int>(1));
    }
}

}  // namespace
}  // namespace roz
