/*
 * Writes the report as PDF or HTML, chosen by the file name, and hands the finished bytes over for
 * an atomic write. For PDF the same layout runs twice over one writer: first without a painter to
 * count pages, then with one to draw, so that the footers can name the total. Both runs must
 * therefore measure and break pages alike, and painter checks may skip drawing but not the
 * movement of the vertical position. For HTML the charts are drawn to inline SVG through the same
 * painter surface. The byte builders report failure as an empty string, which becomes an encoding
 * error before any file is written.
 */
#include "report_writer.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QSvgGenerator>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <memory>

#include "painter_surface.h"
#include "report_html.h"

namespace roz {

namespace {

// Also the writer's resolution in ReportPdfBytes; the two must agree for the millimetre lengths to
// hold. At 300 dots per inch a millimetre is about 11.8 dots, so 12 mm round to 142.
constexpr int kDotsPerInch = 300;
constexpr double kMillimetre = kDotsPerInch / 25.4;

// The styles QTextDocument takes for the page's text and tables.
constexpr const char* kPageStyle =
    "h1 { font-size: 17pt; } h2 { font-size: 13pt; } p.subtitle { font-size: 11pt; color: #333; }"
    "p.note { color: #444; font-size: 8pt; } caption { font-weight: bold; }"
    "table { border-collapse: collapse; } th { background-color: #eeeeee; font-weight: bold; }"
    "td, th { padding: 2px 4px; border-bottom: 1px solid #dddddd; } td { text-align: right; }"
    "th { text-align: right; } th.name { text-align: left; font-weight: normal; background-color: #ffffff; }"
    "tr.reference td { color: #555555; font-style: italic; } td.group { font-weight: bold; text-align: left; "
    "}";

std::string Escaped(const std::string& text) {
    return HtmlEscape(text);
}

// Lays the document out page by page: once to count the pages, once to draw.
class PdfLayout {
  public:
    // A null painter makes this the counting run. The writer needs its resolution and page layout
    // set beforehand, since the page size is read here once. Writer, painter and document are not
    // owned and must outlive the object.
    PdfLayout(QPdfWriter& writer, QPainter* painter, const ReportDocument& document, int pageCount)
        : writer_(writer), painter_(painter), document_(document), pageCount_(pageCount) {
        width_ = writer.width();
        height_ = writer.height();
        margin_ = std::round(12 * kMillimetre);
        footer_ = std::round(8 * kMillimetre);
        top_ = margin_;
        // The body ends above a footer strip of 8 mm, which itself lies above the bottom margin.
        bottom_ = height_ - margin_ - footer_;
        y_ = top_;
    }

    // Meaningful after Run. It starts at 1, so a document without page breaks counts as one page.
    int Pages() const { return page_; }

