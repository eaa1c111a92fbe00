/*
 * Add records a control's geometry, and Apply works out each rectangle from that record, not from
 * the current one, so repeated resizing does not accumulate. Controls must stand at their designed
 * places when added and still exist whenever Apply runs.
 */
#include "anchored_layout.h"

#include <QWidget>
#include <algorithm>

namespace roz {

QRect AnchoredRect(const QRect& designed, Anchors anchors, QSize extra) {
    const int dx = std::max(0, extra.width()), dy = std::max(0, extra.height());
    QRect r = designed;
    if (anchors & Anchor::MoveRight)
        r.translate(dx, 0);
    if (anchors & Anchor::MoveDown)
        r.translate(0, dy);
    if (anchors & Anchor::GrowWidth)
        r.setWidth(r.width() + dx);
    if (anchors & Anchor::GrowHeight)
        r.setHeight(r.height() + dy);
    return r;
}

void AnchoredLayout::Add(QWidget* control, Anchors anchors) {
    if (control)
        items_.push_back({control, control->geometry(), anchors});
}

QSize AnchoredLayout::Extra(QSize size) const {
    // Designed 400 wide, a window of 460 gains 60 and one of 380 gains 0.
    return {std::max(0, size.width() - designed_.width()), std::max(0, size.height() - designed_.height())};
}

void AnchoredLayout::Apply(QSize size) const {
    const QSize extra = Extra(size);
    for (const Item& item : items_)
        item.Control->setGeometry(AnchoredRect(item.Designed, item.How, extra));
}

}  // namespace roz
