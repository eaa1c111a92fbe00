/*
 * Gives grid forms their default text alignment and their default copy. GridCopyText asks the form
 * for its size and cells, narrows the block to body rows and value columns, and passes the
 * collected lines to JoinTabSeparated.
 */
#include "grid_form.h"

#include <algorithm>
#include <vector>

#include "clipboard_text.h"

namespace roz {

CellAlignment GridForm::TextAlignment(int row, int column) const {
    if (column < LabelColumnCount())
        return CellAlignment::Left;
    return HasHeadingRow() && row == 0 ? CellAlignment::Centre : CellAlignment::Right;
}

std::string GridForm::CopyText(std::optional<CellBlock> block) const {
    return GridCopyText(*this, block);
}

std::string GridCopyText(const GridForm& form, std::optional<CellBlock> block) {
    const int rows = form.RowCount(), columns = form.ColumnCount();
    if (rows <= 0 || columns <= 0)
        return {};
    const int heading = form.HasHeadingRow() ? 1 : 0;
    const int labels = std::clamp(form.LabelColumnCount(), 0, columns);
    const CellBlock b = block.value_or(CellBlock{0, 0, rows - 1, columns - 1});
    // Starting below the heading and right of the labels keeps them from being copied twice, since
    // they are added separately. A block of label cells only, say columns 0 to 0 with 2 labels,
    // gets left 2 and right 0, so no value column follows.
    const int top = std::max(heading, b.Top), bottom = std::min(rows - 1, b.Bottom);
    const int left = std::max(labels, b.Left), right = std::min(columns - 1, b.Right);
    std::vector<std::vector<std::string>> lines;
    auto line = [&](int row) {
        std::vector<std::string> cells;
        for (int c = 0; c < labels; ++c)
            cells.push_back(form.CopyCellText(row, c));
        for (int c = left; c <= right; ++c)
            cells.push_back(form.CopyCellText(row, c));
        lines.push_back(std::move(cells));
    };
    if (heading)
        line(0);
    for (int r = top; r <= bottom; ++r)
        line(r);
    return JoinTabSeparated(lines);
}

}  // namespace roz
