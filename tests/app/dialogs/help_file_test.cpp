/*
 * Replaces the document opener with one that records each URL and answers openResult_, so
 * OpenHelpFile can be driven without starting a browser. Three outcomes are told apart: the URL
 * reaches the opener, a not-found message goes to the scripted prompts while the opener is left
 * alone, or the opener answers false and a HelpWindow appears under the parent. SetUp puts one
 * index.html in a temporary folder, and TearDown reinstates the previous opener.
 */
#include "help_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include "dialogs.h"
#include "help_window.h"
#include "scripted_prompts.h"

namespace roz {
namespace {

class HelpFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The lambda captures this fixture, so the previous opener is kept for TearDown; left
        // installed, the lambda would outlive the object it points to.
        previous_ = InstallDocumentOpener([this](const QUrl& url) {
            opened_.push_back(url);
            return openResult_;
        });
        QFile file(Folder() + "index.html");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
    }
    void TearDown() override { InstallDocumentOpener(previous_); }
    QString Folder() const { return dir_.path() + "/"; }

    void ExpectNotFoundMessage() {
        ASSERT_EQ(prompts_.messages.size(), 1u);
        EXPECT_EQ(prompts_.messages[0].Title, "Help-file not found");
        EXPECT_EQ(
            prompts_.messages[0].Text,
            "The Help-file has to be copied to the ROZ-directory! After copying, please retry selecting the "
            "Help menu-item!");
        EXPECT_EQ(prompts_.messages[0].Icon, PromptIcon::Exclamation);
    }

    QTemporaryDir dir_;
    test::ScriptedPrompts prompts_;
    DocumentOpener previous_;
    std::vector<QUrl> opened_;
    bool openResult_ = true;
};

TEST_F(HelpFileTest, ExistingFileIsOpenedWithTheDefaultProgram) {
    OpenHelpFile(nullptr, Folder(), "index.html");
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], QUrl::fromLocalFile(Folder() + "index.html"));
    EXPECT_TRUE(prompts_.messages.empty());
}

TEST_F(HelpFileTest, MissingFileGivesTheMessage) {
    OpenHelpFile(nullptr, Folder(), "help/index.html");
    EXPECT_TRUE(opened_.empty());
    ExpectNotFoundMessage();
}

TEST_F(HelpFileTest, MissingKeyGivesTheMessage) {
    OpenHelpFile(nullptr, Folder(), "");
    EXPECT_TRUE(opened_.empty());
    ExpectNotFoundMessage();
}

TEST_F(HelpFileTest, WithoutABrowserTheHelpWindowShowsTheDocument) {
    // The opener still records the URL but answers false, and that answer is what brings up the
    // built-in window instead of a message.
    openResult_ = false;
    QWidget parent;
    OpenHelpFile(&parent, ROZ_DATA_DIR "/", "help/index.html");
    EXPECT_EQ(opened_.size(), 1u);
    EXPECT_TRUE(prompts_.messages.empty());
    auto* window = parent.findChild<HelpWindow*>(QStringLiteral("HelpWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    // Maximised, covering the screen's available area even where the
    // desktop does not maximise.
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->size(), parent.screen()->availableGeometry().size());
    EXPECT_TRUE(window->Browser()->toPlainText().contains("ROZ Population Module"));
    EXPECT_FALSE(window->BackButton()->isEnabled());
    // A link within the document, then back and forward.
    window->Browser()->setSource(QUrl(window->Browser()->source().toString() + "#start"));
    EXPECT_TRUE(window->BackButton()->isEnabled());
    window->BackButton()->click();
    EXPECT_TRUE(window->ForwardButton()->isEnabled());
    // A second Help raises the same window.
    OpenHelpFile(&parent, ROZ_DATA_DIR "/", "help/index.html");
    // Counting the children of parent shows that no second window was created beside the first.
    EXPECT_EQ(parent.findChildren<HelpWindow*>().size(), 1);
    window->close();
}

TEST_F(HelpFileTest, InstalledHelpIsThere) {
    OpenHelpFile(nullptr, ROZ_DATA_DIR "/", "help/index.html");
    EXPECT_EQ(opened_.size(), 1u);
    EXPECT_TRUE(prompts_.messages.empty());
}

}  // namespace
}  // namespace roz
