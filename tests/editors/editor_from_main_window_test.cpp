// The parameter editor opened from the main window's commands, headless:
// mouse editing on the curve area, undo, the bulk commands, the real value
// grid behind "&Edit values", "&Ok" (the scenario projected anew, the charts
// and the table redrawn) and "&Cancel".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "chart_picture.h"
#include "curve_picture.h"
#include "editor_window_helpers.h"
#include "main_window.h"
#include "parameter_editor_dialog.h"
#include "results_grid.h"
#include "scenario_projection.h"
#include "scripted_prompts.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::Child;
using test::Click;
using test::Drag;
using test::KindCase;
using test::kKinds;

// Drives a real MainWindow through its edit commands and compares the document, the result table
// and a chart before and after the modal editor closes. Opening a modal dialog blocks the calling
// test, so the steps inside it are queued first with a zero-delay timer, which fires in the
// dialog's own event loop. Those steps must end by closing the dialog, or control never comes back
// to the checks that follow. State to compare is copied beforehand, because the document and the
// widgets live on and change under the test.
const QString kData = QStringLiteral(ROZ_DATA_DIR "/");
const std::string kFourRegions = ROZ_DATA_DIR "/examples/four-regions.roz";

// Reads the display text through the model, so nothing needs to be painted or scrolled into view.
// Row and column count from 0; an invalid index gives an empty string.
QString CellText(const ResultsGrid* grid, int row, int column) {
    return grid->model()->index(row, column).data().toString();
}

class EditorFromMainWindowTest : public ::testing::Test {
  protected:
    // A failed ASSERT here makes googletest skip the test body, so the tests may use grid_ and
    // totals_ without checking them again. Both pointers are looked up once and reused, even after
    // a test opens the file again.
    void SetUp() override {
        window_.StartUp(kData);
        ASSERT_TRUE(window_.Commands().OpenPath(kFourRegions));
        window_.View().ClickSecondViewButton();  // the result table is shown
        grid_ = window_.findChild<ResultsGrid*>(QStringLiteral("ResultsGrid"));
        ASSERT_TRUE(grid_ && grid_->isVisible());
        totals_ = window_.findChild<ChartPicture*>(QStringLiteral("ROZPicture2"));
    }
    void TearDown() override {
        // Several tests leave the document changed; clearing the flag first lets close() meet a
        // document that counts as saved.
        window_.Document().MarkSaved();
        window_.close();
    }

    // Runs a menu command; `use` works the modal editor.
    void Trigger(const char* action, std::function<void(ParameterEditorDialog&)> use) {
        // Set from inside the dialog's event loop and read after trigger() returns. An ASSERT in
        // the lambda leaves just the lambda, so this flag is what tells the outer function that
        // the editor was really reached.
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
        // Blocks until `use` has closed the editor, which keeps the locals captured by reference
        // alive while the lambda runs.
        a->trigger();
        EXPECT_TRUE(seen) << action;
    }

    // Members are built in this order and destroyed in reverse, so the separators and the scripted
    // prompts are in place before the window exists and until after it is gone.
    test::SeparatorGuard guard_{'.', ','};
    test::ScriptedPrompts prompts_;
    MainWindow window_;
    ResultsGrid* grid_ = nullptr;
    ChartPicture* totals_ = nullptr;
};

TEST_F(EditorFromMainWindowTest, EachKindDragUndoAndOkWritesBackAndReruns) {
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.caption);
        // Each pass starts from the file again, so the edit accepted for one kind does not leak
        // into the next. MarkSaved() then makes sure that a changed flag seen later comes from
        // this pass's "&Ok".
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
            ParameterEdits& e = dialog.Edits();
            EXPECT_EQ(e.WorkingValues(), ParameterArrayOf(before, k.kind));
            auto* undo = Child<QPushButton>(&dialog, "EditUndo");
            EXPECT_FALSE(undo->isEnabled());

            // Drag a point of the current curve to the top of the area.
            const int i = k.kind == ParameterKind::Fertility ? 3 : 2;  // fertility: age 15–19
            // Position() turns a point of the curve into an index into the flat value array.
            // ParameterArrayOf() has the same layout, so the index serves for both.
            const std::size_t cell = e.Position(0, i);
            const QImage drawn = dialog.Curves()->Image().copy();
            // Read before the drag, because the drag enlarges the scale. The dragged value must
            // land above this old maximum but not above the new one, which is read again
            // afterwards.
            const double top = dialog.View().ScaleMaximum();
            Drag(dialog, i, 0);
            // Above the band's top: past the axis, which grows.
            EXPECT_GT(e.WorkingValues()[cell], top);
            EXPECT_LE(e.WorkingValues()[cell], dialog.View().ScaleMaximum());
            EXPECT_NE(e.WorkingValues()[cell], ParameterArrayOf(before, k.kind)[cell]);
            EXPECT_TRUE(undo->isEnabled());
            EXPECT_NE(dialog.Curves()->Image(), drawn);
            EXPECT_EQ(e.SelectedPoint(), -1);

            // One click must restore every value and leave nothing more to undo: a whole drag
            // counts as a single undo step, however many mouse moves it took.
            QTest::mouseClick(undo, Qt::LeftButton);
            EXPECT_EQ(e.WorkingValues(), ParameterArrayOf(before, k.kind));
            EXPECT_FALSE(undo->isEnabled());

            // Again, and this time kept; fertility also doubled everywhere.
            Drag(dialog, i, 0);
            // The text is a percentage to add, so 100 turns a rate of 0.1 into 0.2.
            if (k.kind == ParameterKind::Fertility) {
                Child<QRadioButton>(&dialog, "CopyAll")->click();
                auto* box = Child<QLineEdit>(&dialog, "ChangesText");
                box->setText(QStringLiteral("100"));
                Click(&dialog, "ChangesA");
            }
            // Taken before "&Ok", while the dialog and the edits that `e` refers to are still
            // there.
            accepted = e.WorkingValues();
            Click(&dialog, "ChangesOk");
        });
        EXPECT_EQ(ParameterArrayOf(window_.Document().Data(), k.kind), accepted);
        EXPECT_NE(ParameterArrayOf(window_.Document().Data(), k.kind), ParameterArrayOf(before, k.kind));
        EXPECT_TRUE(window_.Document().Changed());
        // The scenario was projected anew and the table refilled from it.
        const ProjectionResult expectedResult = ProjectScenario(window_.Document().Data());
        // A second projection, run here from the stored data, must agree exactly; differing from
        // the earlier totals shows that the result is not a leftover.
        EXPECT_EQ(window_.Document().Result().PopulationTotals, expectedResult.PopulationTotals);
        EXPECT_NE(window_.Document().Result().PopulationTotals, beforeResult.PopulationTotals);
        // The table cell is checked just for fertility, where all rates were doubled; for the
        // other kinds a single dragged point changed.
        if (k.kind == ParameterKind::Fertility) {
            EXPECT_NE(CellText(grid_, grid_->model()->rowCount() - 1, 3), lastRowBefore);
        }
    }
    EXPECT_EQ(prompts_.beeps, 0);
}

