/*
 * Draws small pictures through the Surface interface and looks at single pixels to pin down how
 * PainterSurface treats boxes, hatches, polygons, text and bad coordinates. Then it writes charts
 * to files in each format and checks their content, the page size and what happens when writing
 * fails. Drawings are passed as functions that get a Surface, so the same box can go to an image,
 * a PNG, an SVG or a PDF page. Image tests go through Draw and compare colours with Is.
 */
#include "painter_surface.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "chart_files.h"

namespace roz {
namespace {

QImage Draw(int w, int h, const ChartDrawing& drawing) {
    return RenderChartImage(w, h, drawing);
}

// The lowest byte of an RgbColor is red, so the channels are taken from the bottom up. The match
// is exact: a pixel blended at a smoothed edge is neither colour.
bool Is(const QImage& image, int x, int y, RgbColor c) {
    const QColor p = image.pixelColor(x, y);
    return p.red() == (c & 0xFF) && p.green() == ((c >> 8) & 0xFF) && p.blue() == ((c >> 16) & 0xFF);
}

constexpr RgbColor kRed = 0x0000FF;  // red + 256 · green + 65536 · blue
constexpr RgbColor kBlue = 0xFF0000;

TEST(PainterSurface, BoxIncludesBothCornersAndOutlinesThem) {
    // The corners come lower right first and with a fraction: the box must sort them and round
    // 30.4 to 30. It then covers columns 10 to 30 and rows 5 to 25, both ends included, and pixels
    // 9 and 31 stay white.
    const QImage img = Draw(40, 40, [](Surface& s) { s.Box(30.4, 25, 10, 5, Fill{kRed, 0}, kBlue); });
    EXPECT_TRUE(Is(img, 10, 5, kBlue));
    EXPECT_TRUE(Is(img, 30, 25, kBlue));
    EXPECT_TRUE(Is(img, 20, 15, kRed));
    EXPECT_TRUE(Is(img, 31, 25, kWhite));
    EXPECT_TRUE(Is(img, 9, 15, kWhite));
}

TEST(PainterSurface, ColorsAreRedGreenBlueIntegers) {
    const QImage img =
        Draw(10, 10, [](Surface& s) { s.Clear(0x336699); });  // red 0x99, green 0x66, blue 0x33
    EXPECT_EQ(img.pixelColor(5, 5), QColor(0x99, 0x66, 0x33));
}

// The hatch of a box 0 … 63 in both directions, as a set of black pixels.
QImage Hatch(int pattern) {
    // The outline is white, so that black pixels can only come from the hatch.
    return Draw(64, 64, [pattern](Surface& s) { s.Box(0, 0, 63, 63, Fill{kBlack, pattern}, kWhite); });
}

TEST(PainterSurface, HatchDirections) {
    // Upward diagonal: lower left to upper right, so black pixels continue at (x+1, y−1).
    auto diagonalScore = [](const QImage& img, int dy) {
        // The share of black pixels whose neighbour one column to the right and dy rows down is
        // black as well. The margin of 8 keeps the neighbours inside the image and away from the
        // outline.
        int hits = 0, total = 0;
        for (int y = 8; y < 56; ++y)
            for (int x = 8; x < 56; ++x)
                if (Is(img, x, y, kBlack)) {
                    ++total;
                    hits += Is(img, x + 1, y + dy, kBlack);
                }
        // An image without black pixels scores 0 and so fails the tests for more than 0.9.
        return total ? double(hits) / total : 0.0;
    };
    const QImage up = Hatch(4), down = Hatch(5);
    // Each hatch is tried in both directions: a solid black box would score 1 either way, and only
    // the low score in the wrong direction rules it out.
    EXPECT_GT(diagonalScore(up, -1), 0.9);
    EXPECT_LT(diagonalScore(up, +1), 0.2);
    EXPECT_GT(diagonalScore(down, +1), 0.9);
    EXPECT_LT(diagonalScore(down, -1), 0.2);
    // Horizontal lines: whole rows black; vertical: whole columns.
    const QImage h = Hatch(2), v = Hatch(3);
    int blackRows = 0, blackColumns = 0;
    // Row and column 0 and 63 belong to the white outline and would break every line.
    for (int i = 1; i < 63; ++i) {
        bool row = true, column = true;
        for (int j = 1; j < 63; ++j) {
            // The same pair of loops walks along row i of one image and along column i of the
            // other, hence the swapped coordinates.
            row = row && Is(h, j, i, kBlack);
            column = column && Is(v, i, j, kBlack);
        }
        blackRows += row;
        blackColumns += column;
    }
    EXPECT_GE(blackRows, 6);
    EXPECT_GE(blackColumns, 6);
    // The hatch leaves the background between its lines.
    EXPECT_TRUE(Is(h, 30, 4, kWhite) || Is(h, 30, 3, kWhite));
}

TEST(PainterSurface, PolygonUsesTheEvenOddRule) {
    // A five-pointed star drawn in one stroke: its centre lies inside twice and stays unfilled.
    const QImage img = Draw(100, 100, [](Surface& s) {
        // The last point repeats the first, which closes the stroke.
        const PointF star[] = {{50, 5}, {79, 95}, {2, 40}, {98, 40}, {21, 95}, {50, 5}};
        s.Polygon(star, Fill{kRed, 0}, kRed);
    });
    EXPECT_TRUE(Is(img, 50, 55, kWhite));
    // The upper point of the star is enclosed once: at row 20 it reaches from about column 45 to
    // 55. A rule that fills whatever is enclosed at all would pass here but paint the centre too.
    EXPECT_TRUE(Is(img, 50, 20, kRed));
}

TEST(PainterSurface, NonFiniteShapesAreSkipped) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QImage img = Draw(20, 20, [nan](Surface& s) {
        // One coordinate that is not a number is enough to drop the whole shape, here a box, a
        // line and a polygon in turn.
        s.Box(nan, 0, 10, 10, Fill{kRed, 0}, kRed);
        s.Line(0, 0, nan, 5, kRed, 1);
        const PointF p[] = {{0, 0}, {nan, 10}, {10, 10}};
        s.Polygon(p, Fill{kRed, 0}, kRed);
        s.Box(1e300, 0, -1e300, 5, Fill{kBlue, 0}, kBlue);  // huge but finite: held in range
    });
    // Row 8 lies below the blue box, which ends at row 5. If the bad coordinates were taken as 0,
    // the red box and the triangle would both cover this pixel.
    EXPECT_TRUE(Is(img, 5, 8, kWhite));
    EXPECT_TRUE(Is(img, 5, 3, kBlue));
}

TEST(PainterSurface, TextIsClippedToItsRectangle) {
    const QImage img = Draw(200, 60, [](Surface& s) {
        // The rectangle is left, top, right, bottom, so it is 50 pixels wide, far too narrow for
        // twenty bold capitals.
        s.Text({10, 10, 60, 40}, "WWWWWWWWWWWWWWWWWWWW", ChartFont{"Liberation Sans", 20, true},
               TextLayout{TextAlign::Left, false, false});
    });
    bool inked = false;
    for (int y = 10; y < 40; ++y)
        for (int x = 10; x < 60; ++x)
            inked = inked || img.pixelColor(x, y).lightness() < 128;
    // Without this, a surface that draws no text at all would pass the check of the white area.
    EXPECT_TRUE(inked);
    // Column 60, the edge itself, is left out. The assertion stops at the first stray pixel
    // instead of reporting thousands.
    for (int y = 0; y < 60; ++y)
        for (int x = 61; x < 200; ++x)
            ASSERT_TRUE(Is(img, x, y, kWhite)) << x << "," << y;
}

// The rightmost inked column in rows y0 … y1 − 1, or -1.
int RightmostInk(const QImage& img, int y0, int y1) {
    // Smoothed letters have grey edges; only pixels in the darker half count as ink.
    int right = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).lightness() < 128)
                right = std::max(right, x);
    return right;
}

