// The tool buttons' pictures without a desktop icon theme: Qt's bundled
// pictures taken directly are those the style would give, pixel for pixel,
// enabled and greyed, at the sizes of the window's buttons.

#include "tool_icons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

namespace roz {
namespace {

TEST(ToolIcons, WithoutADesktopThemeTheStylesOwnPictures) {
    if (DesktopIconThemeChosen())
        GTEST_SKIP() << "a desktop icon theme is chosen here";
    const QStyle* style = QApplication::style();
    const struct {
        const char* theme;
        QStyle::StandardPixmap picture;
    } buttons[] = {
        {"document-open", QStyle::SP_DialogOpenButton},        {"document-save", QStyle::SP_DialogSaveButton},
        {"media-skip-forward", QStyle::SP_MediaSkipForward},   {"media-playback-start", QStyle::SP_MediaPlay},
        {"media-skip-backward", QStyle::SP_MediaSkipBackward}, {"media-playback-stop", QStyle::SP_MediaStop}};
    for (const auto& b : buttons) {
        const QIcon icon = ToolIcon(style, b.theme, b.picture);
        const QIcon expected = style->standardIcon(b.picture);
        ASSERT_FALSE(icon.isNull()) << b.theme;
        for (int size : {16, 21, 32, 40})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                EXPECT_EQ(icon.pixmap(QSize(size, size), mode).toImage(),
                          expected.pixmap(QSize(size, size), mode).toImage())
                    << b.theme << " " << size << " " << int(mode);
    }
    EXPECT_FALSE(PrinterIcon().isNull());
    EXPECT_FALSE(GraphSettingsIcon().isNull());
}

}  // namespace
}  // namespace roz