    // Meant for one call per object, because page_ and y_ carry on from where they stand.
    void Run() {
        std::string title = "<h1>" + Escaped(document_.Title) + "</h1>";
        if (!document_.Subtitle.empty())
            title += "<p class=\"subtitle\">" + Escaped(document_.Subtitle) + "</p>";
        Text(title);
        for (const ReportSection& section : document_.Sections) {
            // A section also moves to a new page when more than 60 percent of the body is used,
            // which leaves its heading room for content below it. At the top of a page neither a
            // break nor a gap is added, so no blank page arises.
            if (y_ > top_ && (section.NewPage || y_ > top_ + (bottom_ - top_) * 0.6))
                NewPage();
            else if (y_ > top_)
                y_ += std::round(6 * kMillimetre);
            Text("<h2>" + Escaped(section.Heading) + "</h2>");
            for (const ReportBlock& block : section.Blocks) {
                switch (block.Kind) {
                    case ReportBlock::Type::Paragraph:
                    case ReportBlock::Type::Note: {
                        std::string html = Escaped(block.Text);
                        // Line breaks go in after escaping, or the tag itself would be escaped.
                        // The step of 4 skips the inserted "<br>".
                        for (std::size_t i = 0; (i = html.find('\n', i)) != std::string::npos; i += 4)
                            html.replace(i, 1, "<br>");
                        Text(std::string(block.Kind == ReportBlock::Type::Note ? "<p class=\"note\">"
                                                                               : "<p>") +
                             html + "</p>");
                        break;
                    }
                    case ReportBlock::Type::Table:
                        Table(block.Table);
                        break;
                    case ReportBlock::Type::Chart:
                        // Each chart of this block gets a row of its own at full width.
                        for (const ReportChart& chart : block.Charts)
                            Charts({&chart}, 1);
                        break;
                    case ReportBlock::Type::Charts:
                        // Charts go in pairs. With an odd number the last one stands alone on the
                        // left at half width, as the column count stays 2.
                        for (std::size_t i = 0; i < block.Charts.size(); i += 2) {
                            std::vector<const ReportChart*> row{&block.Charts[i]};
                            if (i + 1 < block.Charts.size())
                                row.push_back(&block.Charts[i + 1]);
                            Charts(row, 2);
                        }
                        break;
                }
            }
        }
        // NewPage draws the footer of the page it leaves, so the last page still needs its own.
        Footer();
    }

  private:
    double ContentWidth() const { return width_ - 2 * margin_; }

    // The footer comes first because newPage ends the page that the painter draws on. The counting
    // run moves the counter and position without touching the writer.
    void NewPage() {
        Footer();
        if (painter_)
            writer_.newPage();
        ++page_;
        y_ = top_;
    }

    void Footer() {
        if (!painter_)
            return;
        // Saved and restored so that the footer's font and pen do not carry over to the next
        // drawing.
        painter_->save();
        QFont font("Liberation Sans");
        font.setPointSizeF(7.5);
        painter_->setFont(font);
        painter_->setPen(QColor(60, 60, 60));
        // The band takes the lower 60 percent of the footer strip; the rest stays free between the
        // body and the line.
        const QRectF band(margin_, height_ - margin_ - footer_ * 0.6, ContentWidth(), footer_ * 0.6);
        painter_->drawLine(QPointF(margin_, band.top()), QPointF(width_ - margin_, band.top()));
        painter_->drawText(band, Qt::AlignLeft | Qt::AlignBottom, QString::fromStdString(document_.FileName));
        // The total comes from the counting run. The maximum keeps it from falling below the
        // current page number.
        painter_->drawText(band, Qt::AlignHCenter | Qt::AlignBottom,
                           QString("Page %1 of %2").arg(page_).arg(std::max(pageCount_, page_)));
        painter_->drawText(band, Qt::AlignRight | Qt::AlignBottom, QString::fromStdString(document_.Date));
        painter_->restore();
    }

    // A block of HTML at full width, on this page when it fits, else from
    // the next.
    void Text(const std::string& html) {
        // Laid out in both runs, since the height decides the page breaks.
        const std::unique_ptr<QTextDocument> text = Layout(html);
        const double height = text->size().height();
        // A block too tall for a page does not trigger a break when the page is still empty, as a
        // new page would not help.
        if (y_ + height > bottom_ && y_ > top_)
            NewPage();
        if (painter_) {
            painter_->save();
            painter_->translate(margin_, y_);
            text->drawContents(painter_, QRectF(0, 0, ContentWidth(), height));
            painter_->restore();
        }
        y_ += height;
    }

