// The parameter editor's window headless: opened from the main window's
// commands, mouse editing on the curve area, undo, the bulk commands, the
// value grid seam, "&Ok" and "&Cancel", and its layout.
#include "parameter_editor_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "chart_picture.h"
#include "curve_geometry.h"
#include "curve_picture.h"
#include "main_window.h"
#include "results_grid.h"
#include "scenario_builder.h"
#include "scenario_projection.h"
#include "scripted_prompts.h"
#include "separator_guard.h"

namespace roz {
namespace {

const QString kData = QStringLiteral(ROZ_DATA_DIR "/");
const std::string kFourRegions = ROZ_DATA_DIR "/examples/four-regions.roz";

template <class W>
W* Child(QWidget* parent, const char* name) {
    W* w = parent->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void Click(QWidget* parent, const char* button) {
    QTest::mouseClick(Child<QPushButton>(parent, button), Qt::LeftButton);
}

// The pixel of the current period's visible point i, as the hit test
// expects it.
QPoint PointOf(ParameterEditor& e, int i) {
    const int x = PointColumnX(i, e.AreaWidth(), e.VisiblePoints());
    const int y = e.AreaHeight() - 10 -
                  ValueToPixel(e.Value(e.CurrentPeriod(), e.FirstVisibleAge() + i), e.AreaHeight() - 20,
                               e.ScaleMinimum(), e.ScaleMaximum());
    return {x, y};
}

// Presses on point i, moves the mouse to height y and releases there.
void Drag(ParameterEditorDialog& dialog, int i, int y) {
    CurvePicture* area = dialog.Curves();
    const QPoint from = PointOf(dialog.Editor(), i);
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QTest::mouseMove(area, QPoint(from.x(), (from.y() + y) / 2));
    QTest::mouseMove(area, QPoint(from.x(), y));
    QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(from.x(), y));
}

QString CellText(const ResultsGrid* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}

struct KindCase {
    ParameterKind kind;
    const char* action;
    const char* caption;
    const char* totalName;
    bool sexShown;
};

const KindCase kKinds[] = {
    {ParameterKind::Fertility, "MenuFertility", "Fertility", "Total Population TFR", false},
    {ParameterKind::Mortality, "MenuMortality", "Mortality", "Total Population LE", true},
    {ParameterKind::Migration, "MenuMigration", "Migration", "Total Net Migration", true},
    {ParameterKind::Transit, "MenuTransit", "Transitions", "", true},
};

class EditorFromMainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_.StartUp(kData);
        ASSERT_TRUE(window_.Commands().OpenPath(kFourRegions));
        window_.View().ClickSecondViewButton();  // the result table is shown
        grid_ = window_.findChild<ResultsGrid*>(QStringLiteral("ResultsGrid"));
        ASSERT_TRUE(grid_ && grid_->isVisible());
        totals_ = window_.findChild<ChartPicture*>(QStringLiteral("ROZPicture2"));
    }
    void TearDown() override {
        window_.Document().MarkSaved();
        window_.close();
    }

    // Runs a menu command; `use` works the modal editor.
    void Trigger(const char* action, std::function<void(ParameterEditorDialog&)> use) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<ParameterEditorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), "EditValues");
            seen = true;
            use(*dialog);
        });
        QAction* a = window_.findChild<QAction*>(QLatin1String(action));
        ASSERT_TRUE(a && a->isEnabled()) << action;
        a->trigger();
        EXPECT_TRUE(seen) << action;
    }

    test::SeparatorGuard guard_{'.', ','};
    test::ScriptedPrompts prompts_;
    MainWindow window_;
    ResultsGrid* grid_ = nullptr;
    ChartPicture* totals_ = nullptr;
};

