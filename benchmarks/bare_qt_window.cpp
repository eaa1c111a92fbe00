// The yardstick of the window program's start-up: a bare Qt window showing
// an image of the start picture's size, and nothing else. Started as a whole
// process by startup_benchmark.cpp, it quits after its first paint as roz
// does with ROZ_QUIT_AFTER_FIRST_PAINT.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "first_paint_quit.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    roz::QuitAfterFirstPaintWhenAsked(app);
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 200));
    QLabel label;
    label.setPixmap(QPixmap::fromImage(image));
    label.show();
    return QApplication::exec();
}
