// The value grid window headless: keys reach the form, "&Ok", "&Cancel",
// "&Apply", the clipboard.

#include "value_grid_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "dialog_style.h"
#include "scripted_prompts.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::ScriptedPrompts;

// Opens ValueGridDialog on small made-up curves, finds its widgets by object name and drives them
// with key, mouse and clipboard events. What comes out is read from the cell texts, from Result(),
// or from the optional that RunValueGridDialog returns. Each fixture test runs with "." as decimal
// mark and with scripted prompts that record beeps and messages, so a refusal can be counted
// without a message box stopping the run. Modal runs go through RunAndDrive, which queues the
// user's actions before the dialog's own event loop starts.
CurveForGrid Curve(ParameterKind kind, std::vector<double> values, std::string target) {
    CurveForGrid c;
    c.Kind = kind;
    c.Caption = kind == ParameterKind::Mortality   ? "Mortality"
                : kind == ParameterKind::Migration ? "Migration"
                                                   : "Fertility";
    c.Values = std::move(values);
    // Labels step by five years to agree with AgeGroupSize below: a = 2 gives "10-14".
    for (std::size_t a = 0; a < c.Values.size(); ++a)
        c.AgeLabels.push_back(std::to_string(5 * a) + "-" + std::to_string(5 * a + 4));
    c.TargetText = std::move(target);
    c.AgeGroupSize = 5;
    return c;
}

