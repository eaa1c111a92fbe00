#pragma once
// Printing a chart: the print command and the printer setup command on the
// one printer the program keeps for its whole run, so that the printer,
// paper and orientation chosen in the setup dialog hold for every later
// print and the print dialog starts from them. The printer starts in
// landscape, the charts' own shape; on a portrait page the landscape-shaped
// print area is centred and reaches beyond the page's left and right edges.
//
// A page is drawn in printer pixels at 300 dots per inch, the resolution the
// paper layout assumes. A printer in grey-scale mode, like one of two
// colours, gets the monochrome drawing: white areas and hatch patterns.
// Printing reports nothing: a cancelled dialog and every error simply end
// the command, and the chart is first drawn in memory so that an error never
// sends a half-drawn page to the printer.

#include <QtGlobal>
#include <memory>

#include "chart_files.h"

class QPrinter;
class QWidget;

namespace roz {

class ChartPrinter {
  public:
    ChartPrinter();
    ~ChartPrinter();
    ChartPrinter(const ChartPrinter&) = delete;
    ChartPrinter& operator=(const ChartPrinter&) = delete;

    QPrinter& Printer() { return *printer_; }

    // The print command: the print dialog (through Prompts); after a
    // confirmation the paper drawing on one page, unless drawing is empty
    // (the results view, which is not printed). True when a page was
    // printed.
    bool Print(QWidget* parent, const ChartDrawing& drawing);

    // The printer setup command: the page setup dialog (through Prompts).
    void Setup(QWidget* parent);

    // One page of drawing on the printer as it is set now. False when the
    // drawing failed (nothing was printed) or the printer refused the job.
    bool PrintPage(const ChartDrawing& drawing);

    // A printer of two colours or fewer, or one set to grey scale.
    static bool IsMonochrome(const QPrinter& printer);

  private:
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace roz
