#pragma once
// The smallest block of rows and columns that holds every selected cell of a
// view: what Ctrl+C copies from a grid or a table.

#include <QRect>
#include <optional>

class QItemSelectionModel;

namespace roz {

// x: the first column, y: the first row, of the model; nothing when no cell
// is selected.
std::optional<QRect> SelectionBounds(const QItemSelectionModel* selection);

}  // namespace roz