TEST(PainterSurface, ElidedTextEndsInAnEllipsisInsideItsRectangle) {
    const ChartFont font{"Liberation Sans", 20, true};
    auto draw = [&](std::string_view text, bool elide) {
        return Draw(200, 60, [&](Surface& s) {
            s.Text({10, 10, 110, 40}, text, font, TextLayout{TextAlign::Left, false, false, elide});
        });
    };
    // Cut at the edge, the letters fill the rectangle to its right side; cut
    // with "…", the upper half of the line ends well before it, above the
    // dots of the ellipsis.
    const int clipped = RightmostInk(draw("WWWWWWWWWWWWWWWWWWWW", false), 12, 26);
    const int elided = RightmostInk(draw("WWWWWWWWWWWWWWWWWWWW", true), 12, 26);
    // The rectangle ends at 110; the 3 pixels allow for a gap or a pale edge at the last letter.
    EXPECT_GE(clipped, 107);
    EXPECT_GE(elided, 40);  // at least one letter before the ellipsis
    EXPECT_LT(elided, clipped - 5);
    // Over the full height the dots of the ellipsis count too, and they must not cross the right
    // side either.
    EXPECT_LT(RightmostInk(draw("WWWWWWWWWWWWWWWWWWWW", true), 0, 60), 110);
    // A text that fits is drawn as it is.
    EXPECT_EQ(draw("Wi", true), draw("Wi", false));
}

