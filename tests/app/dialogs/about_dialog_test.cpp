/*
 * Builds the about box directly to check its texts, picture and colour, then opens it through
 * ShowAboutDialog to check that the given background arrives. The second test reads the colour
 * while the modal box is open and closes it with its own button.
 */
#include "about_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs.h"

namespace roz {
namespace {

TEST(AboutDialogTest, TextPictureAndBackground) {
    AboutDialog box(nullptr, QColor(200, 220, 240));
    EXPECT_EQ(box.objectName(), "AboutBox");
    EXPECT_EQ(box.windowTitle(), "Information");
    EXPECT_TRUE(box.Label1()->text().contains("ROZ Population Module"));
    EXPECT_TRUE(box.Label1()->text().contains(ProgramVersion()));
    // Tests this one flag, whatever the vertical alignment is.
    EXPECT_TRUE(box.Label1()->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(box.AboutOk()->text(), "&Ok");
    auto* picture = box.findChild<QPushButton*>(QStringLiteral("ZZAboutPicture"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->isEnabled());
    EXPECT_EQ(picture->iconSize(), QSize(200, 64));
    EXPECT_EQ(AboutPicture().size(), QSize(200, 64));
    EXPECT_EQ(box.palette().color(QPalette::Window), QColor(200, 220, 240));
}

TEST(AboutDialogTest, ShownOnTheBackgroundItIsGiven) {
    QMainWindow window;
    QColor seen;
    // Queued first because ShowAboutDialog blocks until the box closes; the timer fires inside its
    // event loop, and the click lets the call return.
    QTimer::singleShot(0, [&] {
        auto* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        seen = box->palette().color(QPalette::Window);
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("AboutOk")), Qt::LeftButton);
    });
    ShowAboutDialog(&window, QColor(255, 255, 192));
    EXPECT_EQ(seen, QColor(255, 255, 192));
}

}  // namespace
}  // namespace roz
