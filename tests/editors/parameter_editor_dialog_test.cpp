// The parameter editor's window on its own, headless: its lists, scroll
// bars and labels at activation, the period scroll bar, the copy options and
// percentage boxes, the value grid seam, and its layout.
#include "parameter_editor_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "curve_picture.h"
#include "editor_window_helpers.h"
#include "scenario_builder.h"
#include "scripted_prompts.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::Child;
using test::Click;
using test::KindCase;
using test::kKinds;

// Drives real ParameterEditorDialog windows through their child controls, found by object name,
// and checks what the other controls, the edits and the curve view then hold. Input goes in
// through clicks, scroll values and list choices. Results are read back from widgets and from
// Edits() and View(), so the wiring between them is tested as well as the state. Scenarios are
// built in memory, and each test makes its own dialog inside the lifetime of the fixture's
// separator guard and scripted prompts. The last two tests measure geometry instead, at the
// designed size and after growing.
class EditorWindowTest : public ::testing::Test {
  protected:
    // Expected texts such as "0.00" and "1.00" need the point as decimal separator. As a member
    // the guard is set before a test body builds its dialog and outlives it.
    test::SeparatorGuard guard_{'.', ','};
    test::ScriptedPrompts prompts_;
};

// Uses 25 age groups, more than the 20 the window shows at once, so that the age scroll bar
// appears, and 3 states, which give 3 * 2 = 6 ordered pairs.
TEST_F(EditorWindowTest, ListsScrollBarsAndLabelsAtActivation) {
    Scenario sc = test::EmptyScenario(5, 25, 3, 2);
    sc.Header.StateNames = {"A", "B", "C"};
    ParameterEditorDialog dialog(nullptr, sc, ParameterKind::Transitions);
    dialog.show();
    auto* states = Child<QComboBox>(&dialog, "StatesList");
    ASSERT_EQ(states->count(), 6);
    EXPECT_EQ(states->itemText(4), "C -> A");
    // The item's number is source * S + destination, here 2 * 3 + 0 = 6. It differs from the list
    // index 4 because the pairs of a state with itself, 0 and 4, are left out.
    EXPECT_EQ(states->itemData(4).toInt(), 6);
    EXPECT_EQ(states->currentIndex(), 0);
    auto* ages = Child<QScrollBar>(&dialog, "ValuesScroller");
    EXPECT_TRUE(ages->isVisible());
    EXPECT_EQ(ages->minimum(), 0);
    // The highest first age is 25 - 20 = 5, which puts the last group in the last visible place.
    EXPECT_EQ(ages->maximum(), 5);
    QList<QLabel*> labels;
    for (QLabel* l : dialog.findChildren<QLabel*>(QStringLiteral("YearLabel")))
        labels.push_back(l);
    ASSERT_EQ(labels.size(), 20);
    // The order in which findChildren returns the labels says nothing about their place, so they
    // are sorted from left to right before front and back are read.
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    EXPECT_EQ(labels.front()->text(), "0-4");
    ages->setValue(5);
    // First visible group 5 starts at age 5 * 5 = 25. The last visible one is 5 + 19 = 24, the
    // open group from 24 * 5 = 120.
    EXPECT_EQ(labels.front()->text(), "25-29");
    EXPECT_EQ(labels.back()->text(), "120+");
    EXPECT_EQ(dialog.View().FirstVisibleAge(), 5);
    // P = 2: no interpolation.
    EXPECT_FALSE(Child<QGroupBox>(&dialog, "ZZInterpol")->isVisible());
    EXPECT_EQ(Child<QLabel>(&dialog, "ParamLabel1")->text(), "");
    // The axis labels of transitions: 0 … 1, label 0 at the bottom.
    QList<QLabel*> axis = dialog.findChildren<QLabel*>(QStringLiteral("YLabel"));
    // Widget y grows downwards, so a descending sort puts the bottom label first.
    std::sort(axis.begin(), axis.end(), [](QLabel* a, QLabel* b) { return a->y() > b->y(); });
    ASSERT_EQ(axis.size(), 6);
    EXPECT_EQ(axis.front()->text(), "0.00");
    EXPECT_EQ(axis.back()->text(), "1.00");
    EXPECT_EQ(axis.front()->geometry().bottom(), dialog.Curves()->geometry().bottom());
    EXPECT_EQ(axis.back()->y(), dialog.Curves()->y());
}

