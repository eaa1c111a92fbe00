// The dialogs reached from the main window's menus: New, Story, Calculation
// Methods, Help and About.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "help_file.h"
#include "main_window.h"
#include "number_symbols.h"
#include "scripted_prompts.h"
#include "widget_helpers.h"

namespace roz {
namespace {

// ROZ_DATA_DIR has to expand to a string literal, because it is joined with the slash at compile
// time. The slash lets a relative name be appended directly, as the help test does with
// "help/index.html".
const QString kData = QStringLiteral(ROZ_DATA_DIR "/");

// A started main window for each test. The scripted prompts are declared before the window, so
// they are constructed first and destroyed after it, and the window never runs without them.
class MainWindowDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        // The replacement only records the URL and reports success, so a test starts no real
        // viewer. It captures this fixture, so TearDown must put the earlier opener back before
        // the fixture goes.
        previousOpener_ = InstallDocumentOpener([this](const QUrl& url) {
            opened_.push_back(url);
            return true;
        });
        window_.StartUp(kData);
    }
    void TearDown() override {
        // Closing a changed document raises the save question, which would need an answer that the
        // test has not scripted.
        window_.Document().MarkSaved();
        window_.close();
        InstallDocumentOpener(previousOpener_);
    }
    // Gives null when no action bears the name. Trigger checks for that; tests that call it
    // directly rely on the name being right.
    QAction* Action(const char* name) { return window_.findChild<QAction*>(QLatin1String(name)); }

    // Runs a menu command whose modal dialog is answered by answer.
    void Trigger(const char* action, const char* dialogName, std::function<void(QWidget*)> answer) {
        bool seen = false;
        // Must be queued before the trigger: trigger() does not return while the modal dialog
        // runs, and the dialog's own event loop is what fires the timer. The answer has to close
        // the dialog, or trigger() would wait on. A failed ASSERT in here leaves only the lambda.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), dialogName);
            seen = true;
            answer(dialog);
        });
        QAction* a = Action(action);
        ASSERT_NE(a, nullptr) << action;
        ASSERT_TRUE(a->isEnabled()) << action;
        a->trigger();
        // Catches a command that returned without opening a dialog, in which case none of the
        // checks in the lambda ran.
        EXPECT_TRUE(seen) << action;
    }
    static void Click(QWidget* dialog, const char* button) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }

    test::ScriptedPrompts prompts_;
    MainWindow window_;
    DocumentOpener previousOpener_;
    std::vector<QUrl> opened_;
};

TEST_F(MainWindowDialogsTest, NewThenExitAsksTheSaveQuestion) {
    Trigger("FileNew", "NewProjection", [](QWidget* dialog) { Click(dialog, "NewOk"); });
    EXPECT_EQ(window_.Document().Data().Header.FileName, "noname.roz");
    EXPECT_EQ(window_.Document().Data().Header.StateCount, 4);
    EXPECT_TRUE(window_.Document().Untitled());
    EXPECT_EQ(test::ShownTitle(window_), "ROZ Population Module [noname.roz]*");
    EXPECT_TRUE(Action("MenuTransit")->isEnabled());

    // A second New offers to copy; with one state the transitions are off.
    prompts_.Answer(PromptAnswer::Discard);  // no save
    prompts_.Answer(PromptAnswer::Yes);      // but copy
    Trigger("FileNew", "NewProjection", [](QWidget* dialog) {
        auto* states = dialog->findChild<QLineEdit*>(QStringLiteral("StatesNumberText"));
        // With the old count selected, the typed digit replaces it instead of being added to it.
        states->selectAll();
        QTest::keyClicks(states, "1");
        Click(dialog, "NewOk");
    });
    // The first New asked nothing, so these are the two questions of the second, in the order of
    // the scripted answers.
    ASSERT_EQ(prompts_.messages.size(), 2u);
    EXPECT_EQ(prompts_.messages[0].Title, "Unsaved Changes");
    EXPECT_EQ(prompts_.messages[1].Title, "New ROZ Projection");
    EXPECT_EQ(window_.Document().Data().Header.StateCount, 1);
    EXPECT_FALSE(Action("MenuTransit")->isEnabled());

    prompts_.Answer(PromptAnswer::Cancel);
    EXPECT_FALSE(window_.close());  // Exit right after New asks, and Cancel keeps the window
    ASSERT_EQ(prompts_.messages.size(), 3u);
    EXPECT_EQ(prompts_.messages[2].Title, "Unsaved Changes");
}

TEST_F(MainWindowDialogsTest, StoryMarksTheScenarioChangedOnlyWhenEdited) {
    Trigger("FileNew", "NewProjection", [](QWidget* dialog) { Click(dialog, "NewOk"); });
    // New leaves the document changed; clearing that makes the checks below speak of the story
    // dialog alone.
    window_.Document().MarkSaved();
    Trigger("EditStory", "InforDlg", [](QWidget* dialog) { Click(dialog, "InforOk"); });
    EXPECT_FALSE(window_.Document().Changed());
    EXPECT_EQ(window_.Document().Data().Header.StoryText, "?");
    Trigger("EditStory", "InforDlg", [](QWidget* dialog) {
        auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("InforText"));
        text->setPlainText(QStringLiteral("Base variant\nFertility of 2020"));
        Click(dialog, "InforOk");
    });
    EXPECT_TRUE(window_.Document().Changed());
    // The box separates lines with \n, the scenario stores them with \r.
    EXPECT_EQ(window_.Document().Data().Header.StoryText, "Base variant\rFertility of 2020");
}

TEST_F(MainWindowDialogsTest, CalculationMethodsFromTheWorkingDirectory) {
    Trigger("MenuCalc", "CalculationDlg", [](QWidget* dialog) {
        auto* text = dialog->findChild<QLabel*>(QStringLiteral("CalculationText"));
        EXPECT_TRUE(text->text().startsWith("CALCULATION METHODS"));
        EXPECT_GT(dialog->findChild<QScrollBar*>(QStringLiteral("TextScroller"))->maximum(), 40);
        Click(dialog, "CalcOk");
    });
}

TEST_F(MainWindowDialogsTest, HelpOpensTheDocumentNamedByTheSettings) {
    // Triggered directly, since help opens no modal dialog to answer.
    Action("HelpFile")->trigger();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], QUrl::fromLocalFile(kData + "help/index.html"));
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(MainWindowDialogsTest, AboutTakesTheStatusWindowsBackground) {
    // Read before the dialog opens. The two windows use different palette roles: Button in the
    // status window, Window in the dialog.
    const QColor status =
        window_.findChild<QWidget*>(QStringLiteral("StatusWindow"))->palette().color(QPalette::Button);
    Trigger("About", "AboutBox", [&](QWidget* dialog) {
        EXPECT_EQ(dialog->palette().color(QPalette::Window), status);
        Click(dialog, "AboutOk");
    });
}

}  // namespace
}  // namespace roz