TEST_F(EditorFromMainWindowTest, TheButtonsOpenTheSameEditors) {
    // The first entry spells out std::pair because the list's element type is deduced from it; the
    // bare braces after it are converted to that type.
    for (const auto& [button, caption] : {std::pair{"EditFertility", "Fertility"},
                                          {"EditMortality", "Mortality"},
                                          {"EditMigration", "Migration"},
                                          {"EditTransit", "Transitions"}}) {
        // Stays empty if no dialog comes up, so the caption comparison also catches a button that
        // opens nothing.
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
        before = editor.Edits().CurrentCurve();
        bool gridSeen = false;
        // A second timer, queued from within the editor's steps, works the grid: the click on
        // "EValues" blocks in the grid's loop just as trigger() blocks in the editor's.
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
        // Read after the grid has closed but before "&Ok" ends the editor that owns the curve.
        after = editor.Edits().CurrentCurve();
        Click(&editor, "ChangesOk");
    });
    // Must hold before the loop below, which uses one index for both vectors.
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
    // A deep copy, so the redraw after "&Ok" cannot alter the picture kept for comparison.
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
    // Accepting is what sets the flag; values are not compared with the old ones. The migration
    // values and the totals stay equal all the same.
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
    // The file is not opened again between kinds: each Cancel has to leave the scenario intact, so
    // `before` stays valid as the reference for the next pass.
    for (const KindCase& k : kKinds)
        Trigger(k.action, [&](ParameterEditorDialog& dialog) {
            Drag(dialog, 3, 0);
            // The last argument is the height to drag to: 0 is the top of the area, 300 lies
            // further down.
            Drag(dialog, 4, 300);
            Child<QComboBox>(&dialog, "StatesList")->setCurrentIndex(2);
            // click() also works on a button that is not visible, so the same steps run for kinds
            // that hide the sex choice.
            Child<QRadioButton>(&dialog, "Females")->click();
            Drag(dialog, 1, 0);
            Click(&dialog, "ChangesB");
            Click(&dialog, "Interpolate");
            Click(&dialog, "EditUndo");
            Child<QRadioButton>(&dialog, "CopyAll")->click();
            Child<QLineEdit>(&dialog, "ChangesText")->setText(QStringLiteral("-30"));
            Click(&dialog, "ChangesA");
            // Proves that the edits did change the working values; without it, the unchanged
            // scenario checked below could simply mean that nothing had been edited.
            EXPECT_NE(dialog.Edits().WorkingValues(), ParameterArrayOf(before, k.kind));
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

// Uses a window of its own instead of the fixture, whose SetUp opens the four-region scenario.
TEST(EditorTransitionsCommandTest, DisabledWithOneState) {
    MainWindow window;
    window.StartUp(kData);
    ASSERT_TRUE(window.Commands().OpenPath(ROZ_DATA_DIR "/examples/one-state.roz"));
    EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("MenuTransit"))->isEnabled());
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("EditTransit"))->isEnabled());
    EXPECT_TRUE(window.findChild<QAction*>(QStringLiteral("MenuFertility"))->isEnabled());
    // Calling the command directly bypasses the disabled action and button. No timer is queued to
    // close a dialog, so an editor opened here would block the test.
    window.OnEditTransitions();  // and the command itself does nothing
    EXPECT_FALSE(window.Document().Changed());
    window.close();
}

}  // namespace
}  // namespace roz