TEST_F(EditorWindowTest, PeriodScrollSnapsAndShowsTheYears) {
    const Scenario sc = test::EmptyScenario(4, 4, 1, 5);  // 1990 … 2010, n = 4
    ParameterEditorDialog dialog(nullptr, sc, ParameterKind::Fertility);
    dialog.show();
    auto* periods = Child<QScrollBar>(&dialog, "PeriodsScroller");
    auto* years = Child<QLabel>(&dialog, "Years");
    EXPECT_EQ(periods->minimum(), 1990);
    // The bar's values are years, and its maximum is the start of the last period, 1990 + 4 * 4 =
    // 2006, not the end of the projection in 2010.
    EXPECT_EQ(periods->maximum(), 2006);
    EXPECT_EQ(periods->singleStep(), 4);
    EXPECT_EQ(years->text(), "1990 - 1994");
    // Below the scroll bar and the age labels' row.
    const QLabel* ageLabel = dialog.findChild<QLabel*>(QStringLiteral("YearLabel"));
    // These three checks place the years text in the gap between the curve area's surroundings and
    // the controls below.
    EXPECT_GT(years->y(), periods->geometry().bottom());
    EXPECT_GT(years->y(), ageLabel->geometry().bottom());
    EXPECT_LT(years->geometry().bottom(), Child<QComboBox>(&dialog, "StatesList")->y());
    periods->setValue(1992);  // halfway: the later period
    EXPECT_EQ(periods->value(), 1994);
    EXPECT_EQ(dialog.Edits().CurrentPeriod(), 1);
    EXPECT_EQ(years->text(), "1994 - 1998");
    // 2001 lies three quarters of the way from 1998 to 2002, so it snaps forward. The bar's own
    // value is corrected, not just the period behind it.
    periods->setValue(2001);
    EXPECT_EQ(periods->value(), 2002);
    // The interpolation lists: from 1990 … 1998, to two periods on.
    auto* from = Child<QComboBox>(&dialog, "Interfrom");
    auto* to = Child<QComboBox>(&dialog, "Interto");
    // Interpolation needs at least one period between its ends, so only the first P - 2 = 3
    // periods can be a start.
    EXPECT_EQ(from->count(), 3);
    EXPECT_EQ(from->itemText(0), "1990-1994");
    EXPECT_EQ(to->itemText(0), "1998-2002");
    EXPECT_EQ(to->count(), 3);
    // Index 2 is the period from 1998. Two periods on is 2006, the last one, so the second list
    // must be refilled with that single choice.
    from->setCurrentIndex(2);
    EXPECT_EQ(to->count(), 1);
    EXPECT_EQ(to->currentText(), "2006-2010");
}

