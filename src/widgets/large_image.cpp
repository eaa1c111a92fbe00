#include "large_image.h"

#include <QPixelFormat>
#include <cstddef>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace roz {

#ifdef __linux__

namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;

struct Mapping {
    void* Start;
    std::size_t Length;
};

void Unmap(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->Start, mapping->Length);
    delete mapping;
}

std::size_t RoundUp(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}

}  // namespace

QImage LargeImage(QSize size, QImage::Format format) {
    const int bits = QImage::toPixelFormat(format).bitsPerPixel();
    if (size.isEmpty() || bits <= 0)
        return QImage(size, format);
    // Lines of whole 32-bit words, as QImage lays them out itself.
    const auto bytesPerLine = std::size_t((std::int64_t(size.width()) * bits + 31) / 32 * 4);
    const std::size_t bytes = bytesPerLine * std::size_t(size.height());
    if (bytes < kLargePage)
        return QImage(size, format);
    // A mapping one large page longer than needed, trimmed to a stretch
    // that starts on a large page's boundary, as the kernel's large pages
    // cover only such stretches.
    const std::size_t length = RoundUp(bytes, kLargePage);
    void* raw =
        mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        return QImage(size, format);
    const auto rawStart = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t start = RoundUp(rawStart, kLargePage);
    if (start > rawStart)
        munmap(raw, start - rawStart);
    if (const std::uintptr_t end = start + length, rawEnd = rawStart + length + kLargePage; rawEnd > end)
        munmap(reinterpret_cast<void*>(end), rawEnd - end);
    void* pixels = reinterpret_cast<void*>(start);
    // Only a wish: where the kernel has no large pages, ordinary ones serve.
    madvise(pixels, length, MADV_HUGEPAGE);
    auto* mapping = new Mapping{pixels, length};
    QImage image(static_cast<uchar*>(pixels), size.width(), size.height(), qsizetype(bytesPerLine), format,
                 Unmap, mapping);
    if (image.isNull())
        Unmap(mapping);
    return image;
}

#else

QImage LargeImage(QSize size, QImage::Format format) {
    return QImage(size, format);
}

#endif

}  // namespace roz
