#pragma once
// A projection report as plain data: sections of paragraphs, tables and
// charts, which one writer turns into a self-contained HTML page (the charts
// as inline SVG) and another into A4 PDF pages. The charts are the
// program's own drawings onto a Surface, so that the page shows what the
// window shows.

#include <functional>
#include <string>
#include <vector>

namespace roz {

class Surface;

// One row of a table: its cells as shown (numbers in the locale's
// separators) and, for readers and tests, what the row holds.
struct ReportRow {
    enum class Style { Value, Reference, Difference, Group };
    Style Kind = Style::Value;
    std::vector<std::string> Cells;
    // "indicator,state,sex" of the indicators file, and the scenario (0 the
    // open one, 1 … the references); empty for rows of other tables.
    std::string Key;
    int Scenario = 0;
    // Per cell after the first: the year and the value in the shortest
    // round-trip form (empty where undefined or not a value).
    std::vector<std::string> Years;
    std::vector<std::string> Values;
};

struct ReportTable {
    std::string Caption;
    std::vector<std::string> Header;  // the first column's title, then one per column
    std::vector<ReportRow> Rows;
};

// A chart: drawn at Width × Height pixels (the screen drawing, for SVG) or
// onto a page (the paper drawing, same proportions).
struct ReportChart {
    std::string Caption;
    std::string Kind;  // "set", "pyramid", "components": the figure's class
    int Width = 1000;
    int Height = 600;
    bool ShowCaption = true;  // false where the drawing has the caption as its title
    std::function<void(Surface&)> Screen;
    std::function<void(Surface&)> Paper;
};

struct ReportBlock {
    enum class Type { Paragraph, Note, Table, Chart, Charts };
    Type Kind = Type::Paragraph;
    std::string Text;  // paragraph or note, plain text
    ReportTable Table;
    std::vector<ReportChart> Charts;  // one (Chart) or several side by side (Charts)
};

struct ReportSection {
    std::string Id;  // the anchor: "assumptions", "population", …
    std::string Heading;
    std::vector<ReportBlock> Blocks;
    bool NewPage = true;  // printed from a new page
};

struct ReportDocument {
    std::string Title;     // the large header
    std::string Subtitle;  // the small header
    std::string FileName;  // of the scenario, for the footer
    std::string Date;      // of the report, ISO 8601
    std::vector<ReportSection> Sections;
};

}  // namespace roz