TEST_F(EditorWindowTest, CopyOptionsTargetListAndPercentageBoxes) {
    // Migration: the position-coded values (1001 and more) are no rates, and
    // the commands would refuse them as mortality.
    const Scenario sc = test::PositionCodedScenario();
    ParameterEditorDialog dialog(nullptr, sc, ParameterKind::Migration);
    dialog.show();
    auto* a = Child<QPushButton>(&dialog, "ChangesA");
    auto* b = Child<QPushButton>(&dialog, "ChangesB");
    auto* increases = Child<QLineEdit>(&dialog, "IncreasesText");
    EXPECT_EQ(increases->text(), "0.0");
    EXPECT_EQ(Child<QLineEdit>(&dialog, "ChangesText")->text(), "0.0");
    // "CopyCurrent" is the option at opening, so only the B command can run. Each option enables
    // its own button and greys the label of the other.
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(Child<QLabel>(&dialog, "ZZLabel3")->palette().color(QPalette::WindowText),
              QColor(128, 128, 128));
    Child<QRadioButton>(&dialog, "CopyAll")->click();
    EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(Child<QLabel>(&dialog, "ZZLabel2")->palette().color(QPalette::WindowText),
              QColor(128, 128, 128));
    // Back to the current curve, because button B is clicked further down and a disabled button
    // would ignore it.
    Child<QRadioButton>(&dialog, "CopyCurrent")->click();

    // "selected states:" fills the list at the shown state's position.
    auto* targets = Child<QComboBox>(&dialog, "SelectedStates");
    EXPECT_FALSE(targets->isEnabled());
    // The state is changed before "IntoSelected" is clicked, so that index 1 in the target list
    // can only come from the shown state and not from a default of 0.
    Child<QComboBox>(&dialog, "StatesList")->setCurrentIndex(1);
    Child<QRadioButton>(&dialog, "IntoSelected")->click();
    EXPECT_TRUE(targets->isEnabled());
    EXPECT_EQ(targets->count(), 2);
    EXPECT_EQ(targets->currentIndex(), 1);
    Child<QRadioButton>(&dialog, "IntoState")->click();
    EXPECT_FALSE(targets->isEnabled());
    EXPECT_EQ(targets->count(), 0);

    // The shown sex takes the target sex along.
    Child<QRadioButton>(&dialog, "Females")->click();
    EXPECT_TRUE(Child<QRadioButton>(&dialog, "CFemale")->isChecked());
    // The link runs one way: choosing a target sex leaves the shown sex alone, which is what makes
    // copying from one sex into the other possible.
    Child<QRadioButton>(&dialog, "CMale")->click();
    EXPECT_EQ(dialog.Edits().TargetSex(), 0);
    EXPECT_TRUE(Child<QRadioButton>(&dialog, "Females")->isChecked());

    // A box that holds no number: a beep, its text selected, nothing done.
    increases->setText(QStringLiteral("ten"));
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(prompts_.beeps, 1);
    EXPECT_EQ(increases->selectedText(), "ten");
    EXPECT_FALSE(Child<QPushButton>(&dialog, "EditUndo")->isEnabled());
    // Comparing the whole array shows that no cell of any state, sex or period was touched by the
    // refused command.
    EXPECT_EQ(dialog.Edits().WorkingValues(), sc.MigrationValues);
    // A number: the command runs and the focus goes to "&Edit values".
    increases->setText(QStringLiteral("10"));
    QTest::mouseClick(b, Qt::LeftButton);
    // The counter is cumulative, so a value still at 1 means the valid number caused no further
    // beep.
    EXPECT_EQ(prompts_.beeps, 1);
    EXPECT_TRUE(Child<QPushButton>(&dialog, "EditUndo")->isEnabled());
    // The dialog's focusWidget() is asked because it gives the child last focused in this window,
    // even when the headless window is not the active one.
    EXPECT_EQ(dialog.focusWidget(), Child<QPushButton>(&dialog, "EValues"));
}

