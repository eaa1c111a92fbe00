#pragma once
// Writing a report (report_document.h) as a file: an HTML page with its
// charts as inline SVG drawn by the screen drawings, or, for a name ending
// in ".pdf", A4 portrait pages through QPdfWriter at 300 dpi with the paper
// drawings, page numbers, the scenario's file name and the date in the
// footer. Needs a QGuiApplication (the offscreen platform will do).

#include <string>

#include "atomic_file.h"
#include "file_result.h"
#include "report_document.h"

namespace roz {

// Whether the file name asks for a PDF (".pdf" in any case).
bool IsPdfReportName(const std::string& path);

// The chart's screen drawing as an SVG element for a page: no XML prolog,
// titled by the chart's caption, sized by its view box.
std::string ReportChartSvg(const ReportChart& chart);

// The whole page (ReportHtml with ReportChartSvg).
std::string ReportHtmlText(const ReportDocument& document);

// The PDF's bytes; empty when the pages could not be drawn.
std::string ReportPdfBytes(const ReportDocument& document);

// Writes the file atomically, HTML or PDF by its name (FileError::EncodingFailed
// when the PDF could not be drawn).
FileResult WriteReport(const std::string& path, const ReportDocument& document,
                       InPlaceRewrite inPlace = InPlaceRewrite::Refuse);

}  // namespace roz
