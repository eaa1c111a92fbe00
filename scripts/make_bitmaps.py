#!/usr/bin/env python3
"""Writes the installation bitmaps of the window program into data/:
the three view-button pictures (pyramid.bmp, lines.bmp, results.bmp) and the
maker's logo (Dizev.bmp). Plain 24-bit BMP files drawn pixel by pixel, so the
script needs nothing beyond Python itself."""

import os
import struct
import sys


def write_bmp(path, pixels):
    height = len(pixels)
    width = len(pixels[0])
    row_size = (width * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(pixels):  # bottom-up rows
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += b"\0" * (row_size - len(line))
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 3780, 3780, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def canvas(w, h, colour):
    return [[colour for _ in range(w)] for _ in range(h)]


def box(px, x1, y1, x2, y2, colour):
    for y in range(max(0, y1), min(len(px), y2)):
        for x in range(max(0, x1), min(len(px[0]), x2)):
            px[y][x] = colour


GREY = (212, 208, 200)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
BLUE = (40, 90, 200)
RED = (210, 60, 50)
GREEN = (40, 150, 70)
YELLOW = (235, 190, 40)


def pyramid():
    px = canvas(28, 28, GREY)
    box(px, 2, 2, 26, 26, WHITE)
    widths = [10, 10, 9, 9, 8, 7, 6, 4, 2]
    for i, w in enumerate(widths):
        y = 23 - i * 2 - 1
        box(px, 14 - w, y, 14, y + 2, BLUE)
        box(px, 14, y, 14 + w, y + 2, RED)
    box(px, 13, 3, 15, 24, GREY)
    return px


def lines():
    px = canvas(28, 28, GREY)
    box(px, 2, 2, 26, 26, WHITE)
    for x in range(3, 25):
        total = 10 + (x - 3) * 9 // 22
        lower = 5 + (x - 3) * 3 // 22
        for y in range(25 - total, 25):
            px[y][x] = GREEN if y >= 25 - lower else YELLOW
    for x in range(2, 26):
        px[25][x] = BLACK
    for y in range(2, 26):
        px[y][2] = BLACK
    return px


def results():
    px = canvas(28, 28, GREY)
    box(px, 2, 3, 26, 25, WHITE)
    box(px, 2, 3, 26, 7, (160, 170, 190))
    for y in (3, 7, 11, 15, 19, 24):
        box(px, 2, y, 26, y + 1, BLACK)
    for x in (2, 10, 18, 25):
        box(px, x, 3, x + 1, 25, BLACK)
    return px


FONT = {  # 5 x 7 capitals
    "D": ["1110 ", "1  1 ", "1   1", "1   1", "1   1", "1  1 ", "111  "],
    "I": ["11111", "  1  ", "  1  ", "  1  ", "  1  ", "  1  ", "11111"],
    "Z": ["11111", "    1", "   1 ", "  1  ", " 1   ", "1    ", "11111"],
    "E": ["11111", "1    ", "1    ", "1111 ", "1    ", "1    ", "11111"],
    "V": ["1   1", "1   1", "1   1", "1   1", " 1 1 ", " 1 1 ", "  1  "],
}


def dizev():
    scale = 4
    px = canvas(150, 48, (20, 60, 120))
    box(px, 3, 3, 147, 45, (235, 240, 250))
    x0 = 12
    for ch in "DIZEV":
        glyph = FONT[ch]
        for gy, line in enumerate(glyph):
            for gx, bit in enumerate(line.ljust(5)):
                if bit == "1":
                    box(px, x0 + gx * scale, 10 + gy * scale, x0 + (gx + 1) * scale, 10 + (gy + 1) * scale,
                        (20, 60, 120))
        x0 += 6 * scale + 2
    return px


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
    out = sys.argv[1] if len(sys.argv) > 1 else root
    write_bmp(os.path.join(out, "pyramid.bmp"), pyramid())
    write_bmp(os.path.join(out, "lines.bmp"), lines())
    write_bmp(os.path.join(out, "results.bmp"), results())
    write_bmp(os.path.join(out, "Dizev.bmp"), dizev())


if __name__ == "__main__":
    main()