TEST_F(EditorFromMainWindowTest, EachKindDragUndoAndOkWritesBackAndReruns) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.caption);
        ASSERT_TRUE(window_.Commands().OpenPath(kFourRegions));
        window_.View().ClickSecondViewButton();
        window_.Document().MarkSaved();
        const Scenario before = window_.Document().Data();
        const ProjectionResult beforeResult = window_.Document().Result();
        const QString lastRowBefore = CellText(grid_, grid_->model()->rowCount() - 1, 3);
        std::vector<double> accepted;
        Trigger(k.action, [&](ParameterEditorDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), k.caption);
            EXPECT_EQ(Child<QLabel>(&dialog, "ZZLabel4")->text(), k.totalName);
            EXPECT_EQ(Child<QGroupBox>(&dialog, "SexFrame")->isVisible(), k.sexShown);
            EXPECT_EQ(Child<QRadioButton>(&dialog, "CFemale")->isVisible(), k.sexShown);
            ParameterEditor& e = dialog.Editor();
            EXPECT_EQ(e.WorkingValues(), ParameterArrayOf(before, k.kind));
            auto* undo = Child<QPushButton>(&dialog, "EditUndo");
            EXPECT_FALSE(undo->isEnabled());

            // Drag a point of the current curve to the top of the area.
            const int i = k.kind == ParameterKind::Fertility ? 3 : 2;  // fertility: age 15–19
            const std::size_t cell = e.Position(0, i);
            const QImage drawn = dialog.Curves()->Image().copy();
            const double top = e.ScaleMaximum();
            Drag(dialog, i, 0);
            // Above the band's top: past the axis, which grows.
            EXPECT_GT(e.WorkingValues()[cell], top);
            EXPECT_LE(e.WorkingValues()[cell], e.ScaleMaximum());
            EXPECT_NE(e.WorkingValues()[cell], ParameterArrayOf(before, k.kind)[cell]);
            EXPECT_TRUE(undo->isEnabled());
            EXPECT_NE(dialog.Curves()->Image(), drawn);
            EXPECT_EQ(e.SelectedPoint(), -1);

            QTest::mouseClick(undo, Qt::LeftButton);
            EXPECT_EQ(e.WorkingValues(), ParameterArrayOf(before, k.kind));
            EXPECT_FALSE(undo->isEnabled());

            // Again, and this time kept; fertility also doubled everywhere.
            Drag(dialog, i, 0);
            if (k.kind == ParameterKind::Fertility) {
                Child<QRadioButton>(&dialog, "CopyAll")->click();
                auto* box = Child<QLineEdit>(&dialog, "ChangesText");
                box->setText(QStringLiteral("100"));
                Click(&dialog, "ChangesA");
            }
            accepted = e.WorkingValues();
            Click(&dialog, "ChangesOk");
        });
        EXPECT_EQ(ParameterArrayOf(window_.Document().Data(), k.kind), accepted);
        EXPECT_NE(ParameterArrayOf(window_.Document().Data(), k.kind), ParameterArrayOf(before, k.kind));
        EXPECT_TRUE(window_.Document().Changed());
        // The scenario was projected anew and the table refilled from it.
        const ProjectionResult expectedResult = ProjectScenario(window_.Document().Data());
        EXPECT_EQ(window_.Document().Result().PopulationTotals, expectedResult.PopulationTotals);
        EXPECT_NE(window_.Document().Result().PopulationTotals, beforeResult.PopulationTotals);
        if (k.kind == ParameterKind::Fertility) {
            EXPECT_NE(CellText(grid_, grid_->model()->rowCount() - 1, 3), lastRowBefore);
        }
    }
    EXPECT_EQ(prompts_.beeps, 0);
}

TEST_F(EditorFromMainWindowTest, TheButtonsOpenTheSameEditors) {
    for (const auto& [button, caption] : {std::pair{"EditFertility", "Fertility"},
                                          {"EditMortality", "Mortality"},
                                          {"EditMigration", "Migration"},
                                          {"EditTransit", "Transitions"}}) {
        QString title;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            Click(dialog, "ChangesCl");
        });
        Click(&window_, button);
        EXPECT_EQ(title, caption);
    }
    EXPECT_FALSE(window_.Document().Changed());
}

// The real value grid behind "&Edit values": its fitting of the current
// fertility curve to a TFR comes back into the editor and, on "&Ok", into the
// scenario.
TEST_F(EditorFromMainWindowTest, EditValuesOpensTheValueGridAndItsFittingComesBack) {
    std::vector<double> before, after;
    Trigger("MenuFertility", [&](ParameterEditorDialog& editor) {
        before = editor.Editor().CurrentCurve();
        bool gridSeen = false;
        QTimer::singleShot(0, [&] {
            QWidget* grid = QApplication::activeModalWidget();
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->objectName(), "ValuesForm");
            gridSeen = true;
            auto* box = grid->findChild<QLineEdit*>(QStringLiteral("ValBox"));
            ASSERT_NE(box, nullptr);
            box->setText(QStringLiteral("1"));
            Click(grid, "ApplyVal");
            Click(grid, "ValOk");
        });
        Click(&editor, "EValues");
        EXPECT_TRUE(gridSeen);
        after = editor.Editor().CurrentCurve();
        Click(&editor, "ChangesOk");
    });
    ASSERT_EQ(after.size(), before.size());
    double sumBefore = 0, sumAfter = 0;
    for (std::size_t a = 0; a < before.size(); ++a) {
        sumBefore += before[a];
        sumAfter += after[a];
    }
    // A TFR of 1 is n times the sum of the rates of a five-year schedule.
    EXPECT_NEAR(5 * sumAfter, 1.0, 1e-5);
    EXPECT_GT(sumBefore, sumAfter);
    EXPECT_TRUE(window_.Document().Changed());
}

