// Printing through the main window onto PDF files, read back as pictures
// (pdftoppm): the page, its orientation and the chart's place on it, the
// grey-scale variant, and the cases that print nothing.

#include "chart_printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <stdexcept>

#include "main_window.h"
#include "pdf_print_prompts.h"
#include "pyramid_chart.h"
#include "recorded_page.h"
#include "recording_surface.h"

namespace roz {
namespace {

const QString kData = QStringLiteral(ROZ_DATA_DIR "/");

// The page of a one-page PDF as a picture of `dpi` dots per inch.
QImage RenderPdf(const QString& pdf, int dpi) {
    // With -singlefile pdftoppm adds no page number, just the extension, so page.pdf becomes
    // page.pdf-page.png, the name read below.
    const QString base = pdf + QStringLiteral("-page");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                       QStringLiteral("-singlefile"), pdf, base});
    // A picture that cannot be loaded comes back as a null image. The fixed format gives the pixel
    // tests below plain RGB values without transparency.
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// Takes the number after "Pages:" (6 characters) in pdfinfo's output. The result is 0 when no such
// line appears, for instance when the program could not be started.
int PdfPages(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// The rendered page for a person to look at, when ROZ_SCREENSHOT_DIR names a folder.
void KeepForLooking(const QImage& page, const char* name) {
    if (!qEnvironmentVariableIsEmpty("ROZ_SCREENSHOT_DIR"))
        page.save(QDir(qEnvironmentVariable("ROZ_SCREENSHOT_DIR")).filePath(QString::fromLatin1(name)));
}

// Ink is a pixel with at least one channel below 235. Near-white from smoothed edges, such as
// (240, 240, 240), counts as paper, while pure yellow (255, 255, 0) counts as ink because of its
// blue channel.
bool Ink(QRgb p) {
    return qRed(p) < 235 || qGreen(p) < 235 || qBlue(p) < 235;
}
// Colour is measured as the spread between the channels, not as brightness: a grey (120, 120, 120)
// has spread 0, a blue (70, 120, 210) has 140. The limit of 40 lets a slight tint from rendering
// pass as grey.
bool Coloured(QRgb p) {
    const int hi = std::max({qRed(p), qGreen(p), qBlue(p)}), lo = std::min({qRed(p), qGreen(p), qBlue(p)});
    return hi - lo > 40;
}

// Unites one-pixel rectangles. The null rectangle at the start adds nothing to a union, so the box
// does not stretch to the corner (0, 0), and a blank page gives an empty box.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Takes a plain function pointer, so Ink and Coloured can be passed by name. A null image has no
// rows and counts 0.
int CountPixels(const QImage& image, bool (*test)(QRgb)) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// Changes between ink and paper along one row, inside [x0, x1).
int Transitions(const QImage& image, int y, int x0, int x1) {
    int n = 0;
    // Starts at x0 + 1 because each pixel is compared with its left neighbour. The row paper, ink,
    // ink, paper has 2 changes, so each separate line crossed adds two.
    for (int x = x0 + 1; x < x1; ++x)
        n += Ink(image.pixel(x, y)) != Ink(image.pixel(x - 1, y)) ? 1 : 0;
    return n;
}

class ChartPrinterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping here leaves out the test body, but TearDown still runs, on a window that has
        // not been through StartUp.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            GTEST_SKIP() << "pdftoppm is not installed (scripts/setup installs poppler-utils)";
        ASSERT_TRUE(dir_.isValid());
        // Where the tests look for the printed page; a test that needs two files side by side
        // changes it between prints.
        prompts_.pdfPath = dir_.filePath(QStringLiteral("page.pdf"));
        window_.StartUp(kData);
        ASSERT_TRUE(window_.Commands().OpenPath((kData + "examples/four-regions.roz").toStdString()));
    }
    void TearDown() override {
        // Without unsaved changes, close() has nothing to ask about.
        window_.Document().MarkSaved();
        window_.close();
    }
    QToolButton* Button(const char* name) { return window_.findChild<QToolButton*>(QLatin1String(name)); }

    // Declared first and so destroyed last: the folder outlives the window and its printer, which
    // write into it.
    QTemporaryDir dir_;
    test::PdfPrintPrompts prompts_;
    MainWindow window_;
};

