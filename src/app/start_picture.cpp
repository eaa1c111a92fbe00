/*
 * Paints the picture into an image of the requested size: sky first, then the bars, then the
 * caption. Positions and lengths are mostly fractions of the image, so the drawing scales with it.
 */
#include "start_picture.h"

#include <QLinearGradient>
#include <QPainter>

namespace roz {

QImage StartPicture(int width, int height) {
    // A zero or negative size would give a null image, on which QPainter cannot paint.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(16, 52, 110));
    sky.setColorAt(1, QColor(90, 150, 210));
    p.fillRect(image.rect(), sky);

    // A stylised pyramid: bars narrowing with age, males left, females right.
    const int bars = 16;
    const double w = image.width(), h = image.height();
    const double top = h * 0.12, bottom = h * 0.78, slot = (bottom - top) / bars;
    const double middle = w / 2;
    for (int a = 0; a < bars; ++a) {
        const double share = 1.0 - double(a) / bars;
        // The remainder of a by 3 notches the outline: the half width is 0.36 w for bar 0, about
        // 0.305 w for bar 1 and 0.309 w for bar 3.
        const double half = w * 0.36 * (0.25 + 0.75 * share * (1.0 - 0.15 * (a % 3)));
        const double y = bottom - (a + 1) * slot;
        p.fillRect(QRectF(middle - half, y + 1, half - 2, slot - 2), QColor(120, 190, 250));
        p.fillRect(QRectF(middle + 2, y + 1, half * 0.97, slot - 2), QColor(250, 170, 120));
    }
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(8, int(h * 0.08)));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, bottom + h * 0.02, w, h - bottom), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("ROZ Population Module"));
    return image;
}

}  // namespace roz