TEST_F(EditorFromMainWindowTest, OkRedrawsTheCharts) {
    window_.View().ClickFirstViewButton();  // back to the pyramid and graph
    window_.View().ClickFirstViewButton();
    const QImage graph = totals_->Image().copy();
    Trigger("MenuFertility", [](ParameterEditorDialog& dialog) {
        Child<QRadioButton>(&dialog, "CopyAll")->click();
        Child<QLineEdit>(&dialog, "ChangesText")->setText(QStringLiteral("150"));
        Click(&dialog, "ChangesA");
        Click(&dialog, "ChangesOk");
    });
    EXPECT_NE(totals_->Image(), graph);
}

TEST_F(EditorFromMainWindowTest, OkWithoutAnEditStillMarksTheScenarioChanged) {
    window_.Document().MarkSaved();
    const Scenario before = window_.Document().Data();
    const ProjectionResult beforeResult = window_.Document().Result();
    Trigger("MenuMigration", [](ParameterEditorDialog& dialog) { Click(&dialog, "ChangesOk"); });
    EXPECT_TRUE(window_.Document().Changed());
    EXPECT_EQ(window_.Document().Data().MigrationValues, before.MigrationValues);
    EXPECT_EQ(window_.Document().Result().PopulationTotals, beforeResult.PopulationTotals);
}

TEST_F(EditorFromMainWindowTest, CancelAfterManyEditsLeavesEverythingAsItWas) {
    window_.Document().MarkSaved();
    const Scenario before = window_.Document().Data();
    const ProjectionResult beforeResult = window_.Document().Result();
    const QString cell = CellText(grid_, 3, 5);
    const QImage graph = totals_->Image().copy();
    for (const KindCase& k : kKinds)
        Trigger(k.action, [&](ParameterEditorDialog& dialog) {
            Drag(dialog, 3, 0);
            Drag(dialog, 4, 300);
            Child<QComboBox>(&dialog, "StatesList")->setCurrentIndex(2);
            Child<QRadioButton>(&dialog, "Females")->click();
            Drag(dialog, 1, 0);
            Click(&dialog, "ChangesB");
            Click(&dialog, "Interpolate");
            Click(&dialog, "EditUndo");
            Child<QRadioButton>(&dialog, "CopyAll")->click();
            Child<QLineEdit>(&dialog, "ChangesText")->setText(QStringLiteral("-30"));
            Click(&dialog, "ChangesA");
            EXPECT_NE(dialog.Editor().WorkingValues(), ParameterArrayOf(before, k.kind));
            Click(&dialog, "ChangesCl");
        });
    const Scenario& after = window_.Document().Data();
    EXPECT_EQ(after.FertilityRates, before.FertilityRates);
    EXPECT_EQ(after.MortalityRates, before.MortalityRates);
    EXPECT_EQ(after.MigrationValues, before.MigrationValues);
    EXPECT_EQ(after.TransitionRates, before.TransitionRates);
    EXPECT_EQ(window_.Document().Result().PopulationTotals, beforeResult.PopulationTotals);
    EXPECT_FALSE(window_.Document().Changed());
    EXPECT_EQ(CellText(grid_, 3, 5), cell);
    EXPECT_EQ(totals_->Image(), graph);
}

TEST(EditorTransitionsCommandTest, DisabledWithOneState) {
    MainWindow window;
    window.StartUp(kData);
    ASSERT_TRUE(window.Commands().OpenPath(ROZ_DATA_DIR "/examples/one-state.roz"));
    EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("MenuTransit"))->isEnabled());
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("EditTransit"))->isEnabled());
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("MenuFertility"))->isEnabled());
    window.OnEditTransit();  // and the command itself does nothing
    EXPECT_FALSE(window.Document().Changed());
    window.close();
}

// ----- The window on its own -----

class EditorWindowTest : public ::testing::Test {
  protected:
    test::SeparatorGuard guard_{'.', ','};
    test::ScriptedPrompts prompts_;
};