TEST_F(ChartPrinterTest, PyramidInLandscapeProportionsCentredOnAPortraitPage) {
    Button("ButtonPrint")->click();
    EXPECT_EQ(prompts_.printDialogs, 1);
    ASSERT_TRUE(QFile::exists(prompts_.pdfPath));
    EXPECT_EQ(PdfPages(prompts_.pdfPath), 1);
    // At 40 dpi an A4 page is about 331 by 468 pixels, enough to judge the layout while the pixel
    // loops stay short.
    const QImage page = RenderPdf(prompts_.pdfPath, 40);
    ASSERT_FALSE(page.isNull());
    KeepForLooking(RenderPdf(prompts_.pdfPath, 100), "print_pyramid_portrait.png");
    EXPECT_GT(page.height(), page.width());  // portrait
    const QRect ink = InkBox(page);
    ASSERT_FALSE(ink.isEmpty());
    // The chart is a landscape-shaped band across the page, centred, with
    // empty paper above and below it.
    EXPECT_NEAR(ink.center().y(), page.height() / 2.0, page.height() * 0.03);
    // The tolerances are shares of the page: on 331 by 468 pixels the centre may be off by about
    // 17 columns or 14 rows.
    EXPECT_NEAR(ink.center().x(), page.width() / 2.0, page.width() * 0.05);
    EXPECT_LT(ink.height(), page.height() * 0.70);
    EXPECT_GT(ink.top(), page.height() * 0.15);
    EXPECT_GT(ink.width(), ink.height());
    // The floor of 500 pixels asks for real coloured areas, not a few stray pixels.
    EXPECT_GT(CountPixels(page, Coloured), 500);  // the states' colours
    // A null override cursor means that each waiting pointer set during printing was taken back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ChartPrinterTest, GreyScalePrintsHatchesAndWhiteAreasWithoutColour) {
    prompts_.grey = true;
    prompts_.orientation = QPageLayout::Landscape;
    window_.OnFilePrint();
    ASSERT_TRUE(QFile::exists(prompts_.pdfPath));
    const QImage grey = RenderPdf(prompts_.pdfPath, 60);
    KeepForLooking(RenderPdf(prompts_.pdfPath, 100), "print_pyramid_grey.png");
    EXPECT_GT(grey.width(), grey.height());
    EXPECT_EQ(CountPixels(grey, Coloured), 0);

    // The same page in colour: its bars are solid, the grey bars are lines
    // on white, so a row through the pyramid crosses many more edges.
    prompts_.grey = false;
    // A second name keeps the grey PDF and its picture from being overwritten.
    prompts_.pdfPath = dir_.filePath(QStringLiteral("colour.pdf"));
    window_.OnFilePrint();
    const QImage colour = RenderPdf(prompts_.pdfPath, 60);
    KeepForLooking(RenderPdf(prompts_.pdfPath, 100), "print_pyramid_colour.png");
    // Must hold before going on, because the rows and columns taken from the colour page are used
    // on the grey one too.
    ASSERT_EQ(colour.size(), grey.size());
    const QRect ink = InkBox(colour);
    int greyEdges = 0, colourEdges = 0;
    // Samples every fourth row of the middle half of the drawing, away from what stands at its top
    // and bottom. For a box 400 pixels high that is 50 rows, starting 100 below the top.
    for (int y = ink.top() + ink.height() / 4; y < ink.bottom() - ink.height() / 4; y += 4) {
        greyEdges += Transitions(grey, y, ink.left(), ink.right());
        colourEdges += Transitions(colour, y, ink.left(), ink.right());
    }
    // Summed over many rows, so one row that happens to run between two hatch lines does not
    // decide the result.
    EXPECT_GT(greyEdges, 3 * colourEdges);
    // White areas: far less ink on the grey page than the solid colours.
    EXPECT_LT(CountPixels(grey, Ink), CountPixels(colour, Ink) * 0.8);
}

TEST_F(ChartPrinterTest, TotalsGraphFromTheGraphView) {
    Button("ButtonE1")->click();  // to the total population graph
    window_.OnFilePrint();
    ASSERT_TRUE(QFile::exists(prompts_.pdfPath));
    EXPECT_EQ(PdfPages(prompts_.pdfPath), 1);
    const QImage page = RenderPdf(prompts_.pdfPath, 40);
    EXPECT_GT(CountPixels(page, Coloured), 500);
    KeepForLooking(RenderPdf(prompts_.pdfPath, 100), "print_totals_portrait.png");
    // The next print goes to the same path, so everything wanted from the colour page has to be
    // rendered before this point.
    prompts_.grey = true;
    prompts_.orientation = QPageLayout::Landscape;
    window_.OnFilePrint();
    const QImage grey = RenderPdf(prompts_.pdfPath, 100);
    EXPECT_EQ(CountPixels(grey, Coloured), 0);
    KeepForLooking(grey, "print_totals_grey.png");
}

TEST_F(ChartPrinterTest, ResultsViewAndCancelPrintNothing) {
    // The results view has no graph to print, so even a confirmed dialog must leave no file.
    Button("ButtonE2")->click();  // the results view
    Button("ButtonPrint")->click();
    EXPECT_EQ(prompts_.printDialogs, 1);  // the dialog shows
    EXPECT_FALSE(QFile::exists(prompts_.pdfPath));

    Button("ButtonE2")->click();  // back to the graph
    prompts_.confirm = false;
    window_.OnFilePrint();
    // The count of 2 shows that the dialog did appear again, so the missing file is due to the
    // cancelled answer and not to a command that stopped earlier.
    EXPECT_EQ(prompts_.printDialogs, 2);
    EXPECT_FALSE(QFile::exists(prompts_.pdfPath));
    EXPECT_TRUE(prompts_.messages.empty());
    EXPECT_FALSE(window_.Document().Changed());
}

