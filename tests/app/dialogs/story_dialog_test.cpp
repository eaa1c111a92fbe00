/*
 * These tests check the projection's story text, which the scenario keeps with "\r" between lines
 * and the editor shows with "\n". The plain conversions are tested first, then the modal dialog is
 * driven by a timer that edits the text and leaves by a chosen way. The dialog hands back an edit
 * only when the text differs, and the story changes when that edit is applied to a scenario.
 */
#include "story_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "dialogs.h"
#include "story_text.h"

namespace roz {
namespace {

TEST(StoryTextTest, CarriageReturnsBecomeLinesAndBack) {
    EXPECT_EQ(StoryToEditorText("one\rtwo\rthree"), "one\ntwo\nthree");
    // A "\r\n" pair is one line break, not two.
    EXPECT_EQ(StoryToEditorText("a\r\nb"), "a\nb");
    EXPECT_EQ(EditorTextToStory("one\ntwo\nthree"), "one\rtwo\rthree");
    EXPECT_EQ(EditorTextToStory("one\r\ntwo\r\n"), "one\rtwo\r");
    // The empty line between the two returns survives the way there and back.
    EXPECT_EQ(EditorTextToStory(StoryToEditorText("x\r\ry")), "x\r\ry");
}

TEST(StoryTextTest, StoryChangesOnlyWhenTheTextDiffers) {
    std::string story = "one\rtwo\rthree";
    // The editor's text is converted before it is compared, so another kind of line break alone is
    // no change.
    EXPECT_FALSE(ApplyEditedStory(story, "one\r\ntwo\r\nthree"));
    EXPECT_EQ(story, "one\rtwo\rthree");
    EXPECT_TRUE(ApplyEditedStory(story, "one\ntwo\nthree\nfour"));
    EXPECT_EQ(story, "one\rtwo\rthree\rfour");
}

enum class Leave { Ok, Escape, CloseBox };

// Runs the story dialog and lets edit change its text before it is left by
// "&Ok", Escape or the close box.
bool RunStory(std::string& story, std::function<void(QPlainTextEdit*)> edit, Leave leave = Leave::Ok) {
    // The timer is set before the dialog opens, because RunStoryDialog does not return until the
    // dialog is left. The lambda runs inside the dialog's own event loop.
    QTimer::singleShot(0, [edit, leave] {
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Projection Information");
        auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("InforText"));
        ASSERT_NE(text, nullptr);
        edit(text);
        if (leave == Leave::Ok)
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("InforOk")), Qt::LeftButton);
        else if (leave == Leave::Escape)
            QTest::keyClick(text, Qt::Key_Escape);
        else
            dialog->close();
    });
    std::unique_ptr<StoryEdit> storyEdit = RunStoryDialog(nullptr, story);
    // No edit means the text was left as it was, and the caller's story is not touched.
    if (!storyEdit)
        return false;
    // The edit works on a whole scenario, so an otherwise empty one carries the story in and the
    // result out.
    Scenario scenario;
    scenario.Header.StoryText = story;
    storyEdit->Apply(scenario);
    story = scenario.Header.StoryText;
    return true;
}

TEST(StoryDialogTest, ThreeLinesComeBackUnchanged) {
    std::string story = "First line\rSecond line\rThird line";
    QString shown;
    // Capturing by reference works here because RunStory returns only after the lambda has run.
    EXPECT_FALSE(RunStory(story, [&](QPlainTextEdit* text) { shown = text->toPlainText(); }));
    EXPECT_EQ(shown, "First line\nSecond line\nThird line");
    EXPECT_EQ(story, "First line\rSecond line\rThird line");
}

TEST(StoryDialogTest, AddedLineChangesTheStory) {
    std::string story = "First line\rSecond line";
    EXPECT_TRUE(RunStory(story, [](QPlainTextEdit* text) {
        // Keys go in at the cursor, so it is moved to the end first.
        text->moveCursor(QTextCursor::End);
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, "Third line");
    }));
    EXPECT_EQ(story, "First line\rSecond line\rThird line");
}

TEST(StoryDialogTest, EscapeAndTheCloseBoxKeepWhatWasTyped) {
    // Neither way out discards the text: both give an edit, just as "&Ok" does.
    for (const Leave leave : {Leave::Escape, Leave::CloseBox}) {
        std::string story = "First line";
        EXPECT_TRUE(RunStory(
            story,
            [](QPlainTextEdit* text) {
                text->moveCursor(QTextCursor::End);
                QTest::keyClicks(text, " and more");
            },
            leave));
        EXPECT_EQ(story, "First line and more");
    }
}

TEST(StoryDialogTest, DialogHasOnlyOk) {
    StoryDialog dialog(nullptr, "x");
    EXPECT_EQ(dialog.objectName(), "InforDlg");
    EXPECT_EQ(dialog.OkButton()->text(), "&Ok");
    // The search goes through nested children too, so there is no Cancel button anywhere in the
    // dialog.
    EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 1);
    EXPECT_EQ(dialog.StoryText()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

}  // namespace
}  // namespace roz
