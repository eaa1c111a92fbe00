#include "chart_printer.h"

#include <QFile>
#include <QPrinter>

#include "painter_surface.h"
#include "prompts.h"
#include "recorded_page.h"
#include "wait_cursor.h"

namespace roz {

ChartPrinter::ChartPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    printer_->setResolution(kPaperDotsPerInch);
    // The charts are laid out landscape; the setup dialog may choose
    // portrait, which centres the landscape-shaped chart on the page.
    printer_->setPageOrientation(QPageLayout::Landscape);
    printer_->setDocName(QStringLiteral("ROZ Population Module chart"));
    printer_->setCreator(QStringLiteral("ROZ Population Module"));
}

ChartPrinter::~ChartPrinter() = default;

bool ChartPrinter::IsMonochrome(const QPrinter& printer) {
    return printer.colorMode() == QPrinter::GrayScale || IsMonochromeDevice(printer);
}

bool ChartPrinter::Print(QWidget* parent, const ChartDrawing& drawing) {
    try {
        if (!CurrentPrompts().PrintDialog(parent, *printer_))
            return false;
        if (!drawing)
            return false;
        return PrintPage(drawing);
    } catch (...) {
        // Printing reports nothing; the window and the scenario are as before.
        return false;
    }
}

void ChartPrinter::Setup(QWidget* parent) {
    try {
        CurrentPrompts().PrinterSetup(parent, *printer_);
    } catch (...) {
    }
}

bool ChartPrinter::PrintPage(const ChartDrawing& drawing) {
    if (!drawing)
        return false;
    try {
        WaitCursor wait;
        // A chosen printer may bring its own resolution; the paper layout's
        // fonts and lines are sized for 300 dpi.
        printer_->setResolution(kPaperDotsPerInch);
        const bool monochrome = IsMonochrome(*printer_);
        // The whole chart is drawn in memory first: an error here starts no
        // print job at all.
        QPrinter* printer = printer_.get();
        RecordedPage page(
            printer_->width(), printer_->height(), monochrome,
            [printer](const ChartFont& font) { return ChartFontLineHeight(font, printer); },
            [printer](const ChartFont& font, std::string_view text) {
                return ChartFontTextWidth(font, text, printer);
            });
        drawing(page);

        bool replayFailed = false;
        const bool printed = DrawChartPage(*printer_, monochrome, [&](Surface& surface) {
            try {
                page.Replay(surface);
            } catch (...) {
                replayFailed = true;
                printer_->abort();
            }
        });
        if (replayFailed) {
            // Print engines that cannot abort (such as printing to a PDF
            // file) have written the page by now; the file goes.
            if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
                QFile::remove(printer_->outputFileName());
            return false;
        }
        return printed;
    } catch (...) {
        return false;
    }
}

}  // namespace roz