// Replaces the value grid with a callback that records the curve it is given and returns a
// prepared answer. An empty optional stands for a cancelled grid.
TEST_F(EditorWindowTest, TheValueGridSeam) {
    const Scenario sc = test::PositionCodedScenario();
    std::vector<CurveForGrid> asked;
    // Captured by reference, so setting it later in the test changes what the same dialog receives
    // on the next opening.
    std::optional<std::vector<double>> answer;
    ParameterEditorDialog dialog(nullptr, sc, ParameterKind::Migration,
                                 [&](QWidget* parent, const CurveForGrid& curve) {
                                     EXPECT_EQ(parent, &dialog);
                                     asked.push_back(curve);
                                     return answer;
                                 });
    dialog.show();
    // State, sex and period are all moved off their defaults, so a curve taken from or written to
    // the wrong place would show.
    Child<QComboBox>(&dialog, "StatesList")->setCurrentIndex(1);
    Child<QRadioButton>(&dialog, "Females")->click();
    Child<QScrollBar>(&dialog, "PeriodsScroller")->setValue(1995);
    const std::vector<double> before = dialog.Edits().WorkingValues();

    // Cancelled: nothing changes, no snapshot.
    Click(&dialog, "EValues");
    // Stops the test here if the callback did not run, since asked[0] is read next.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Caption, "Migration");
    EXPECT_EQ(asked[0].Values, dialog.Edits().CurrentCurve());
    EXPECT_EQ(asked[0].AgeLabels, (std::vector<std::string>{"0-4", "5-9", "10-14", "15+"}));
    EXPECT_EQ(asked[0].TargetText, dialog.Edits().StateIndicator().Target);
    EXPECT_EQ(dialog.Edits().WorkingValues(), before);
    EXPECT_FALSE(Child<QPushButton>(&dialog, "EditUndo")->isEnabled());

    // Values back, by a double click: the curve, the axis and the indicators.
    answer = std::vector<double>{1, 2, 3, 400.4};
    QTest::mouseDClick(dialog.Curves(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(dialog.Edits().CurrentCurve(), *answer);
    // The sum is 1 + 2 + 3 + 400.4 = 406.4, and migration rounds up to whole persons: 406.4 + 0.49
    // = 406.89 gives 407.
    EXPECT_EQ(Child<QLabel>(&dialog, "ParamLabel2")->text(), "407");
    EXPECT_DOUBLE_EQ(dialog.View().ScaleMinimum(), 1);  // the axis spans every period
    EXPECT_TRUE(Child<QPushButton>(&dialog, "EditUndo")->isEnabled());
    // The selection stays.
    EXPECT_EQ(Child<QComboBox>(&dialog, "StatesList")->currentIndex(), 1);
    EXPECT_EQ(dialog.Edits().Sex(), 1);
    EXPECT_EQ(dialog.Edits().CurrentPeriod(), 1);

    // Without a grid the button does nothing.
    ParameterEditorDialog plain(nullptr, sc, ParameterKind::Migration);
    plain.show();
    Click(&plain, "EValues");
    EXPECT_FALSE(Child<QPushButton>(&plain, "EditUndo")->isEnabled());
}

// Every control inside the window, and every one-line text inside its control.
TEST_F(EditorWindowTest, NothingIsCutOff) {
    Scenario sc = test::EmptyScenario(5, 16, 4, 7);
    sc.Header.StateNames = {"Capital", "Coast", "Lakes", "North"};
    // Large negative numbers make the indicators and axis labels of migration about as wide as the
    // test wants to allow for.
    std::fill(sc.MigrationValues.begin(), sc.MigrationValues.end(), -123456.0);
    // A single zero keeps the values from being all equal. An axis over equal values would only
    // run from v to v + 1.
    sc.MigrationValues[0] = 0;
    for (const KindCase& k : kKinds) {
        ParameterEditorDialog dialog(nullptr, sc, k.kind);
        dialog.show();
        EXPECT_EQ(dialog.size(), QSize(632, 454));
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            // geometry() is relative to the parent, so only direct children can be compared with
            // the dialog's own rectangle.
            if (!w->isVisible() || w->parentWidget() != &dialog)
                continue;
            EXPECT_TRUE(dialog.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
        auto fits = [&](QWidget* w, const QString& text, int room) {
            EXPECT_LE(w->fontMetrics().horizontalAdvance(text), room)
                << k.caption << " " << w->objectName().toStdString() << " " << text.toStdString();
        };
        // Labels with word wrap are passed over, because their text may be longer than one line.
        for (QLabel* l : dialog.findChildren<QLabel*>())
            if (l->isVisible() && !l->wordWrap())
                fits(l, l->text(), l->width());
        for (QRadioButton* o : dialog.findChildren<QRadioButton*>()) {
            if (o->isVisible()) {
                // The size hint is used instead of the text width because it includes the round
                // button beside the text.
                EXPECT_LE(o->sizeHint().width(), o->width()) << o->objectName().toStdString();
            }
        }
        // The ampersand only marks the shortcut key and is not drawn, so it is removed before
        // measuring. The 6 pixels taken off leave room for the button's edges.
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            fits(b, b->text().remove('&'), b->width() - 6);
        for (QGroupBox* g : dialog.findChildren<QGroupBox*>())
            if (g->isVisible())
                fits(g, g->title(), g->width() - 12);
        auto* states = Child<QComboBox>(&dialog, "StatesList");
        // Checks every entry, not just the current one, as any of them can be chosen; 24 pixels
        // are kept for the arrow.
        for (int i = 0; i < states->count(); ++i)
            fits(states, states->itemText(i), states->width() - 24);
    }
}

// The window can grow (and be maximised) but not shrink below its design:
// the curve area takes what it gains, the scroll bars and labels follow the
// area, the controls below keep to the bottom (the right half to the bottom
// right corner), and the curves are drawn at the area's new size.
TEST_F(EditorWindowTest, AGrownWindowGivesTheCurveAreaTheRoom) {
    Scenario sc = test::EmptyScenario(5, 16, 4, 7);
    sc.Header.StateNames = {"Capital", "Coast", "Lakes", "North"};
    ParameterEditorDialog dialog(nullptr, sc, ParameterKind::Fertility);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    dialog.show();
    const QSize designed(632, 454);
    EXPECT_EQ(dialog.size(), designed);
    EXPECT_EQ(dialog.minimumSize(), designed);
    auto geometry = [&](const char* name) { return Child<QWidget>(&dialog, name)->geometry(); };
    // The order matters: before[0] to before[9] below refer to these names by position.
    const char* names[] = {"LinesPicture", "PeriodsScroller", "ValuesScroller", "Years",      "PeriodsList",
                           "ZZFrame3D1",   "ZZFrame3D3",      "StatesList",     "ZZInterpol", "ChangesOk"};
    std::vector<QRect> before;
    for (const char* name : names)
        before.push_back(geometry(name));

    dialog.resize(designed + QSize(300, 200));
    // Lets pending layout and paint events run, so that the geometry and image read below belong
    // to the new size.
    QApplication::processEvents();
    const QRect area = geometry("LinesPicture");
    EXPECT_EQ(area.size(), before[0].size() + QSize(300, 200));
    // The view keeps its own copy of the area's size and turns points into pixels with it. If it
    // lagged behind the widget, clicks would miss the drawn points.
    EXPECT_EQ(dialog.View().AreaWidth(), area.width());
    EXPECT_EQ(dialog.View().AreaHeight(), area.height());
    // The image is measured in device pixels, so on a screen with ratio 2 it is twice the widget's
    // size each way.
    EXPECT_EQ(dialog.Curves()->Image().size(), area.size() * dialog.devicePixelRatio());
    // The bar moves right with the area's edge, and adjusted() then moves only its bottom, so its
    // top stays and it becomes 200 pixels taller.
    EXPECT_EQ(geometry("PeriodsScroller"), before[1].translated(300, 0).adjusted(0, 0, 0, 200));
    EXPECT_EQ(geometry("ValuesScroller").width(), before[2].width() + 300);
    EXPECT_EQ(geometry("Years"), before[3].translated(300, 200));
    EXPECT_EQ(geometry("PeriodsList"), before[4].translated(300, 200));
    // Controls of the left half move down only, those of the right half down and to the right.
    EXPECT_EQ(geometry("ZZFrame3D1"), before[5].translated(0, 200));
    EXPECT_EQ(geometry("ZZFrame3D3"), before[6].translated(0, 200));
    EXPECT_EQ(geometry("StatesList"), before[7].translated(300, 200));
    EXPECT_EQ(geometry("ZZInterpol"), before[8].translated(300, 200));
    EXPECT_EQ(geometry("ChangesOk"), before[9].translated(300, 200));
    // The axis labels span the area's height, the age labels its width.
    std::vector<QLabel*> axis, ages;
    for (QLabel* l : dialog.findChildren<QLabel*>()) {
        if (l->objectName() == "YLabel")
            axis.push_back(l);
        if (l->objectName() == "YearLabel")
            ages.push_back(l);
    }
    std::sort(axis.begin(), axis.end(), [](QLabel* a, QLabel* b) { return a->y() > b->y(); });
    std::sort(ages.begin(), ages.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    ASSERT_EQ(axis.size(), 6u);
    // front() and back() on an empty vector are undefined, so the test must stop here if no label
    // was found.
    ASSERT_FALSE(ages.empty());
    EXPECT_EQ(axis.front()->geometry().bottom(), area.bottom());
    EXPECT_EQ(axis.back()->y(), area.y());
    EXPECT_EQ(ages.front()->x(), area.left());
    EXPECT_EQ(ages.back()->geometry().right(), area.right());
    // QRect::bottom() is the last row inside the rectangle, so bottom() + 1 is the first row below
    // the area.
    EXPECT_EQ(ages.front()->y(), area.bottom() + 1);
    // Repeats the containment check at the grown size, where a control moved too far would leave
    // the window.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (w->isVisible() && w->parentWidget() == &dialog) {
            EXPECT_TRUE(dialog.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
}

}  // namespace
}  // namespace roz
