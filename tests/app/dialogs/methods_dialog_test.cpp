/*
 * Checks how the methods text is split into lines and shown from a chosen line onwards, through
 * MethodsDialog with its scroll bar and through ShowMethodsFrom directly. The scroll bar's value
 * is the one-based number of the first line shown, and its maximum is the line count. Tests that
 * need their own methods.txt write it to a temporary folder before building the dialog.
 */
#include "methods_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include "methods_text.h"

namespace roz {
namespace {

class MethodsDialogTest : public ::testing::Test {
  protected:
    QString Folder() const { return dir_.path() + "/"; }
    void WriteMethods(const QByteArray& content) {
        QFile file(Folder() + "methods.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Numbers the lines from 1, so the beginning of a shown text tells which line it was taken
    // from.
    static QByteArray Lines(int n, const char* ending = "\n") {
        QByteArray text;
        for (int i = 1; i <= n; ++i)
            text += "line " + QByteArray::number(i) + ending;
        return text;
    }
    QTemporaryDir dir_;
};

TEST_F(MethodsDialogTest, FortyLinesScrollFromOneToForty) {
    WriteMethods(Lines(40));
    MethodsDialog dialog(nullptr, Folder());
    EXPECT_EQ(dialog.windowTitle(), "Calculation Methods");
    EXPECT_EQ(dialog.TextScroller()->minimum(), 1);
    EXPECT_EQ(dialog.TextScroller()->maximum(), 40);
    EXPECT_TRUE(dialog.MethodsText()->text().startsWith("line 1\nline 2\n"));
    // The last line may stand alone at the top; the range is not shortened to keep the page full.
    dialog.TextScroller()->setValue(40);
    EXPECT_EQ(dialog.MethodsText()->text(), "line 40\n");
    dialog.TextScroller()->setValue(39);
    EXPECT_EQ(dialog.MethodsText()->text(), "line 39\nline 40\n");
}

TEST_F(MethodsDialogTest, TheWheelOverTheTextScrollsIt) {
    WriteMethods(Lines(40));
    MethodsDialog dialog(nullptr, Folder());
    dialog.show();
    QLabel* text = dialog.MethodsText();
    const QPointF at(10, 10);
    // An angle delta of -120 is one wheel notch downwards. The event is sent to the label, not to
    // the scroll bar, so the dialog has to pass it on.
    QWheelEvent down(at, text->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(text, &down);
    EXPECT_GT(dialog.TextScroller()->value(), 1);
    // The number of lines per notch is left open; the text only has to begin at whatever line the
    // scroll bar now reports.
    EXPECT_TRUE(text->text().startsWith(QStringLiteral("line %1\n").arg(dialog.TextScroller()->value())));
}

TEST_F(MethodsDialogTest, MissingOrEmptyFile) {
    {
        MethodsDialog dialog(nullptr, Folder());
        EXPECT_EQ(dialog.MethodsText()->text(), "File 'methods.txt' not found!");
        EXPECT_EQ(dialog.TextScroller()->maximum(), 0);
    }
    WriteMethods("");
    MethodsDialog dialog(nullptr, Folder());
    EXPECT_EQ(dialog.MethodsText()->text(), "File 'methods.txt' not found!");
    EXPECT_EQ(dialog.TextScroller()->maximum(), 0);
}

TEST_F(MethodsDialogTest, ShowFromLine) {
    // Three lines ending in \r\n and one without an ending count as four, and all of them come
    // back ending in a plain \n.
    WriteMethods(Lines(3, "\r\n") + "last without line end");
    std::string text;
    const std::string path = (Folder() + "methods.txt").toStdString();
    EXPECT_EQ(ShowMethodsFrom(path, 1, text), 4);
    EXPECT_EQ(text, "line 1\nline 2\nline 3\nlast without line end\n");
    EXPECT_EQ(ShowMethodsFrom(path, 4, text), 4);
    EXPECT_EQ(text, "last without line end\n");
    EXPECT_EQ(ShowMethodsFrom(path, 5, text), 4);  // past the end
    // A start past the end gives the same text as a missing file although the count is still 4, so
    // this text alone does not prove that the file is missing.
    EXPECT_EQ(text, "File 'methods.txt' not found!");
}

TEST_F(MethodsDialogTest, InstalledMethodsTextReads) {
    std::string text;
    const int count = ShowMethodsFrom(ROZ_DATA_DIR "/methods.txt", 1, text);
    EXPECT_GT(count, 40);
    EXPECT_NE(text, kMethodsNotFound);
}

}  // namespace
}  // namespace roz