// Looks through all descendants, so the layout may change as long as the object names stay. It
// uses EXPECT because ASSERT compiles only in functions returning void; the name in the failure
// tells which widget was not found.
template <class W>
W* Child(QWidget* parent, const char* name) {
    W* w = parent->findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Reads the display text through the model, so a half-typed or refused entry is seen as the user
// sees it, before it becomes a number.
QString Cell(QWidget* dialog, int row) {
    auto* grid = Child<QTableView>(dialog, "ValGrid");
    return grid->model()->index(row, 0).data().toString();
}

// The members are set up before a test body runs and outlive its locals, so every dialog is built
// and destroyed with these separators and prompts in place.
class ValueGridDialogTest : public ::testing::Test {
  protected:
    test::SeparatorGuard guard{'.', ','};
    ScriptedPrompts prompts;
};

TEST_F(ValueGridDialogTest, LayoutAndCells) {
    ValueGridDialog dialog(Curve(ParameterKind::Migration, {12.6, -3, 0}, "10"));
    EXPECT_EQ(dialog.objectName(), "ValuesForm");
    // Without a title from the editor the caption is the kind's name.
    EXPECT_EQ(dialog.windowTitle(), "Migration");
    EXPECT_EQ(Child<QLabel>(&dialog, "ValLabel")->text(), "Migration");
    EXPECT_EQ(Child<QLineEdit>(&dialog, "ValBox")->text(), "10");
    EXPECT_EQ(Child<QPushButton>(&dialog, "ApplyVal")->text(), "&Apply");
    EXPECT_EQ(Child<QPushButton>(&dialog, "ValOk")->text(), "&Ok");
    EXPECT_EQ(Child<QPushButton>(&dialog, "ValCl")->text(), "&Cancel");
    // Migration is shown in whole persons, so 12.6 rounds to 13.
    EXPECT_EQ(Cell(&dialog, 0), "13");
    auto* grid = Child<QTableView>(&dialog, "ValGrid");
    EXPECT_EQ(grid->model()->headerData(2, Qt::Vertical).toString(), "10-14");
    EXPECT_EQ(grid->currentIndex().row(), 0);
}

TEST_F(ValueGridDialogTest, TitleFittingAndResizing) {
    CurveForGrid curve = Curve(ParameterKind::Mortality, {0.01, 0.02}, "70");
    curve.Title = "Mortality \u2014 Capital, females, 1990 - 1995";
    ValueGridDialog dialog(curve);
    EXPECT_EQ(dialog.windowTitle().toStdString(), curve.Title);
    auto* label = Child<QLabel>(&dialog, "ValLabel");
    EXPECT_EQ(label->text().toStdString(), curve.Title);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_TRUE(Child<QPushButton>(&dialog, "ApplyVal")->isEnabled());
    // Resizable, opening at the designed 2196 × 6108 twips; the grid fills it.
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    // At 96 dpi a pixel is 15 twips: 2196 / 15 = 146.4 and 6108 / 15 = 407.2, both cut to whole
    // pixels.
    EXPECT_EQ(dialog.size(), QSize(146, 407));
    dialog.show();
    auto* grid = Child<QTableView>(&dialog, "ValGrid");
    const QSize before = grid->size();
    dialog.resize(400, 600);
    // Lets pending layout events run, otherwise the grid could still report its old size.
    QApplication::processEvents();
    // The grid takes all 254 extra pixels of width. Its height may grow by more than the window's
    // 193, because a wider label wraps into fewer lines.
    EXPECT_EQ(grid->width() - before.width(), 400 - 146);
    EXPECT_GE(grid->height() - before.height(), 600 - 407);  // the title needs fewer lines
    // The whole title shows, wrapped.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));

    // Transition rates are not fitted: the box and "&Apply" are disabled.
    curve.Kind = ParameterKind::Transitions;
    ValueGridDialog transitions(curve);
    EXPECT_FALSE(Child<QPushButton>(&transitions, "ApplyVal")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(&transitions, "ValBox")->isEnabled());
    // This dialog is not shown, so isVisible() would be false for the label in any case;
    // isHidden() asks about the label itself.
    EXPECT_TRUE(Child<QLabel>(&transitions, "ValBoxLabel")->isHidden());
}

// The target box is named for the indicator "&Apply" fits to, and the
// label's letter (Alt+T, Alt+L, Alt+N) reaches it.
TEST_F(ValueGridDialogTest, TheTargetBoxIsNamedForItsIndicator) {
    const struct {
        ParameterKind kind;
        const char* label;
    } cases[] = {{ParameterKind::Fertility, "&TFR:"},
                 {ParameterKind::Mortality, "&Life expectancy:"},
                 {ParameterKind::Migration, "&Net migration:"}};
    for (const auto& c : cases) {
        ValueGridDialog dialog(Curve(c.kind, {0.01, 0.02}, "1"));
        auto* label = Child<QLabel>(&dialog, "ValBoxLabel");
        EXPECT_EQ(label->text().toStdString(), c.label);
        // Qt sends Alt and the letter after "&" to the label's buddy, so the shortcut depends on
        // this link as well as on the text.
        EXPECT_EQ(label->buddy(), Child<QLineEdit>(&dialog, "ValBox"));
        EXPECT_FALSE(label->isHidden());
    }
}

// Pure geometry, so no dialog is needed. On the right the grid starts at 367 + 636 = 1003 and
// fits; beside the second editor 1300 + 150 passes 1366, so it goes to 1000 - 150 = 850. In the
// last case both sides fail, leaving 1366 - 150 = 1216, and the top 500 is raised to 728 - 430 =
// 298.
TEST(ValueGridPlaceTest, BesideTheEditor) {
    const QRect screen(0, 0, 1366, 728);
    const QSize grid(150, 430);
    // Right of a centred editor, level with its top.
    EXPECT_EQ(BesidePosition(QRect(367, 150, 636, 480), grid, screen), QPoint(1003, 150));
    // No room on the right: on the left.
    EXPECT_EQ(BesidePosition(QRect(1000, 150, 300, 480), grid, screen), QPoint(850, 150));
    // No room on either side: at the screen's right edge; held on the screen.
    EXPECT_EQ(BesidePosition(QRect(50, 500, 1250, 480), grid, screen), QPoint(1216, 298));
    // A height of 900 is cut to the screen's 728. With an empty screen rectangle there is nothing
    // to hold the size to, so it stays as asked.
    EXPECT_EQ(OpeningSize(QSize(800, 900), screen), QSize(800, 728));
    EXPECT_EQ(OpeningSize(QSize(800, 600), QRect()), QSize(800, 600));
}

TEST_F(ValueGridDialogTest, KeysGoToTheFormAndEscapeStaysInTheGrid) {
    ValueGridDialog dialog(Curve(ParameterKind::Fertility, {0.012, 0.1}, "1"));
    dialog.show();
    auto* grid = Child<QTableView>(&dialog, "ValGrid");
    grid->setFocus();
    // The first 5 replaces 0.012 and the second is appended.
    QTest::keyClicks(grid, "55");
    EXPECT_EQ(Cell(&dialog, 0), "55");
    QTest::keyClick(grid, Qt::Key_Backspace);
    EXPECT_EQ(Cell(&dialog, 0), "5");
    // A QDialog closes on Escape by default, so the grid has to take this key while a cell is
    // being typed.
    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_EQ(Cell(&dialog, 0), "0.012");
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(grid, Qt::Key_A);
    EXPECT_EQ(prompts.beeps, 1);
    // Down moves the current cell: a cell entry, which checks the grid.
    QTest::keyClicks(grid, "0.3");
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(Cell(&dialog, 0), "0.3");
    // The x is turned away and leaves the cell alone; the "-" then replaces the old 0.1, and
    // Return is what has it checked.
    QTest::keyClicks(grid, "x-");  // "-" alone is no number
    QTest::keyClick(grid, Qt::Key_Return);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].Text, "This is not a valid numeric expression!");
    EXPECT_FALSE(Child<QPushButton>(&dialog, "ValOk")->isEnabled());
    // The 2 replaces the refused "-" and does not follow it: the result below is 2, and fertility
    // would refuse -2.
    QTest::keyClicks(grid, "2");
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_TRUE(Child<QPushButton>(&dialog, "ValOk")->isEnabled());
    QTest::mouseClick(Child<QPushButton>(&dialog, "ValOk"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Result(), (std::vector<double>{0.3, 2}));
}