TEST(PainterSurface, LineHeightOfTheFontOnTheDevice) {
    // The order of these three matters: a painter must end before its image goes away, and the
    // surface draws through the painter. Locals are destroyed in reverse order, which ensures
    // both.
    QImage img(10, 10, QImage::Format_RGB32);
    QPainter painter(&img);
    const PainterSurface s(painter, 10, 10, true, false);
    const double small = s.LineHeight(ChartFont{"Liberation Sans", 10, false});
    const double large = s.LineHeight(ChartFont{"Liberation Sans", 20, false});
    // 20 points at 96 dpi are 26.7 pixels; a line is a little more than that.
    EXPECT_GT(large, 26.7);
    // 20 points are 20 / 72 · 96 = 26.7 pixels, so the line may be at most about 36 pixels high.
    EXPECT_LT(large, 26.7 * 1.35);
    // Twice the size gives twice the height, within 2 pixels for rounding to the pixel grid.
    EXPECT_NEAR(large, 2 * small, 2);
    // A size of zero or one that is not a number gives no height, so callers can add it up without
    // testing the font first.
    EXPECT_EQ(s.LineHeight(ChartFont{"Liberation Sans", 0, false}), 0);
    EXPECT_EQ(s.LineHeight(ChartFont{"Liberation Sans", std::nan(""), false}), 0);
}

TEST(PainterSurface, EmptyRectanglesAndSizesDrawNoText) {
    const QImage img = Draw(50, 50, [](Surface& s) {
        // First a rectangle without area with a usable font, then a usable rectangle with a font
        // of size zero: either one alone must suppress the text.
        s.Text({0, 0, 0, 0}, "X", ChartFont{"Liberation Sans", 20, false}, {});
        s.Text({0, 0, 50, 50}, "X", ChartFont{"Liberation Sans", 0, false}, {});
    });
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            ASSERT_TRUE(Is(img, x, y, kWhite));
}

// Hands out names for temporary files and deletes the files after each test, also when an
// assertion has ended the test early.
class ChartFilesTest : public ::testing::Test {
  protected:
    // The process number keeps test programs running side by side apart. Within a test only the
    // extension differs, so asking twice for the same one gives the same file.
    std::string Path(const std::string& ext) {
        const std::string p =
            (std::filesystem::temp_directory_path() / ("roz-chart-test-" + std::to_string(::getpid()) + ext))
                .string();
        paths_.push_back(p);
        return p;
    }
    // A name whose file was never written is harmless: the failed removal is ignored.
    ~ChartFilesTest() override {
        for (const auto& p : paths_)
            std::remove(p.c_str());
    }
    std::vector<std::string> paths_;
};

// A file shorter than n gives only the bytes it has, and one that cannot be opened gives an empty
// string, so the comparisons fail without a crash.
std::string Head(const std::string& path, std::size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    s.resize(static_cast<std::size_t>(in.gcount()));
    return s;
}

TEST_F(ChartFilesTest, WritesPngSvgAndPdf) {
    bool sawPage = false;
    int pageWidth = 0, pageHeight = 0;
    const ChartDrawing box = [](Surface& s) { s.Box(10, 10, 50, 50, Fill{kRed, 0}, kBlack); };
    const std::string png = Path(".png"), svg = Path(".svg"), pdf = Path(".pdf");
    ASSERT_TRUE(WriteChartPng(png, 120, 80, box).Ok);
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(120, 80));
    ASSERT_TRUE(WriteChartSvg(svg, 120, 80, box).Ok);
    // The svg element may follow an XML declaration, so it is searched for near the start and not
    // expected at the first byte.
    EXPECT_NE(Head(svg, 400).find("<svg"), std::string::npos);
    // The drawing runs before the call returns, so the variables it captures by reference can be
    // checked afterwards.
    ASSERT_TRUE(WriteChartPdfPage(pdf, true, [&](Surface& s) {
                    sawPage = !s.OnScreen() && s.Monochrome();
                    pageWidth = s.Width();
                    pageHeight = s.Height();
                }).Ok);
    EXPECT_EQ(Head(pdf, 5), "%PDF-");
    EXPECT_TRUE(sawPage);
    // A4 landscape at 300 dpi.
    EXPECT_NEAR(pageWidth, 3508, 2);
    // The sides of 297 and 210 mm come to 3507.9 and 2480.3 pixels; the tolerance of 2 takes up
    // the rounding.
    EXPECT_NEAR(pageHeight, 2480, 2);
}

