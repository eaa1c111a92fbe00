#pragma once
// Images of a screen's size: a chart picture of a maximised window holds
// several megabytes of pixels, and in 4 KiB pages the first writing of them
// costs a fault per page (about 1,700 for the pyramid of a 1920 × 1080
// screen, some 2 ms of the start-up). On Linux such an image's pixels are
// placed in memory the kernel may back by its 2 MiB pages, where it has them
// to spare (transparent huge pages, asked for region by region); elsewhere,
// or for a small image, it is an ordinary QImage.

#include <QImage>
#include <QSize>

namespace roz {

// An image of that size and format whose pixels are yet to be written (as
// QImage(size, format)); a null image when the memory cannot be had.
QImage LargeImage(QSize size, QImage::Format format);

}  // namespace roz