TEST_F(ChartPrinterTest, SetupChoiceHoldsForLaterPrints) {
    // Kept as a pointer to compare later: the setup is stored in the QPrinter object itself, so a
    // printer created anew for each job would lose it.
    QPrinter* printer = &window_.Printer().Printer();
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);  // the charts' own shape
    prompts_.orientation = QPageLayout::Portrait;
    window_.OnFileSetup();
    EXPECT_EQ(prompts_.setupDialogs, 1);
    prompts_.orientation.reset();  // the print dialog keeps what was set up
    window_.OnFilePrint();
    EXPECT_EQ(&window_.Printer().Printer(), printer);
    const QImage page = RenderPdf(prompts_.pdfPath, 20);
    // Portrait on paper although the printer began in landscape and the print dialog set no
    // orientation: the choice came from the setup.
    EXPECT_GT(page.height(), page.width());
    EXPECT_EQ(printer->resolution(), 300);
}

TEST(ChartPrinterPageTest, AnErrorWhileDrawingStartsNoJob) {
    QTemporaryDir dir;
    ChartPrinter printer;
    const QString path = dir.filePath(QStringLiteral("broken.pdf"));
    printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    printer.Printer().setOutputFileName(path);
    // The callback draws a box before it throws, so the failure comes with the page partly drawn.
    // PrintPage must catch the exception, return false, and leave no file, no waiting pointer and
    // an idle printer.
    const bool printed = printer.PrintPage([](Surface& surface) {
        surface.Box(10, 10, 500, 500, Fill{MakeRgb(255, 0, 0), 0}, kBlack);
        throw std::runtime_error("drawing failed half-way");
    });
    EXPECT_FALSE(printed);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(printer.Printer().printerState(), QPrinter::Idle);
}

TEST(ChartPrinterPageTest, GreyScaleCountsAsMonochromeAndThePageIs300Dpi) {
    QTemporaryDir dir;
    ChartPrinter printer;
    printer.Printer().setOutputFormat(QPrinter::PdfFormat);
    printer.Printer().setOutputFileName(dir.filePath(QStringLiteral("grey.pdf")));
    for (const bool grey : {false, true}) {
        printer.Printer().setColorMode(grey ? QPrinter::GrayScale : QPrinter::Color);
        EXPECT_EQ(ChartPrinter::IsMonochrome(printer.Printer()), grey);
        // Starts as the opposite of the expected value, and width as 0, so the checks below fail
        // if the callback does not run.
        bool monochrome = !grey;
        int width = 0;
        ASSERT_TRUE(printer.PrintPage([&](Surface& surface) {
            monochrome = surface.Monochrome();
            width = surface.Width();
            EXPECT_FALSE(surface.OnScreen());
        }));
        EXPECT_EQ(monochrome, grey);
        // A4 landscape at 300 dpi is 3508 pixels wide, less the margins.
        EXPECT_GT(width, 3000);
        // The bounds leave 508 pixels, about 43 mm at 300 dpi, for the left and right margins
        // together.
        EXPECT_LE(width, 3508);
    }
}

TEST_F(ChartPrinterTest, RecordedPageReplaysThePaperDrawingExactly) {
    // The page drawn in memory and replayed is the page drawn directly.
    const StateSelection selection = window_.Selection();
    // One lambda draws on both surfaces, so scenario, selection, year and scale are the same and a
    // difference can come just from recording and replaying.
    auto draw = [&](Surface& surface) {
        DrawPyramidPage(surface, window_.Document().Data(), window_.Document().Result(), selection, 2000,
                        window_.Scale(), window_.Settings());
    };
    RecordingSurface direct(2395, 3424, false, true);
    draw(direct);
    // The page gets its line heights from the direct surface, so both drawings place text by the
    // same measures. The lambda refers to direct, which must therefore live as long as the page
    // may call it.
    RecordedPage page(2395, 3424, true, [&direct](const ChartFont& font) { return direct.LineHeight(font); });
    draw(page);
    RecordingSurface replayed(2395, 3424, false, true);
    page.Replay(replayed);
    // Guards against a comparison of two nearly empty lists, which would pass without showing
    // anything.
    ASSERT_GT(direct.Ops().size(), 50u);
    // Fatal on purpose: the loop indexes both lists by the length of the first.
    ASSERT_EQ(replayed.Ops().size(), direct.Ops().size());
    for (std::size_t i = 0; i < direct.Ops().size(); ++i) {
        const RecordedOp& a = direct.Ops()[i];
        const RecordedOp& b = replayed.Ops()[i];
        // Compared field by field with ==, without a tolerance, so a coordinate rounded on the way
        // through the recording fails.
        EXPECT_TRUE(a.Op == b.Op && a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2 &&
                    a.Area == b.Area && a.Color == b.Color && a.LineWidth == b.LineWidth &&
                    a.Points == b.Points && a.Rect == b.Rect && a.Text == b.Text && a.Font == b.Font &&
                    a.Layout == b.Layout)
            << "call " << i;
    }
}

}  // namespace
}  // namespace roz