TEST(ChartFiles, PageOntoAnyDeviceAndMonochromeDevices) {
    QImage page(300, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    int width = 0;
    bool onPaper = false;
    // The page takes its size from the device, and a plain image counts as paper here, not as a
    // screen.
    EXPECT_TRUE(DrawChartPage(page, false, [&](Surface& s) {
        width = s.Width();
        onPaper = !s.OnScreen();
        s.Box(0, 0, 10, 10, Fill{kBlack, 0}, kBlack);
    }));
    EXPECT_EQ(width, 300);
    EXPECT_TRUE(onPaper);
    EXPECT_TRUE(Is(page, 5, 5, kBlack));
    EXPECT_FALSE(IsMonochromeDevice(page));
    // An image with one bit per pixel stands in for a printer without colour.
    EXPECT_TRUE(IsMonochromeDevice(QImage(8, 8, QImage::Format_Mono)));
}

// Every format is drawn whole in memory and then written in one go: a
// failure is reported with its reason, and a replaced chart is replaced only
// by a complete one.
TEST_F(ChartFilesTest, EveryFormatReportsWriteFailuresAndReplacesWhole) {
    const ChartDrawing box = [](Surface& s) { s.Box(10, 10, 50, 50, Fill{kRed, 0}, kBlack); };
    struct Format {
        const char* extension;
        // The writers differ in their parameters: PNG and SVG take a size, the PDF page a
        // monochrome flag. Wrapped like this, they differ only by the path.
        std::function<FileResult(const std::string&)> write;
    };
    const Format formats[] = {
        {".png", [&](const std::string& path) { return WriteChartPng(path, 120, 80, box); }},
        {".svg", [&](const std::string& path) { return WriteChartSvg(path, 120, 80, box); }},
        {".pdf", [&](const std::string& path) { return WriteChartPdfPage(path, false, box); }},
    };
    // A folder of its own makes it possible to count what a writer leaves behind.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("roz-chart-folder-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const Format& f : formats) {
        struct Case {
            std::string path;
            // The errno value whose system text the writer must report as its reason.
            int error;
        };
        // The first path fails on opening, as its folder does not exist. The second opens, but
        // Linux answers every write to it with "no space left", which tests an error that appears
        // only while writing.
        const Case failures[] = {
            {"/nonexistent-dir/x" + std::string(f.extension), ENOENT},
            {"/dev/full", ENOSPC},  // a device is written directly
        };
        for (const Case& c : failures) {
            const FileResult r = f.write(c.path);
            EXPECT_FALSE(r.Ok) << f.extension << " " << c.path;
            EXPECT_EQ(r.Error, FileError::WriteFailed) << f.extension << " " << c.path;
            EXPECT_EQ(r.Reason, SystemReason(c.error)) << f.extension << " " << c.path;
        }

        const std::string path = (folder / ("chart" + std::string(f.extension))).string();
        { std::ofstream(path) << "an older chart"; }
        // The inode number tells whether the name still leads to the same file. A new file moved
        // over the old one has another number, as both existed at the same time; writing into the
        // old file would keep it.
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        ASSERT_TRUE(f.write(path).Ok) << f.extension;
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_NE(after.st_ino, before.st_ino) << f.extension << ": replaced, not overwritten";
        // The older text has 14 bytes, so a size above 100 shows that the new content is there.
        EXPECT_GT(after.st_size, 100) << f.extension;
        // Counts the entries of the folder: a temporary file left beside the chart would make it
        // 2.
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
            1)
            << f.extension << ": nothing beside the chart";
        // The next format must find the folder empty again, or its count would be wrong.
        std::filesystem::remove(path);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace roz
