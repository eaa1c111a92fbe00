// Finding one's way in the parameter editor: the log scale of mortality,
// the axis of transitions, the first view at the curve, the period list and
// what the value grid is told it edits; the editor alone and in its window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "curve_for_grid.h"
#include "curve_picture.h"
#include "curve_view.h"
#include "editor_test_scenarios.h"
#include "parameter_editor_dialog.h"
#include "parameter_edits.h"
#include "scenario_builder.h"
#include "scripted_prompts.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::Area;

template <class W>
W* Child(QWidget* parent, const char* name) {
    W* w = parent->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

class EditorViewTest : public ::testing::Test {
  protected:
    test::SeparatorGuard guard_{'.', ','};
    test::ScriptedPrompts prompts_;
};

TEST_F(EditorViewTest, MortalityOnALogScale) {
    Scenario sc = test::EmptyScenario(5, 4, 1, 2);
    const Dimensions d = sc.Dims();
    const double rates[] = {0, 0.0001, 0.002, 0.3};
    for (int p = 0; p < d.P; ++p)
        for (int a = 0; a < d.A; ++a)
            for (int x = 0; x < 2; ++x)
                sc.MortalityRates[MortalityPosition(d, 0, p, x, a)] = rates[a];
    ParameterEdits e(sc, ParameterKind::Mortality);
    CurveView v(e);
    v.SetAreaSize(Area::W, Area::H);
    EXPECT_TRUE(v.LogScaleOffered());
    ParameterEdits fertility(sc, ParameterKind::Fertility);
    EXPECT_FALSE(CurveView(fertility).LogScaleOffered());
    int shown = 0;
    v.Subscribe([&](const CurveViewChange& change) {
        ++shown;
        EXPECT_TRUE(change.Axis);
    });
    v.SetLogScale(true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(v.Axis(), (ValueAxis{1e-5, 1, true}));
    EXPECT_EQ(v.AxisLabels()[0], "0.00001");
    EXPECT_EQ(v.AxisLabels()[5], "1.00000");
    // 0.0001 stands a fifth up, 0.002 well apart from it, the zero on the
    // bottom line (the hit test's band is 180 pixels from y = 190 up).
    EXPECT_EQ(v.HitTestPoint(Area::X(1), 190 - 36), int(e.Position(0, 1)));
    EXPECT_EQ(v.HitTestPoint(Area::X(2), 190 - int(std::lround(180 * std::log10(200.0) / 5))),
              int(e.Position(0, 2)));
    EXPECT_EQ(v.HitTestPoint(Area::X(0), 190), int(e.Position(0, 0)));
    // Dragging on the log scale: a decade per 36 pixels.
    v.Press(Area::X(1), 190 - 36);
    v.Move(190 - 72);
    EXPECT_NEAR(e.Value(0, 1), 0.001, 1e-12);
    // Above the top: the axis grows a decade, but a rate stays below 2/n.
    v.Move(10 - 36);
    EXPECT_NEAR(e.Value(0, 1), 2.0 / 5 - 0.0000001, 1e-12);
    EXPECT_DOUBLE_EQ(v.ScaleMaximum(), 1);
    v.Release();
    v.SetLogScale(false);
    EXPECT_EQ(v.Axis(), (ValueAxis{0, 2.0 / 5 - 0.0000001, false}));
}

TEST_F(EditorViewTest, TransitionRatesCannotBeDraggedAboveOne) {
    Scenario sc = test::EmptyScenario(5, 4, 2, 2);
    std::fill(sc.TransitionRates.begin(), sc.TransitionRates.end(), 0.4);
    ParameterEdits e(sc, ParameterKind::Transitions);
    CurveView v(e);
    v.SetAreaSize(Area::W, Area::H);
    EXPECT_DOUBLE_EQ(v.ScaleMaximum(), 0.5);
    v.Press(Area::X(0), Area::H - 10 - int(std::lround(0.4 / 0.5 * 180)));
    ASSERT_NE(e.SelectedPoint(), -1);
    v.Move(-5000);
    EXPECT_DOUBLE_EQ(e.Value(0, 0), 1);
    EXPECT_DOUBLE_EQ(v.ScaleMaximum(), 1);
}

TEST_F(EditorViewTest, TheFirstViewShowsWhereTheCurveIs) {
    struct Case {
        int A;
        int firstNonZero, lastNonZero;  // −1: all zero
        int expected;
    };
    const Case cases[] = {
        {25, 15, 20, 5},   // beyond the scroll range: as far as it goes
        {50, 15, 35, 15},  // single years, fertility from 15
        {50, 3, 18, 0},    // all in view from the start
        {50, -1, -1, 0},   // nothing to show
        {20, 15, 19, 0},   // no age scroll bar
    };
    for (const Case& c : cases) {
        Scenario sc = test::EmptyScenario(1, c.A, 2, 2);
        const Dimensions d = sc.Dims();
        for (int a = c.firstNonZero; a >= 0 && a <= c.lastNonZero; ++a)
            sc.FertilityRates[FertilityPosition(d, 0, 1, a)] = 0.05;  // a later period counts too
        sc.FertilityRates[FertilityPosition(d, 1, 0, 0)] = 0.05;      // another state does not
        ParameterEdits e(sc, ParameterKind::Fertility);
        EXPECT_EQ(CurveView(e).FirstVisibleAge(), c.expected) << c.A << " " << c.firstNonZero;
    }
}

TEST_F(EditorViewTest, PeriodListAndValueGridTitle) {
    Scenario sc = test::EmptyScenario(5, 4, 2, 3);
    sc.Header.StateNames = {"Capital", "Coast"};
    ParameterEdits e(sc, ParameterKind::Mortality);
    const std::vector<EditorItem> periods = {
        {"1990 - 1995", 1990}, {"1995 - 2000", 1995}, {"2000 - 2005", 2000}};
    EXPECT_EQ(e.PeriodItems(), periods);
    EXPECT_EQ(e.ValueGridTitle(), "Mortality \u2014 Capital, males, 1990 - 1995");
    e.SelectSex(1);
    e.ScrollPeriod(1995);
    EXPECT_EQ(e.CurveForValueGrid().Title, "Mortality \u2014 Capital, females, 1995 - 2000");
    EXPECT_EQ(ParameterEdits(sc, ParameterKind::Fertility).ValueGridTitle(),
              "Fertility \u2014 Capital, 1990 - 1995");
    EXPECT_EQ(ParameterEdits(sc, ParameterKind::Transitions).ValueGridTitle(),
              "Transitions \u2014 Capital -> Coast, males, 1990 - 1995");
}

TEST_F(EditorViewTest, PeriodListLogScaleAndTheFirstView) {
    Scenario sc = test::EmptyScenario(1, 50, 1, 4);  // single years, 1990 … 1994
    const Dimensions d = sc.Dims();
    for (int p = 0; p < d.P; ++p)
        for (int a = 15; a < 45; ++a) {
            sc.FertilityRates[FertilityPosition(d, 0, p, a)] = 0.05;
            for (int x = 0; x < 2; ++x)
                sc.MortalityRates[MortalityPosition(d, 0, p, x, a)] = 0.0001 * a;
        }
    ParameterEditorDialog dialog(nullptr, sc, ParameterKind::Fertility);
    dialog.show();
    // The age scroll bar opens at the curve.
    EXPECT_EQ(Child<QScrollBar>(&dialog, "ValuesScroller")->value(), 15);
    EXPECT_EQ(dialog.View().FirstVisibleAge(), 15);
    // The period list and the scroll bar stay in step.
    auto* list = Child<QComboBox>(&dialog, "PeriodsList");
    auto* periods = Child<QScrollBar>(&dialog, "PeriodsScroller");
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(3), "1993 - 1994");
    EXPECT_EQ(list->currentIndex(), 0);
    list->setCurrentIndex(2);
    EXPECT_EQ(periods->value(), 1992);
    EXPECT_EQ(dialog.Edits().CurrentPeriod(), 2);
    EXPECT_EQ(Child<QLabel>(&dialog, "Years")->text(), "1992 - 1993");
    periods->setValue(1991);
    EXPECT_EQ(list->currentIndex(), 1);
    // Beside the period label, above the state list.
    EXPECT_LT(list->geometry().right(), Child<QLabel>(&dialog, "Years")->x() + 1);
    EXPECT_LT(list->geometry().bottom(), Child<QComboBox>(&dialog, "StatesList")->y());
    // The log scale is a choice of mortality only.
    EXPECT_FALSE(Child<QCheckBox>(&dialog, "LogScale")->isVisible());
    ParameterEditorDialog mortality(nullptr, sc, ParameterKind::Mortality);
    mortality.show();
    auto* log = Child<QCheckBox>(&mortality, "LogScale");
    EXPECT_TRUE(log->isVisible());
    EXPECT_FALSE(log->isChecked());
    const QImage linear = mortality.Curves()->Image().copy();
    log->click();
    EXPECT_TRUE(mortality.View().LogScale());
    EXPECT_NE(mortality.Curves()->Image(), linear);
    QList<QLabel*> axis = mortality.findChildren<QLabel*>(QStringLiteral("YLabel"));
    std::sort(axis.begin(), axis.end(), [](QLabel* a, QLabel* b) { return a->y() > b->y(); });
    EXPECT_EQ(axis.front()->text(), "0.0000001");  // five decades below 0.01
    EXPECT_EQ(axis.back()->text(), "0.0100000");
}

}  // namespace
}  // namespace roz
