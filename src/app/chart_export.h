#pragma once
// "Export Chart...": the chart of the visible view written to a file — a
// PNG picture or an SVG drawing as on screen, or a PDF page as printed. The
// file's type follows its extension, which the save dialog supplies from the
// chosen file type. The drawing is that of roz-cli render.

#include <functional>
#include <string>

#include "chart_files.h"

namespace roz {

enum class ChartFileType { Png, Svg, Pdf, Unknown };

// By the extension of the file's own name, in any case.
ChartFileType ChartFileTypeOf(const std::string& path);

// The save dialog's file types, PNG first.
inline constexpr const char* kChartExportFilter =
    "PNG Picture (*.png);;SVG Drawing (*.svg);;PDF Page (*.pdf)";
inline constexpr const char* kChartExportTitle = "Export Chart";

// The scenario file's name without its extension, then "-pyramid-" and the
// year or "-totals", then ".png": "/data/two.roz" gives
// "/data/two-pyramid-1995.png".
std::string ProposedChartFileName(const std::string& scenarioFileName, bool pyramid, int year);
// The same with "-components" for the components of change:
// "/data/two.roz" gives "/data/two-components.png".
std::string ProposedComponentsChartFileName(const std::string& scenarioFileName);

// The PNG is drawn at twice the chart's size on screen, so that it stays
// sharp when enlarged (on slides, in print).
inline constexpr int kPictureExportScale = 2;

// What one export draws: the screen drawing for a picture of width × height
// pixels (the legend laid out for that size), and the printed page.
struct ChartExportDrawings {
    std::function<ChartDrawing(int width, int height)> Screen;
    ChartDrawing Page;
};

// Writes the file of the given type: PNG at kPictureExportScale times
// screenWidth × screenHeight, SVG at that size, PDF as the printed page in
// colour. False with the message to show in `error` (its lines joined by
// carriage returns).
bool WriteChartExport(const std::string& path, ChartFileType type, int screenWidth, int screenHeight,
                      const ChartExportDrawings& drawings, std::string& error);
// The same write as a FileResult, rewriting in place only as inPlace allows
// (FileError::InPlaceOnly otherwise); an unknown type is
// FileError::EncodingFailed with its text in error.
FileResult WriteChartExportFile(const std::string& path, ChartFileType type, int screenWidth,
                                int screenHeight, const ChartExportDrawings& drawings, InPlaceRewrite inPlace,
                                std::string& error);

}  // namespace roz