TEST_F(EditorWindowTest, ListsScrollBarsAndLabelsAtActivation) {
    Scenario sc = test::EmptyScenario(5, 25, 3, 2);
    sc.Header.StateNames = {"A", "B", "C"};
    ParameterEditorDialog dialog(nullptr, sc, ParameterKind::Transit);
    dialog.show();
    auto* states = Child<QComboBox>(&dialog, "StatesList");
    ASSERT_EQ(states->count(), 6);
    EXPECT_EQ(states->itemText(4), "C -> A");
    EXPECT_EQ(states->itemData(4).toInt(), 6);
    EXPECT_EQ(states->currentIndex(), 0);
    auto* ages = Child<QScrollBar>(&dialog, "ValuesScroller");
    EXPECT_TRUE(ages->isVisible());
    EXPECT_EQ(ages->minimum(), 0);
    EXPECT_EQ(ages->maximum(), 5);
    QList<QLabel*> labels;
    for (QLabel* l : dialog.findChildren<QLabel*>(QStringLiteral("YearLabel")))
        labels.push_back(l);
    ASSERT_EQ(labels.size(), 20);
    std::sort(labels.begin(), labels.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    EXPECT_EQ(labels.front()->text(), "0-4");
    ages->setValue(5);
    EXPECT_EQ(labels.front()->text(), "25-29");
    EXPECT_EQ(labels.back()->text(), "120+");
    EXPECT_EQ(dialog.Editor().FirstVisibleAge(), 5);
    // P = 2: no interpolation.
    EXPECT_FALSE(Child<QGroupBox>(&dialog, "ZZInterpol")->isVisible());
    EXPECT_EQ(Child<QLabel>(&dialog, "ParamLabel1")->text(), "");
    // The axis labels of transitions: 0 … 1, label 0 at the bottom.
    QList<QLabel*> axis = dialog.findChildren<QLabel*>(QStringLiteral("YLabel"));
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
    EXPECT_EQ(periods->maximum(), 2006);
    EXPECT_EQ(periods->singleStep(), 4);
    EXPECT_EQ(years->text(), "1990 - 1994");
    // Below the scroll bar and the age labels' row.
    const QLabel* ageLabel = dialog.findChild<QLabel*>(QStringLiteral("YearLabel"));
    EXPECT_GT(years->y(), periods->geometry().bottom());
    EXPECT_GT(years->y(), ageLabel->geometry().bottom());
    EXPECT_LT(years->geometry().bottom(), Child<QComboBox>(&dialog, "StatesList")->y());
    periods->setValue(1992);  // halfway: the later period
    EXPECT_EQ(periods->value(), 1994);
    EXPECT_EQ(dialog.Editor().CurrentPeriod(), 1);
    EXPECT_EQ(years->text(), "1994 - 1998");
    periods->setValue(2001);
    EXPECT_EQ(periods->value(), 2002);
    // The interpolation lists: from 1990 … 1998, to two periods on.
    auto* from = Child<QComboBox>(&dialog, "Interfrom");
    auto* to = Child<QComboBox>(&dialog, "Interto");
    EXPECT_EQ(from->count(), 3);
    EXPECT_EQ(from->itemText(0), "1990-1994");
    EXPECT_EQ(to->itemText(0), "1998-2002");
    EXPECT_EQ(to->count(), 3);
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
    EXPECT_FALSE(a->isEnabled());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(Child<QLabel>(&dialog, "ZZLabel3")->palette().color(QPalette::WindowText),
              QColor(128, 128, 128));
    Child<QRadioButton>(&dialog, "CopyAll")->click();
    EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(Child<QLabel>(&dialog, "ZZLabel2")->palette().color(QPalette::WindowText),
              QColor(128, 128, 128));
    Child<QRadioButton>(&dialog, "CopyCurrent")->click();

    // "selected states:" fills the list at the shown state's position.
    auto* targets = Child<QComboBox>(&dialog, "SelectedStates");
    EXPECT_FALSE(targets->isEnabled());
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
    Child<QRadioButton>(&dialog, "CMale")->click();
    EXPECT_EQ(dialog.Editor().TargetSex(), 0);
    EXPECT_TRUE(Child<QRadioButton>(&dialog, "Females")->isChecked());

    // A box that holds no number: a beep, its text selected, nothing done.
    increases->setText(QStringLiteral("ten"));
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(prompts_.beeps, 1);
    EXPECT_EQ(increases->selectedText(), "ten");
    EXPECT_FALSE(Child<QPushButton>(&dialog, "EditUndo")->isEnabled());
    EXPECT_EQ(dialog.Editor().WorkingValues(), sc.MigrationValues);
    // A number: the command runs and the focus goes to "&Edit values".
    increases->setText(QStringLiteral("10"));
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(prompts_.beeps, 1);
    EXPECT_TRUE(Child<QPushButton>(&dialog, "EditUndo")->isEnabled());
    EXPECT_EQ(dialog.focusWidget(), Child<QPushButton>(&dialog, "EValues"));
}

TEST_F(EditorWindowTest, TheValueGridSeam) {
    const Scenario sc = test::PositionCodedScenario();
    std::vector<CurveForGrid> asked;
    std::optional<std::vector<double>> answer;
    ParameterEditorDialog dialog(nullptr, sc, ParameterKind::Migration,
                                 [&](QWidget* parent, const CurveForGrid& curve) {
                                     EXPECT_EQ(parent, &dialog);
                                     asked.push_back(curve);
                                     return answer;
                                 });
    dialog.show();
    Child<QComboBox>(&dialog, "StatesList")->setCurrentIndex(1);
    Child<QRadioButton>(&dialog, "Females")->click();
    Child<QScrollBar>(&dialog, "PeriodsScroller")->setValue(1995);
    const std::vector<double> before = dialog.Editor().WorkingValues();

    // Cancelled: nothing changes, no snapshot.
    Click(&dialog, "EValues");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Caption, "Migration");
    EXPECT_EQ(asked[0].Values, dialog.Editor().CurrentCurve());
    EXPECT_EQ(asked[0].AgeLabels, (std::vector<std::string>{"0-4", "5-9", "10-14", "15+"}));
    EXPECT_EQ(asked[0].TargetText, dialog.Editor().StateIndicator().Target);
    EXPECT_EQ(dialog.Editor().WorkingValues(), before);
    EXPECT_FALSE(Child<QPushButton>(&dialog, "EditUndo")->isEnabled());

    // Values back, by a double click: the curve, the axis and the indicators.
    answer = std::vector<double>{1, 2, 3, 400.4};
    QTest::mouseDClick(dialog.Curves(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(dialog.Editor().CurrentCurve(), *answer);
    EXPECT_EQ(Child<QLabel>(&dialog, "ParamLabel2")->text(), "407");
    EXPECT_DOUBLE_EQ(dialog.Editor().ScaleMinimum(), 1);  // the axis spans every period
    EXPECT_TRUE(Child<QPushButton>(&dialog, "EditUndo")->isEnabled());
    // The selection stays.
    EXPECT_EQ(Child<QComboBox>(&dialog, "StatesList")->currentIndex(), 1);
    EXPECT_EQ(dialog.Editor().Sex(), 1);
    EXPECT_EQ(dialog.Editor().CurrentPeriod(), 1);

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
    std::fill(sc.MigrationValues.begin(), sc.MigrationValues.end(), -123456.0);
    sc.MigrationValues[0] = 0;
    for (const KindCase& k : kKinds) {
        ParameterEditorDialog dialog(nullptr, sc, k.kind);
        dialog.show();
        EXPECT_EQ(dialog.size(), QSize(632, 454));
        for (QWidget* w : dialog.findChildren<QWidget*>()) {
            if (!w->isVisible() || w->parentWidget() != &dialog)
                continue;
            EXPECT_TRUE(dialog.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
        auto fits = [&](QWidget* w, const QString& text, int room) {
            EXPECT_LE(w->fontMetrics().horizontalAdvance(text), room)
                << k.caption << " " << w->objectName().toStdString() << " " << text.toStdString();
        };
        for (QLabel* l : dialog.findChildren<QLabel*>())
            if (l->isVisible() && !l->wordWrap())
                fits(l, l->text(), l->width());
        for (QRadioButton* o : dialog.findChildren<QRadioButton*>()) {
            if (o->isVisible()) {
                EXPECT_LE(o->sizeHint().width(), o->width()) << o->objectName().toStdString();
            }
        }
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            fits(b, b->text().remove('&'), b->width() - 6);
        for (QGroupBox* g : dialog.findChildren<QGroupBox*>())
            if (g->isVisible())
                fits(g, g->title(), g->width() - 12);
        auto* states = Child<QComboBox>(&dialog, "StatesList");
        for (int i = 0; i < states->count(); ++i)
            fits(states, states->itemText(i), states->width() - 24);
    }
}

}  // namespace
}  // namespace roz