    // A table in as many pieces as the pages need, each with the header row:
    // as many rows as fit on the rest of this page, then the next pages.
    void Table(const ReportTable& table) {
        // Index of the first row not yet drawn. A table without rows draws nothing, not even its
        // caption.
        std::size_t first = 0;
        while (first < table.Rows.size()) {
            auto piece = [&](std::size_t count) {
                ReportTable part{
                    first == 0 ? table.Caption : table.Caption + " (continued)", table.Header, {}};
                part.Rows.assign(table.Rows.begin() + std::ptrdiff_t(first),
                                 table.Rows.begin() + std::ptrdiff_t(first + count));
                return part;
            };
            auto fits = [&](std::size_t count) {
                // Measures the real piece with caption and header row, so their height counts
                // against the page too.
                return y_ + Layout(ReportTableHtml(piece(count)))->size().height() <= bottom_;
            };
            // The most rows that fit, by bisection; none: the next page.
            std::size_t low = 0, high = table.Rows.size() - first;
            // Tried first because a table that fits whole needs no search.
            if (fits(high)) {
                low = high;
            } else {
                // low fits or is 0, and high does not fit. With 20 rows left and room for 7, the
                // tries are 10, 5, 7 and 8, and low ends at 7.
                while (high - low > 1) {
                    const std::size_t mid = (low + high) / 2;
                    (fits(mid) ? low : high) = mid;
                }
            }
            // A group's heading goes with its rows.
            while (low > 1 && table.Rows[first + low - 1].Kind == ReportRow::Style::Group)
                --low;
            // Not even one row fits. Below other content the same rows are tried again on a fresh
            // page; on an empty page one row is forced, as otherwise the loop would never end.
            if (low == 0) {
                if (y_ > top_) {
                    NewPage();
                    continue;
                }
                low = 1;  // a row taller than a page: drawn clipped
            }
            // The piece was measured at this position, so Text does not break the page before it.
            Text(ReportTableHtml(piece(low)));
            first += low;
            if (first < table.Rows.size())
                NewPage();
        }
    }

    std::unique_ptr<QTextDocument> Layout(const std::string& html) const {
        auto text = std::make_unique<QTextDocument>();
        // Fonts and point sizes are measured at the writer's resolution rather than the screen's.
        // This must hold in the counting run as well, hence the writer and not the painter.
        text->documentLayout()->setPaintDevice(&writer_);
        QFont font("Liberation Sans");
        font.setPointSizeF(8.5);
        text->setDefaultFont(font);
        // Set before the HTML, because QTextDocument applies the default style sheet while it
        // reads the content.
        text->setDefaultStyleSheet(kPageStyle);
        text->setHtml(QString::fromStdString(html));
        text->setTextWidth(ContentWidth());
        return text;
    }

    // Charts side by side in `columns` columns, in their proportions, each
    // with its caption below it where it has one.
    void Charts(const std::vector<const ReportChart*>& charts, int columns) {
        const double gap = std::round(4 * kMillimetre);
        // With 2196 dots of content and a gap of 47, two columns are 1074.5 dots wide each.
        const double width = (ContentWidth() - (columns - 1) * gap) / columns;
        double height = 0, caption = 0;
        for (const ReportChart* chart : charts) {
            // The tallest chart sets the height of the row. The lower bound of 1 guards the
            // division against a zero width.
            height = std::max(height, std::round(width * chart->Height / std::max(1, chart->Width)));
            if (chart->ShowCaption && !chart->Caption.empty())
                caption = std::round(12 * kMillimetre);
        }
        // Capped so that chart, caption and gap fill at most one body. The check below thus cannot
        // break away from an empty page.
        height = std::min(height, bottom_ - top_ - gap - caption);
        if (y_ + height + caption + gap > bottom_)
            NewPage();
        y_ += gap / 2;
        // The counting run skips the drawing but still advances y_ after the loop.
        for (std::size_t i = 0; i < charts.size() && painter_; ++i) {
            const double x = margin_ + double(i) * (width + gap);
            painter_->save();
            painter_->translate(x, y_);
            // Keeps a chart from painting over its neighbour or caption.
            painter_->setClipRect(QRectF(0, 0, width, height));
            PainterSurface surface(*painter_, int(width), int(height), false, false);
            charts[i]->Paper(surface);
            painter_->restore();
            if (charts[i]->ShowCaption && caption > 0) {
                painter_->save();
                QFont font("Liberation Sans");
                font.setPointSizeF(8);
                painter_->setFont(font);
                painter_->setPen(QColor(40, 40, 40));
                painter_->drawText(QRectF(x, y_ + height + gap / 4, width, caption),
                                   Qt::TextWordWrap | Qt::AlignLeft,
                                   QString::fromStdString(charts[i]->Caption));
                painter_->restore();
            }
        }
        // Half of the gap was added above the charts and the other half follows here.
        y_ += height + caption + gap / 2;
    }

