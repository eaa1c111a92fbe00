// Images of a screen's size in memory of their own: laid out, drawn on,
// copied and released as ordinary images are.

#include "large_image.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>

namespace roz {
namespace {

TEST(LargeImage, LaidOutAsAnOrdinaryImageOfTheSameSizeAndFormat) {
    const struct {
        QSize size;
        QImage::Format format;
    } cases[] = {
        {{12, 7}, QImage::Format_RGB32},        // small: an ordinary image
        {{1920, 1080}, QImage::Format_RGB32},   // a maximised window's picture
        {{1001, 777}, QImage::Format_ARGB32},   // not a whole number of large pages
        {{2001, 1999}, QImage::Format_Mono},    // lines padded to whole words
        {{1503, 1601}, QImage::Format_RGB888},  // three bytes a pixel
        {{0, 500}, QImage::Format_RGB32},       // empty: null, as QImage makes it
    };
    for (const auto& c : cases) {
        const QImage image = LargeImage(c.size, c.format);
        const QImage ordinary(c.size, c.format);
        EXPECT_EQ(image.isNull(), ordinary.isNull()) << c.size.width();
        EXPECT_EQ(image.size(), ordinary.size()) << c.size.width();
        EXPECT_EQ(image.format(), ordinary.format()) << c.size.width();
        EXPECT_EQ(image.bytesPerLine(), ordinary.bytesPerLine()) << c.size.width();
    }
}

TEST(LargeImage, DrawnOnCopiedAndReleasedAsAnyImage) {
    QImage image = LargeImage(QSize(1600, 900), QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.fillRect(QRect(1500, 850, 100, 50), Qt::red);
    }
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(1599, 899), QColor(Qt::red));

    // A copy shares the pixels until one of them is written, and keeps them
    // when the first goes.
    QImage copy = image;
    copy.setPixelColor(0, 0, Qt::blue);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    const QImage kept = image;
    image = QImage();
    EXPECT_EQ(kept.pixelColor(1599, 899), QColor(Qt::red));
    EXPECT_EQ(copy.pixelColor(0, 0), QColor(Qt::blue));
}

}  // namespace
}  // namespace roz
