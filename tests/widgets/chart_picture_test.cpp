// The chart picture draws a hidden chart only when it is needed, always
// with the latest drawing asked for, and shows its image with the background
// around it.

#include "chart_picture.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QPixmap>

namespace roz {
namespace {

// A drawing that fills the image with one colour and counts its runs.
struct Fill {
    QColor Colour;
    int* Runs;
    void operator()(QImage& image) const {
        ++*Runs;
        image.fill(Colour);
    }
};

TEST(ChartPicture, AHiddenPictureDrawsTheLatestDrawingWhenItsImageIsAskedFor) {
    ChartPicture picture;
    picture.resize(40, 30);
    int red = 0, blue = 0;
    picture.DrawWhenNeeded(Fill{Qt::red, &red});
    picture.DrawWhenNeeded(Fill{Qt::blue, &blue});
    EXPECT_EQ(red + blue, 0);  // nothing drawn while hidden
    const QImage& image = picture.Image();
    EXPECT_EQ(red, 0);  // replaced before it was needed
    EXPECT_EQ(blue, 1);
    ASSERT_EQ(image.size(), QSize(40, 30));
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::blue));
    picture.Image();
    EXPECT_EQ(blue, 1);  // drawn once
}

TEST(ChartPicture, AVisiblePictureDrawsAtOnceAndShowingDrawsTheWaitingOne) {
    ChartPicture picture;
    picture.resize(20, 20);
    int runs = 0;
    picture.DrawWhenNeeded(Fill{Qt::green, &runs});
    picture.show();
    EXPECT_EQ(runs, 1);  // shown: drawn
    picture.DrawWhenNeeded(Fill{Qt::green, &runs});
    EXPECT_EQ(runs, 2);  // visible: drawn at once
}

TEST(ChartPicture, ClearingOrDrawingDirectlyDropsTheWaitingDrawing) {
    ChartPicture picture;
    picture.resize(20, 20);
    int runs = 0;
    picture.DrawWhenNeeded(Fill{Qt::red, &runs});
    picture.Clear();
    EXPECT_TRUE(picture.Image().isNull());
    picture.DrawWhenNeeded(Fill{Qt::red, &runs});
    picture.BeginDrawing().fill(Qt::yellow);
    picture.EndDrawing();
    EXPECT_EQ(picture.Image().pixelColor(1, 1), QColor(Qt::yellow));
    EXPECT_EQ(runs, 0);
}

TEST(ChartPicture, ADrawingOfEveryPixelIsNotPrecededByTheBackground) {
    ChartPicture picture;
    picture.resize(20, 10);
    const QColor background = picture.palette().color(QPalette::Window);
    picture.BeginDrawing().fill(Qt::red);
    // Over the background: cleared first.
    EXPECT_EQ(picture.BeginDrawing().pixelColor(3, 3), background);
    picture.BeginDrawing().fill(Qt::red);
    // Of every pixel: the old pixels stay until the drawing covers them.
    EXPECT_EQ(picture.BeginDrawing(ChartPicture::Drawing::OfEveryPixel).pixelColor(3, 3), QColor(Qt::red));
    // A waiting drawing keeps its kind until it is drawn.
    QColor seen;
    picture.DrawWhenNeeded([&seen](QImage& image) { seen = image.pixelColor(3, 3); },
                           ChartPicture::Drawing::OfEveryPixel);
    picture.Image();
    EXPECT_EQ(seen, QColor(Qt::red));
    picture.DrawWhenNeeded([&seen](QImage& image) { seen = image.pixelColor(3, 3); });
    picture.Image();
    EXPECT_EQ(seen, background);
}

TEST(ChartPicture, ShowsItsImageAndTheBackgroundWhereTheImageDoesNotReach) {
    ChartPicture picture;
    picture.resize(30, 20);
    picture.BeginDrawing().fill(Qt::red);
    picture.EndDrawing();
    // Grown and not drawn again: the old image at the top left, the
    // background beside and below it.
    picture.resize(50, 40);
    const QImage shown = picture.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(50, 40));
    const QColor background = picture.palette().color(QPalette::Window);
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(29, 19), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(30, 5), background);
    EXPECT_EQ(shown.pixelColor(5, 20), background);
    EXPECT_EQ(shown.pixelColor(49, 39), background);
    // Cleared: the background only.
    picture.Clear();
    EXPECT_EQ(picture.grab().toImage().pixelColor(0, 0), background);
}

}  // namespace
}  // namespace roz
