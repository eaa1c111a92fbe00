/*
 * Grows a one-cell rectangle by union over the selected indexes, so gaps inside a scattered
 * selection are covered; null or empty gives nullopt.
 */
#include "selection_bounds.h"

#include <QItemSelectionModel>

namespace roz {

std::optional<QRect> SelectionBounds(const QItemSelectionModel* selection) {
    if (!selection)
        return std::nullopt;
    std::optional<QRect> bounds;
    for (const QModelIndex& i : selection->selectedIndexes()) {
        const QRect cell(i.column(), i.row(), 1, 1);
        bounds = bounds ? bounds->united(cell) : cell;
    }
    return bounds;
}

}  // namespace roz
