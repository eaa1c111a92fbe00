#pragma once
// The report as one self-contained HTML page: no script, no file or address
// it would fetch (a Content-Security-Policy forbids every load but its own
// inline styles and data), readable offline and printable on A4 by its print
// styles. Plain text building, without Qt: the charts' SVG comes from the
// caller.

#include <functional>
#include <string>
#include <string_view>

#include "report_document.h"

namespace roz {

// Text for HTML element content and attribute values: & < > " ' escaped.
std::string HtmlEscape(std::string_view text);

// A table as HTML: its caption, the header row, the rows with their class
// ("reference", "difference", "group") and, on each value cell, data-year
// and data-value beside the row's data-key and data-scenario.
std::string ReportTableHtml(const ReportTable& table);

// The SVG element of a chart (without an XML prolog).
using ReportSvg = std::function<std::string(const ReportChart&)>;

// The whole page: title, contents, the sections with their tables and
// figures, and a footer naming the scenario file and the date.
std::string ReportHtml(const ReportDocument& document, const ReportSvg& svgOf);

}  // namespace roz
