// The parameter editor's geometry: the controls anchored to the window's
// edges as it is resized, the axis and age labels placed along the curve
// area, and the design's twips in pixels.

#include <QComboBox>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "anchored_layout.h"
#include "curve_picture.h"
#include "parameter_editor_design.h"
#include "parameter_editor_dialog.h"
#include "twips.h"

namespace roz {

using namespace editor_design;

// The curve area and the scroll bars along it stretch; the period list and
// the years beside the period scroll bar keep to the right edge; the
// controls below the curves keep to the bottom, those of the right half
// (from "&Edit values" rightwards) to the bottom right corner. The axis and
// age labels are placed from the curve area (PlaceAreaLabels).
void ParameterEditorDialog::AnchorControls() {
    layout_ = std::make_unique<AnchoredLayout>(QSize(Px(kWindow[0]), Px(kWindow[1])));
    layout_->Add(picture_, Anchor::GrowWidth | Anchor::GrowHeight);
    layout_->Add(valuesScroller_, Anchor::GrowWidth);
    layout_->Add(periodsScroller_, Anchor::MoveRight | Anchor::GrowHeight);
    layout_->Add(years_, Anchor::MoveRight | Anchor::MoveDown);
    layout_->Add(periodsList_, Anchor::MoveRight | Anchor::MoveDown);
    const int curveBottom = Px(kCurveArea[1] + kCurveArea[3]);
    const int rightHalf = Px(kRightHalfLeft);
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == picture_ || w == valuesScroller_ || w == periodsScroller_ || w == years_ ||
            w == periodsList_ || std::find(yLabels_.begin(), yLabels_.end(), w) != yLabels_.end() ||
            w->geometry().top() < curveBottom)
            continue;
        layout_->Add(w, w->geometry().left() >= rightHalf ? Anchor::MoveRight | Anchor::MoveDown
                                                          : Anchors(Anchor::MoveDown));
    }
}

void ParameterEditorDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layout_->Apply(size());
    PlaceAreaLabels();
    if (!view_)
        return;
    view_->SetAreaSize(picture_->width(), picture_->height());
    RedrawCurves();
}

void ParameterEditorDialog::PlaceAreaLabels() {
    const QRect area = picture_->geometry();
    // The axis labels: label 0 ends at the bottom of the curve area, label 5
    // starts at its top.
    const int h = area.height(), lh = Px(kLabelHeight);
    for (int i = 0; i < 6; ++i)
        yLabels_[std::size_t(i)]->move(0, area.top() + h - i * (h - lh) / 5 - lh);
    // One age label per visible point, side by side under the curve area.
    const int points = std::max(1, int(yearLabels_.size()));
    for (int i = 0; i < int(yearLabels_.size()); ++i) {
        const int left = area.left() + i * area.width() / points;
        const int right = area.left() + (i + 1) * area.width() / points;
        yearLabels_[std::size_t(i)]->setGeometry(left, area.bottom() + 1, right - left, lh);
    }
}

int ParameterEditorDialog::Px(int twips) const {
    return TwipsToPixels(twips, dpi_);
}

void ParameterEditorDialog::Place(QWidget* w, int l, int t, int width, int height) const {
    w->setGeometry(Px(l), Px(t), Px(width), Px(height));
}

}  // namespace roz
