/*
 * Writes a report document as one HTML string, from the head with its styles through the contents
 * list and the sections to the footer. ReportHtml walks the sections and blocks once and the
 * helpers append to the same string, so the order of the calls is the order on the page. Texts of
 * the document pass through HtmlEscape on their way in, whereas the charts' SVG comes from the
 * caller's svgOf and is inserted as it is. Nothing is kept between calls.
 */
#include "report_html.h"

#include <cstddef>

namespace roz {

namespace {

// The class names here must match those written below: note, charts, table, new-page and the row
// classes of RowClass. On screen a chart needs 26rem, so the 72rem body holds two side by side (2
// × 26 + 1 for the gap = 53) but not three (80), and a narrow window shows one. In print the
// contents list is hidden, and the table head is a header group so that it can repeat on each page
// a table runs over.
constexpr std::string_view kStyle = R"(
:root { color-scheme: light; }
body { font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; margin: 2rem auto; max-width: 72rem;
       padding: 0 1.5rem; color: #111; line-height: 1.4; }
h1 { font-size: 1.7rem; margin-bottom: 0.2rem; }
p.subtitle { font-size: 1.15rem; margin-top: 0; color: #333; }
nav ol { columns: 2; padding-left: 1.2rem; }
h2 { border-bottom: 1px solid #999; padding-bottom: 0.2rem; margin-top: 2.2rem; }
p.note { color: #444; font-size: 0.9rem; }
figure { margin: 1rem 0; }
figure svg { width: 100%; height: auto; display: block; border: 1px solid #ddd; }
figcaption { font-size: 0.9rem; color: #333; margin-top: 0.3rem; }
div.charts { display: grid; grid-template-columns: repeat(auto-fit, minmax(26rem, 1fr)); gap: 1rem; }
div.table { overflow-x: auto; margin: 1rem 0; }
table { border-collapse: collapse; font-size: 0.85rem; }
caption { text-align: left; font-weight: bold; padding: 0.3rem 0; }
th, td { padding: 0.15rem 0.45rem; border-bottom: 1px solid #e2e2e2; white-space: nowrap; }
th { background: #f0f0f0; text-align: right; }
th:first-child, td:first-child, th.name { text-align: left; }
tbody th { font-weight: normal; background: none; border-bottom: 1px solid #e2e2e2; }
tr.reference th { color: #555; font-style: italic; }
tr.difference th { color: #555; font-size: 0.78rem; }
td { text-align: right; font-variant-numeric: tabular-nums; }
tr.reference td { color: #555; font-style: italic; }
tr.difference td { color: #555; font-size: 0.78rem; }
tr.group td { font-weight: bold; background: #fafafa; text-align: left; }
footer { margin-top: 3rem; border-top: 1px solid #999; font-size: 0.8rem; color: #444; padding-top: 0.4rem; }
@page { size: A4; margin: 14mm 12mm 16mm 12mm; }
@media print {
  body { margin: 0; max-width: none; padding: 0; font-size: 10pt; }
  nav { display: none; }
  section.new-page { break-before: page; }
  h2 { break-after: avoid; margin-top: 0; }
  figure, tr { break-inside: avoid; }
  thead { display: table-header-group; }
  div.table { overflow: visible; }
  table { font-size: 7pt; }
  div.charts { grid-template-columns: 1fr 1fr; }
  figure svg { border: none; }
}
)";

// Appends `text` as paragraphs, each with the class `cls` unless that is empty. Surplus line ends
// and blanks at the start of a part are dropped, so "a", three line ends and "b" give just two
// paragraphs. A part with nothing left writes nothing, and an empty text adds no markup.
void Paragraphs(std::string& html, const std::string& text, std::string_view cls) {
    // A blank line between paragraphs; single line ends kept as breaks.
    std::size_t start = 0;
    // Start may equal the size, which gives an empty part that is skipped. It must not go beyond,
    // because substr throws for a position past the end.
    while (start <= text.size()) {
        std::size_t end = text.find("\n\n", start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view part = std::string_view(text).substr(start, end - start);
        while (!part.empty() && (part.front() == '\n' || part.front() == ' '))
            part.remove_prefix(1);
        if (!part.empty()) {
            html += cls.empty() ? "<p>" : "<p class=\"" + std::string(cls) + "\">";
            // Escaping has to come before the breaks are put in, or their own angle brackets would
            // be escaped and shown as text.
            std::string escaped = HtmlEscape(part);
            // The step of 5 passes the four characters of the break and the one after it. That one
            // cannot be a line end, since a part never holds two in a row, and find returns npos
            // when the step leads past the end.
            for (std::size_t i = 0; (i = escaped.find('\n', i)) != std::string::npos; i += 5)
                escaped.replace(i, 1, "<br>");
            html += escaped + "</p>\n";
        }
        // Skips the two line ends. After the last part this is size + 2, which ends the loop.
        start = end + 2;
    }
}

// Value rows get an empty name, and the caller then writes no class attribute at all.
std::string_view RowClass(ReportRow::Style style) {
    switch (style) {
        case ReportRow::Style::Reference:
            return "reference";
        case ReportRow::Style::Difference:
            return "difference";
        case ReportRow::Style::Group:
            return "group";
        // Listed instead of a default, so that a compiler can warn when a new style has no case.
        case ReportRow::Style::Value:
            break;
    }
    return {};
}

// Adds a leading blank, so it can follow the tag name or another attribute directly. The name is
// written unescaped and has to be a plain literal.
void Attribute(std::string& html, std::string_view name, std::string_view value) {
    html += ' ';
    html += name;
    html += "=\"";
    html += HtmlEscape(value);
    html += '"';
}

// The result of svgOf must be finished markup, as it goes into the figure unchanged. The kind
// becomes a second class beside "chart".
void Figure(std::string& html, const ReportChart& chart, const ReportSvg& svgOf) {
    html += "<figure class=\"chart " + HtmlEscape(chart.Kind) + "\">\n";
    html += svgOf(chart);
    if (chart.ShowCaption)
        html += "\n<figcaption>" + HtmlEscape(chart.Caption) + "</figcaption>";
    html += "\n</figure>\n";
}

}  // namespace

// Replaces in a single pass, so the ampersands it writes are not escaped again; a second call on
// the result would do that, so each text must go through once. Both kinds of quote are covered,
// which makes the result fit for attribute values as well as text. UTF-8 passes through intact,
// because the bytes of its longer characters never equal one of these five.
std::string HtmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string ReportTableHtml(const ReportTable& table) {
    std::string html = "<table>\n";
    if (!table.Caption.empty())
        html += "<caption>" + HtmlEscape(table.Caption) + "</caption>\n";
    html += "<thead><tr>";
    for (const std::string& h : table.Header)
        html += "<th scope=\"col\">" + HtmlEscape(h) + "</th>";
    html += "</tr></thead>\n<tbody>\n";
    for (const ReportRow& row : table.Rows) {
        html += "<tr";
        if (const std::string_view cls = RowClass(row.Kind); !cls.empty())
            html += " class=\"" + std::string(cls) + "\"";
        // Rows without a key, as in tables other than the indicators, get neither attribute, so
        // the scenario number appears only together with a key.
        if (!row.Key.empty())
            html += " data-key=\"" + HtmlEscape(row.Key) + "\" data-scenario=\"" +
                    std::to_string(row.Scenario) + "\"";
        html += ">";
        for (std::size_t i = 0; i < row.Cells.size(); ++i) {
            // A group row is one cell across the whole table: only its first cell is written and
            // the loop ends. The span is at least 1 even for a table without a header.
            if (row.Kind == ReportRow::Style::Group) {
                html += "<td class=\"group\" colspan=\"" +
                        std::to_string(std::max<std::size_t>(1, table.Header.size())) + "\">" +
                        HtmlEscape(row.Cells[i]) + "</td>";
                break;
            }
            // The first cell names the row and is written as a row header, without year or value.
            if (i == 0) {
                html += "<th scope=\"row\" class=\"name\">" + HtmlEscape(row.Cells[0]) + "</th>";
                continue;
            }
            html += "<td";
            // Years and Values have no entry for the name, so they lag the cells by one: cell 3
            // belongs to Years[2]. Either list may be shorter than the row or hold an empty text,
            // and the attribute is then left out.
            const std::size_t v = i - 1;
            if (i > 0 && v < row.Years.size() && !row.Years[v].empty())
                Attribute(html, "data-year", row.Years[v]);
            if (i > 0 && v < row.Values.size() && !row.Values[v].empty())
                Attribute(html, "data-value", row.Values[v]);
            html += '>';
            html += HtmlEscape(row.Cells[i]);
            html += "</td>";
        }
        html += "</tr>\n";
    }
    html += "</tbody>\n</table>\n";
    return html;
}

std::string ReportHtml(const ReportDocument& document, const ReportSvg& svgOf) {
    // The policy blocks every source except inline styles and images given as data, so the page
    // loads nothing from elsewhere and runs no script. An external style sheet, font or script
    // would need a change here too.
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
        "style-src 'unsafe-inline'; img-src data:\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<meta name=\"generator\" content=\"ROZ Population Module\">\n<title>";
    // AssembleReport already puts the file name in place of a missing title; this does the same
    // for the page title of a document built in another way.
    html += HtmlEscape(document.Title.empty() ? document.FileName : document.Title);
    html += "</title>\n<style>";
    html += kStyle;
    html += "</style>\n</head>\n<body>\n<header>\n<h1>" + HtmlEscape(document.Title) + "</h1>\n";
    if (!document.Subtitle.empty())
        html += "<p class=\"subtitle\">" + HtmlEscape(document.Subtitle) + "</p>\n";
    html += "</header>\n<nav aria-label=\"Contents\">\n<ol>\n";
    // The link and the section's id below are escaped alike, so they match. Two sections with the
    // same Id would both lead to the first.
    for (const ReportSection& section : document.Sections)
        html +=
            "<li><a href=\"#" + HtmlEscape(section.Id) + "\">" + HtmlEscape(section.Heading) + "</a></li>\n";
    html += "</ol>\n</nav>\n";
    for (const ReportSection& section : document.Sections) {
        html += "<section id=\"" + HtmlEscape(section.Id) + "\"" +
                (section.NewPage ? " class=\"new-page\"" : "") + ">\n<h2>" + HtmlEscape(section.Heading) +
                "</h2>\n";
        // Kind alone decides which member of the block is read: a text set in a Table block, for
        // instance, is not shown.
        for (const ReportBlock& block : section.Blocks) {
            switch (block.Kind) {
                case ReportBlock::Type::Paragraph:
                    Paragraphs(html, block.Text, {});
                    break;
                case ReportBlock::Type::Note:
                    Paragraphs(html, block.Text, "note");
                    break;
                case ReportBlock::Type::Table:
                    html += "<div class=\"table\">\n" + ReportTableHtml(block.Table) + "</div>\n";
                    break;
                case ReportBlock::Type::Chart:
                    for (const ReportChart& chart : block.Charts)
                        Figure(html, chart, svgOf);
                    break;
                // Differs from Chart only in the surrounding grid, which sets the figures side by
                // side; each is written by the same Figure.
                case ReportBlock::Type::Charts:
                    html += "<div class=\"charts\">\n";
                    for (const ReportChart& chart : block.Charts)
                        Figure(html, chart, svgOf);
                    html += "</div>\n";
                    break;
            }
        }
        html += "</section>\n";
    }
    html += "<footer>" + HtmlEscape(document.FileName) + " \u2014 ROZ Population Module report of " +
            HtmlEscape(document.Date) + "</footer>\n</body>\n</html>\n";
    return html;
}

}  // namespace roz