    QPdfWriter& writer_;
    // Null in the counting run; not owned.
    QPainter* painter_;
    const ReportDocument& document_;
    int pageCount_;
    int page_ = 1;
    double width_ = 0, height_ = 0, margin_ = 0, footer_ = 0, top_ = 0, bottom_ = 0, y_ = 0;
};

}  // namespace

// Compares the last four characters without regard to case, so "Report.PDF" counts as PDF. Names
// shorter than that never do.
bool IsPdfReportName(const std::string& path) {
    if (path.size() < 4)
        return false;
    std::string end = path.substr(path.size() - 4);
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return end == ".pdf";
}

// Uses the chart's Screen drawing, where the PDF uses Paper. Returns an empty string on failure.
std::string ReportChartSvg(const ReportChart& chart) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(QSize(chart.Width, chart.Height));
        // The view box equals the size, so the chart draws in its own units without scaling.
        generator.setViewBox(QRect(0, 0, chart.Width, chart.Height));
        generator.setResolution(96);
        generator.setTitle(QString::fromStdString(chart.Caption));
        generator.setDescription("ROZ Population Module chart");
        QPainter painter;
        if (!painter.begin(&generator))
            return {};
        PainterSurface surface(painter, chart.Width, chart.Height, true, false);
        chart.Screen(surface);
        // The generator writes its document when painting ends, so this has to come before the
        // bytes are read.
        painter.end();
    }
    std::string svg = bytes.toStdString();
    // Inline: from the element itself, without the prolog.
    const std::size_t start = svg.find("<svg");
    if (start == std::string::npos)
        return {};
    svg.erase(0, start);
    // Trailing line ends and spaces are dropped so that the element closes the string.
    while (!svg.empty() && (svg.back() == '\n' || svg.back() == ' '))
        svg.pop_back();
    return svg;
}

std::string ReportHtmlText(const ReportDocument& document) {
    return ReportHtml(document, ReportChartSvg);
}

std::string ReportPdfBytes(const ReportDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        // The inner scope destroys painter and writer before the bytes are used, the painter first
        // since it is declared later.
        QPdfWriter writer(&buffer);
        writer.setResolution(kDotsPerInch);
        // No page margins here, because PdfLayout keeps its own inside the full sheet.
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setCreator("ROZ Population Module");
        writer.setTitle(QString::fromStdString(document.Title));
        // Counts before the painter begins; without a painter the layout starts no page in the
        // writer.
        PdfLayout count(writer, nullptr, document, 0);
        count.Run();
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        PdfLayout pages(writer, &painter, document, count.Pages());
        pages.Run();
        // Ending the painter completes the PDF, so a failure here means the bytes cannot be used.
        if (!painter.end())
            return {};
    }
    return bytes.toStdString();
}

// A name ending in .pdf selects PDF, and any other name gives HTML. The report is built fully in
// memory first, so a failed build leaves an existing file as it was.
FileResult WriteReport(const std::string& path, const ReportDocument& document, InPlaceRewrite inPlace) {
    const std::string bytes = IsPdfReportName(path) ? ReportPdfBytes(document) : ReportHtmlText(document);
    if (bytes.empty())
        return FileResult::Failure(FileError::EncodingFailed);
    return WriteFileAtomically(path, bytes, nullptr, inPlace);
}

}  // namespace roz
