// Where the program finds its settings when started outside its data folder.

#include "data_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace roz {
namespace {

// Runs ChooseDataFolder on a temporary tree that holds a current folder, an installed prefix and a
// source tree, and checks which folder wins and how a failure is worded. SetUp makes the empty
// folders, Settings puts an ini file into chosen ones, and Path gives the full names that both the
// calls and the expectations use.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        for (const char* d : {"elsewhere", "prefix/bin", "prefix/share/roz", "source/data"})
            ASSERT_TRUE(QDir(root_.path()).mkpath(QLatin1String(d)));
    }
    QString Path(const char* relative) const { return root_.path() + "/" + QLatin1String(relative); }
    void Settings(const char* folder) const {
        // An empty file will do, as only its presence matters here. The folder must already exist,
        // since QFile does not create it.
        QFile f(Path(folder) + "/dozorar.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTemporaryDir root_;
};

TEST_F(DataFolderTest, CurrentThenInstalledThenSourceTree) {
    const struct {
        std::vector<const char*> settingsIn;
        const char* expected;  // nullptr: none found, the current folder is kept
    } cases[] = {
        {{"elsewhere", "prefix/share/roz", "source/data"}, "elsewhere"},
        {{"prefix/share/roz", "source/data"}, "prefix/share/roz"},
        {{"source/data"}, "source/data"},
        {{}, nullptr},
    };
    for (const auto& c : cases) {
        QTemporaryDir fresh;
        // Each case needs a tree without earlier ini files: root_ takes the new directory and the
        // old one is deleted with fresh. The new one is empty, so SetUp must run again.
        root_.swap(fresh);
        SetUp();
        for (const char* folder : c.settingsIn)
            Settings(folder);
        const DataFolderChoice choice =
            ChooseDataFolder(Path("elsewhere"), Path("prefix/bin"), Path("source/data"));
        const QString expected = QDir::cleanPath(Path(c.expected ? c.expected : "elsewhere")) + "/";
        EXPECT_EQ(choice.Folder, expected);
        EXPECT_EQ(choice.Found, c.expected != nullptr);
    }
    // Nothing found: every folder tried is named in the message.
    const DataFolderChoice none =
        ChooseDataFolder(Path("elsewhere"), Path("prefix/bin"), Path("source/data"));
    // root_ still holds the tree of the last case, which has no ini file.
    ASSERT_EQ(none.Tried.size(), 3);
    const QString text = DataFolderNotFoundText(none.Tried);
    for (const QString& folder : none.Tried)
        EXPECT_TRUE(text.contains(folder)) << folder.toStdString();
    EXPECT_TRUE(text.startsWith("The settings file dozorar.ini was not found in:\r"));
}

TEST(DataFolder, ASettingsFileTooLargeIsNamedWithTheLimit) {
    EXPECT_EQ(SettingsFileTooLargeText(QStringLiteral("/opt/roz/")).toStdString(),
              "The settings file dozorar.ini in /opt/roz/ is larger than 1024 KiB and was not read.\r"
              "The charts are drawn without their settings.");
}

}  // namespace
}  // namespace roz
