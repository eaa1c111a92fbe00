#pragma once
// What the parameter editor's window tests share: finding a control by its
// object name, clicking a button, dragging a point of the curve area with
// the mouse, and the four kinds with their commands and captions.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "curve_geometry.h"
#include "curve_picture.h"
#include "parameter_editor_dialog.h"

namespace roz::test {

template <class W>
W* Child(QWidget* parent, const char* name) {
    W* w = parent->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

inline void Click(QWidget* parent, const char* button) {
    QTest::mouseClick(Child<QPushButton>(parent, button), Qt::LeftButton);
}

// The pixel of the current period's visible point i, as the hit test
// expects it.
inline QPoint PointOf(const CurveView& view, int i) {
    const ParameterEdits& e = view.Edits();
    const int x = PointColumnX(i, view.AreaWidth(), view.VisiblePoints());
    const int y = view.AreaHeight() - 10 -
                  ValueToPixel(e.Value(e.CurrentPeriod(), view.FirstVisibleAge() + i), view.AreaHeight() - 20,
                               view.ScaleMinimum(), view.ScaleMaximum());
    return {x, y};
}

// Presses on point i, moves the mouse to height y and releases there.
inline void Drag(ParameterEditorDialog& dialog, int i, int y) {
    CurvePicture* area = dialog.Curves();
    const QPoint from = PointOf(dialog.View(), i);
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, QPoint(from.x(), (from.y() + y) / 2));
    QTest::mouseMove(area, QPoint(from.x(), y));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(from.x(), y));
}

struct KindCase {
    ParameterKind kind;
    const char* action;
    const char* caption;
    const char* totalName;
    bool sexShown;
};

inline const KindCase kKinds[] = {
    {ParameterKind::Fertility, "MenuFertility", "Fertility", "Total Population TFR", false},
    {ParameterKind::Mortality, "MenuMortality", "Mortality", "Total Population LE", true},
    {ParameterKind::Migration, "MenuMigration", "Migration", "Total Net Migration", true},
    {ParameterKind::Transitions, "MenuTransit", "Transitions", "", true},
};

}  // namespace roz::test
