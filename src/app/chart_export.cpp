/*
 * Turns a path into a chart file type, proposes names for exported charts and writes the chart in
 * the chosen format. The caller passes the type to the writer separately, so the writer does not
 * look at the extension itself. Both write functions run the same code, and the bool one merely
 * allows rewriting in place and reduces the result to its Ok flag.
 */
#include "chart_export.h"

#include <algorithm>

#include "file_messages.h"
#include "number_text.h"

namespace roz {

namespace {

// Where the file's own name starts, and its extension's dot (npos for none;
// a name whose only "." is its first character has no extension).
std::size_t ExtensionDot(const std::string& path) {
    // Only a dot after the last slash counts: in "/data.d/two" the dot is at 5 and the name starts
    // at 8, so there is no extension.
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot <= nameStart)
        return std::string::npos;
    return dot;
}

std::string Lower(std::string s) {
    // Changes ASCII letters only, so the result does not depend on the locale.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return s;
}

}  // namespace

ChartFileType ChartFileTypeOf(const std::string& path) {
    const std::size_t dot = ExtensionDot(path);
    if (dot == std::string::npos)
        return ChartFileType::Unknown;
    // The dot is kept in the extension, so a name ending in a bare dot gives "." and is Unknown.
    const std::string extension = Lower(path.substr(dot));
    if (extension == ".png")
        return ChartFileType::Png;
    if (extension == ".svg")
        return ChartFileType::Svg;
    if (extension == ".pdf")
        return ChartFileType::Pdf;
    return ChartFileType::Unknown;
}

std::string ProposedChartFileName(const std::string& scenarioFileName, bool pyramid, int year) {
    const std::size_t dot = ExtensionDot(scenarioFileName);
    const std::string stem = dot == std::string::npos ? scenarioFileName : scenarioFileName.substr(0, dot);
    return stem + (pyramid ? "-pyramid-" + FormatInteger(year) : std::string("-totals")) + ".png";
}

std::string ProposedComponentsChartFileName(const std::string& scenarioFileName) {
    const std::size_t dot = ExtensionDot(scenarioFileName);
    return (dot == std::string::npos ? scenarioFileName : scenarioFileName.substr(0, dot)) +
           "-components.png";
}

FileResult WriteChartExportFile(const std::string& path, ChartFileType type, int screenWidth,
                                int screenHeight, const ChartExportDrawings& drawings, InPlaceRewrite inPlace,
                                std::string& error) {
    // A size of zero or less becomes 1, so the drawing functions never get an empty picture.
    const int width = std::max(1, screenWidth);
    const int height = std::max(1, screenHeight);
    FileResult written;
    switch (type) {
        case ChartFileType::Png: {
            // The drawing is laid out for the enlarged size, not scaled up afterwards: a chart of
            // 800 × 600 is requested and written at 1600 × 1200.
            const int w = width * kPictureExportScale, h = height * kPictureExportScale;
            written = WriteChartPng(path, w, h, drawings.Screen(w, h), inPlace);
            break;
        }
        case ChartFileType::Svg:
            written = WriteChartSvg(path, width, height, drawings.Screen(width, height), inPlace);
            break;
        case ChartFileType::Pdf:
            // The page is used as given; the screen size plays no part.
            written = WriteChartPdfPage(path, false, drawings.Page, inPlace);
            break;
        case ChartFileType::Unknown:
            error = "A chart is written as a .png, .svg or .pdf file; " + path + " is none of them.";
            written.Ok = false;
            written.Error = FileError::EncodingFailed;
            // Returns at once, since the general failure message below would replace this more
            // specific text.
            return written;
    }
    // On success `error` keeps whatever the caller had in it, so test the result and not the text.
    if (!written.Ok)
        error = FileFailureMessage(FileCommand::ExportChart, written).Text;
    return written;
}

bool WriteChartExport(const std::string& path, ChartFileType type, int screenWidth, int screenHeight,
                      const ChartExportDrawings& drawings, std::string& error) {
    return WriteChartExportFile(path, type, screenWidth, screenHeight, drawings, InPlaceRewrite::Allow, error)
        .Ok;
}

}  // namespace roz