TEST_F(ValueGridDialogTest, ApplyThenOkReturnsTheFittedValues) {
    ValueGridDialog dialog(Curve(ParameterKind::Fertility, {0.1, 0.2, 0.1, 0}, "2"));
    dialog.show();
    auto* box = Child<QLineEdit>(&dialog, "ValBox");
    box->setText("1.5");
    QTest::mouseClick(Child<QPushButton>(&dialog, "ApplyVal"), Qt::LeftButton);
    // The total fertility is 5 × (0.1 + 0.2 + 0.1) = 2, so a target of 1.5 scales each rate by
    // 0.75 and 0.2 becomes 0.15.
    EXPECT_EQ(Cell(&dialog, 1), "0.15");
    QTest::mouseClick(Child<QPushButton>(&dialog, "ValOk"), Qt::LeftButton);
    EXPECT_EQ(dialog.Result(), (std::vector<double>{0.075, 0.15, 0.075, 0}));
}

TEST_F(ValueGridDialogTest, ATargetThatDoesNotReadSelectsTheBox) {
    ValueGridDialog dialog(Curve(ParameterKind::Fertility, {0.1}, "abc"));
    dialog.show();
    // Qt gives keyboard focus only to widgets of the active window.
    QApplication::setActiveWindow(&dialog);
    auto* box = Child<QLineEdit>(&dialog, "ValBox");
    QTest::mouseClick(Child<QPushButton>(&dialog, "ApplyVal"), Qt::LeftButton);
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(box->selectedText(), "abc");
    EXPECT_FALSE(Child<QPushButton>(&dialog, "ValOk")->isEnabled());
}

// The modal dialog driven from inside its own event loop.
std::optional<std::vector<double>> RunAndDrive(const CurveForGrid& curve,
                                               std::function<void(QDialog*)> drive) {
    // Queued before the blocking call below; the timer fires once the dialog's event loop is
    // running and the dialog is the active modal widget.
    QTimer::singleShot(0, [drive] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        drive(dialog);
    });
    // Returns only when the dialog closes, so drive must end by pressing a button that closes it.
    return RunValueGridDialog(nullptr, curve);
}

TEST_F(ValueGridDialogTest, CancelAfterApplyDiscardsTheFit) {
    const auto result = RunAndDrive(Curve(ParameterKind::Migration, {100, -50, 50}, "200"), [](QDialog* d) {
        // The net migration is 100 - 50 + 50 = 100, so the target 200 doubles every cell.
        QTest::mouseClick(Child<QPushButton>(d, "ApplyVal"), Qt::LeftButton);
        EXPECT_EQ(Cell(d, 0), "200");
        QTest::mouseClick(Child<QPushButton>(d, "ValCl"), Qt::LeftButton);
    });
    // Cancel gives no value at all, even though the cells already showed the fitted numbers.
    EXPECT_FALSE(result);
}

TEST_F(ValueGridDialogTest, OkHandsBackEveryAgeGroup) {
    std::vector<double> values(25, 0.01);
    const auto result = RunAndDrive(Curve(ParameterKind::Mortality, values, "70"), [](QDialog* d) {
        auto* grid = Child<QTableView>(d, "ValGrid");
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        // No Return follows: "&Ok" must take in a value that is still being typed.
        QTest::keyClicks(grid, "0.2");
        QTest::mouseClick(Child<QPushButton>(d, "ValOk"), Qt::LeftButton);
    });
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 25u);
    EXPECT_EQ(result->back(), 0.2);
    EXPECT_EQ((*result)[23], 0.01);
}

TEST_F(ValueGridDialogTest, CopyAndPasteThroughTheClipboard) {
    // Overrides the fixture's separators, so "," is the decimal mark for the cells and the copied
    // text.
    test::SeparatorGuard comma(',', '.');
    ValueGridDialog dialog(Curve(ParameterKind::Fertility, {0.1234567, 0.5, 0.25}, "1"));
    dialog.show();
    auto* grid = Child<QTableView>(&dialog, "ValGrid");
    // With no rows selected, Ctrl+C takes the whole column.
    grid->clearSelection();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QString whole = QApplication::clipboard()->text();
    EXPECT_EQ(whole, "0,1234567\n0,5\n0,25\n");
    // A range of rows.
    grid->selectionModel()->select(QItemSelection(grid->model()->index(1, 0), grid->model()->index(2, 0)),
                                   QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "0,5\n0,25\n");
    // Back in from the top: unchanged; from a spreadsheet with points: pasted.
    QApplication::clipboard()->setText(whole);
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog.Form().CopyText(), whole.toStdString());
    QApplication::clipboard()->setText("0.3\n0.4\n");
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(&dialog, 0), "0,3");
    EXPECT_EQ(Cell(&dialog, 1), "0,4");
    // One undo takes back the last paste and returns to the values that the unchanged paste before
    // it had left.
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(&dialog, 0), "0,1234567");
    // A bad number refuses the whole paste.
    QApplication::clipboard()->setText("0.3\n-1\n");
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    // The 0.3 on the first line is valid, yet it is not written: the lines are all checked before
    // a cell changes.
    EXPECT_EQ(Cell(&dialog, 0), "0,1234567");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].Text, "In this case value should not be smaller than 0!");
}

}  // namespace
}  // namespace roz
