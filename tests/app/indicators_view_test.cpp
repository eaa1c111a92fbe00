// The indicators view in the window: reached by the third view button and
// the View menu, following the state list and the document's history, its
// table copied for a spreadsheet, "Export &Indicators..." writing the file
// of roz-cli indicators, and its chart printed and exported.

#include "indicators_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "arrays_edit.h"
#include "chart_picture.h"
#include "four_regions_window.h"
#include "indicators_file.h"
#include "indicators_grid.h"
#include "main_window.h"
#include "pdf_print_prompts.h"
#include "run_program.h"
#include "scenario_file.h"
#include "scenario_projection.h"
#include "scripted_prompts.h"
#include "separator_guard.h"

namespace roz {
namespace {

using test::kData;
using test::kFourRegions;

// The indicator table of a scenario projected on its own, as roz-cli does.
IndicatorTable FreshIndicators(Scenario scenario) {
    // Filled through the pointer while the scenario is projected; the table is computed from the
    // result and these components together.
    ProjectionComponents components;
    // The scenario is this function's own copy, so projecting it cannot touch the document it came
    // from.
    ProjectionResult result = ProjectScenario(scenario, &components);
    return ComputeIndicatorTable(scenario, result, components);
}

// Drives the indicators view through the window's own buttons, actions and state list. The helpers
// look widgets up by object name at each call, and findChild gives null for a name that no widget
// has, so the names here must match those set in the window.
class IndicatorsViewTest : public test::FourRegionsWindowTest {
  protected:
    QToolButton* Button(const char* name) { return window.findChild<QToolButton*>(QLatin1String(name)); }
    QWidget* ViewWidget(const char* name) { return window.findChild<QWidget*>(QLatin1String(name)); }
    IndicatorsGrid* Grid() { return window.findChild<IndicatorsGrid*>(QStringLiteral("IndicatorsGrid")); }
    QListWidget* List() { return window.findChild<QListWidget*>(QStringLiteral("PresentList")); }
    // The text of the first value cell of an indicator's first row.
    std::string FirstValue(const char* label) {
        const IndicatorsTableForm& form = Grid()->Form();
        // The label stands in column 0 and the first row that carries it counts. The columns after
        // the labels hold the periods, so kLabelColumns is the index of the first period's value.
        for (int r = 0; r < form.RowCount(); ++r)
            if (form.CellText(r, 0) == label)
                return form.CellText(r, IndicatorsTableForm::kLabelColumns);
        // Names the missing label, so that a failed comparison explains itself.
        return "(no row " + std::string(label) + ")";
    }
    void SelectOnly(int row) {
        // Selecting an item may add to the selection, as the test with two states shows, so the
        // old one is cleared first.
        List()->clearSelection();
        List()->item(row)->setSelected(true);
    }
    // Which of the four views' widgets are visible, and which View item is checked.
    void ExpectShown(const char* widget, const char* item) {
        // Checks the hidden views along with the shown one, so two views visible at once also
        // fail. The projection set is not among the four.
        for (const char* name : {"ROZPicture", "ROZPicture2", "ResultsGrid", "IndicatorsView"})
            EXPECT_EQ(ViewWidget(name)->isVisible(), std::string(name) == widget) << name;
        for (const char* name : {"ViewPyramid", "ViewTotals", "ViewResults", "ViewIndicators"})
            EXPECT_EQ(Action(name)->isChecked(), std::string(name) == item) << name;
    }
};

TEST_F(IndicatorsViewTest, TheThirdButtonAndTheViewMenuGoThereAndBack) {
    QMenu* view = window.findChild<QMenu*>(QStringLiteral("MenuView"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->menuAction()->isEnabled());
    // Collects the menu in its order; a separator has no text and appears as an empty string.
    QStringList items;
    for (QAction* a : view->actions())
        items << a->text();
    // The five views, then the year's steps and the animation.
    EXPECT_EQ(items, (QStringList{"Population &Pyramid", "&Total Population", "&Result Tables", "&Indicators",
                                  "Pr&ojection Set", "", "&Next Year", "Pre&vious Year", "&Animate",
                                  "&Stop Animation"}));
    ExpectShown("ROZPicture", "ViewPyramid");

    // Starts the animation so that leaving for the indicators has something to stop. Both the
    // view's flag and the timer behind it are checked, since a timer left active would go on
    // stepping.
    Button("ButtonShow")->click();  // animating
    Button("ButtonE3")->click();
    ExpectShown("IndicatorsView", "ViewIndicators");
    EXPECT_FALSE(window.View().AnimationRunning());
    EXPECT_FALSE(window.findChild<QTimer*>(QStringLiteral("StepTimer"))->isActive());
    EXPECT_TRUE(Action("FilePrint")->isEnabled());
    EXPECT_TRUE(Action("FileExportChart")->isEnabled());
    EXPECT_GT(Grid()->Form().RowCount(), 0);
    EXPECT_FALSE(window.findChild<ChartPicture*>(QStringLiteral("ComponentsPicture"))->Image().isNull());
    Button("ButtonE3")->click();  // back where it came from
    ExpectShown("ROZPicture", "ViewPyramid");

    Action("ViewResults")->trigger();
    ExpectShown("ResultsGrid", "ViewResults");
    // The result tables have no chart to print, unlike the indicators, where printing was enabled
    // above.
    EXPECT_FALSE(Action("FilePrint")->isEnabled());
    Action("ViewIndicators")->trigger();
    ExpectShown("IndicatorsView", "ViewIndicators");
    // The indicators were opened from the result tables, and the second button still leads to the
    // total population, as it does beside those tables.
    Button("ButtonE2")->click();  // names the graph from the table's buttons
    ExpectShown("ROZPicture2", "ViewTotals");
    // The second trigger must not record the indicators as the view to return to. If it did, the
    // third button below would lead nowhere instead of back to the total population.
    Action("ViewIndicators")->trigger();
    Action("ViewIndicators")->trigger();  // shown already: stays
    ExpectShown("IndicatorsView", "ViewIndicators");
    Button("ButtonE3")->click();
    ExpectShown("ROZPicture2", "ViewTotals");
    Action("ViewIndicators")->trigger();
    Button("ButtonStep")->click();  // stepping shows the pyramid
    ExpectShown("ROZPicture", "ViewPyramid");
}

TEST_F(IndicatorsViewTest, TheStateListChoosesTheTablesState) {
    Action("ViewIndicators")->trigger();
    const Scenario& scenario = window.Document().Data();
    const IndicatorTable& table = window.Indicators();
    EXPECT_EQ(Grid()->Form().State(), kWholePopulation);
    EXPECT_EQ(Grid()->Form().StateName(), "All states");
    const std::string whole = FirstValue("Births");

    // List rows run one ahead of the state indices: row 2 is state 1.
    SelectOnly(2);  // the second state alone
    EXPECT_EQ(Grid()->Form().State(), 1);
    const IndicatorsView* view = window.findChild<IndicatorsView*>(QStringLiteral("IndicatorsView"));
    EXPECT_EQ(view->ChartData().State, 1);
    // A form filled separately from the same table; comparing the copied texts covers all cells
    // and headings.
    IndicatorsTableForm expected;
    expected.Fill(scenario, table, 1);
    EXPECT_EQ(Grid()->Form().CopyText(), expected.CopyText());
    // Without this difference the test could not tell one state's table from that of the whole
    // population.
    EXPECT_NE(FirstValue("Births"), whole);

    // Added to the selection without clearing it, so rows 2 and 3 are both selected. The table
    // shows one state or the whole, and with two chosen it falls back to the whole.
    List()->item(3)->setSelected(true);  // two states: the whole population
    EXPECT_EQ(Grid()->Form().State(), kWholePopulation);
    EXPECT_EQ(view->ChartData().State, kWholePopulation);
    EXPECT_EQ(FirstValue("Births"), whole);
}

TEST_F(IndicatorsViewTest, EditsAndUndoRefreshTheTable) {
    Action("ViewIndicators")->trigger();
    // A copy, because the reference from Data() would show the edited values later on.
    const Scenario before = window.Document().Data();
    const std::string births = FirstValue("Births");
    // The window must agree with a fresh projection before the edit too, or the later comparisons
    // would say nothing about refreshing.
    EXPECT_EQ(IndicatorsFileText(before, window.Indicators()),
              IndicatorsFileText(before, FreshIndicators(before)));

    // The edit takes a complete array of rates, so all of them are copied and raised by half.
    std::vector<double> fertility = before.FertilityRates;
    for (double& f : fertility)
        f *= 1.5;
    ASSERT_TRUE(window.Document().Apply(MakeParameterEdit(ParameterKind::Fertility, fertility)));
    const Scenario& after = window.Document().Data();
    EXPECT_EQ(IndicatorsFileText(after, window.Indicators()),
              IndicatorsFileText(after, FreshIndicators(after)));
    // The comparison above reads the window's data; this one reads the grid, and so shows that the
    // table on screen was filled again.
    EXPECT_NE(FirstValue("Births"), births);

    Action("EditUndo")->trigger();
    EXPECT_EQ(FirstValue("Births"), births);
    EXPECT_EQ(IndicatorsFileText(before, window.Indicators()),
              IndicatorsFileText(before, FreshIndicators(before)));
    // Redo goes through the document and not through a menu action: the table has to follow the
    // document itself, whoever changes it.
    ASSERT_TRUE(window.Document().Redo());
    EXPECT_NE(FirstValue("Births"), births);
}

TEST_F(IndicatorsViewTest, CtrlCCopiesTheWholeTableAsTabSeparatedText) {
    Action("ViewIndicators")->trigger();
    SelectOnly(1);
    // Emptied so that a text left from before cannot pass for the copy.
    QApplication::clipboard()->clear();
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
    const QString text = QApplication::clipboard()->text();
    EXPECT_EQ(text, Grid()->CopyText());
    // The copy ends with a line break, so the last piece of the split is empty. The first piece is
    // the state's name alone, which is why the count of tabs below starts at the second line and
    // stops before the last.
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 3);
    EXPECT_EQ(lines[0].toStdString(), Grid()->Form().StateName());
    // Two label columns come before the periods, the second without a heading, hence the two tabs.
    // Index 2 of a split line is therefore the first period's value.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Period\t\t1990\u20131995\t")));
    // Every line as wide as the table; the numbers without the grouping
    // (here ",") and with the locale's decimal separator (here ".").
    for (qsizetype i = 1; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].count(QLatin1Char('\t')), Grid()->Form().ColumnCount() - 1) << i;
    // Anchored at the line's start and closed by the tab, so a longer label that merely contains
    // the word does not match.
    const QStringList population = lines.filter(QRegularExpression(QStringLiteral("^Population\t")));
    ASSERT_EQ(population.size(), 1);
    // Digits alone: a grouping comma would break the match.
    EXPECT_TRUE(population[0].split(QLatin1Char('\t'))[2].contains(QRegularExpression("^[0-9]+$")));
    const QStringList tfr = lines.filter(QRegularExpression(QStringLiteral("^Total fertility rate\t")));
    ASSERT_EQ(tfr.size(), 1);
    // Two decimals after a point, the separator that the fixture's guard sets.
    EXPECT_TRUE(tfr[0].split(QLatin1Char('\t'))[2].contains(QRegularExpression("^[0-9]+\\.[0-9]{2}$")));
    EXPECT_TRUE(lines.back().isEmpty());
}

// With cells selected, Ctrl+C copies that block, as the result table does.
TEST_F(IndicatorsViewTest, CtrlCCopiesTheSelectedBlock) {
    Action("ViewIndicators")->trigger();
    const IndicatorsTableForm& form = Grid()->Form();
    // Stays at -1 when no row has the label; the assertion after the loop then stops the test
    // before the index is used.
    int births = -1;
    for (int r = 0; r < form.RowCount() && births < 0; ++r)
        if (form.CellText(r, 0) == "Births")
            births = r;
    ASSERT_GT(births, 0);
    QAbstractItemModel* model = Grid()->model();
    // Two rows by two columns. With the labels in columns 0 and 1 and the first period in 2,
    // columns 3 and 4 are the second and third periods.
    Grid()->selectionModel()->select(QItemSelection(model->index(births, 3), model->index(births + 1, 4)),
                                     QItemSelectionModel::ClearAndSelect);
    QApplication::clipboard()->clear();
    Grid()->setFocus();
    QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
    const std::string text = QApplication::clipboard()->text().toStdString();
    // The block is given as first row, first column, last row, last column, with both ends
    // included.
    EXPECT_EQ(text, form.CopyText(CellBlock{births, 3, births + 1, 4}));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);  // the state, the heading, two rows
    EXPECT_EQ(text.substr(0, text.find('\n')), form.StateName());
}

// A reference adds its value and the difference below every value row, on
// screen and in the copy, and they go when the comparison stops.
TEST_F(IndicatorsViewTest, TheReferenceRowsFollowTheComparison) {
    Action("ViewIndicators")->trigger();
    // Counted before the comparison, to measure what it adds and to check that all of it goes
    // again.
    const int plainRows = Grid()->Form().RowCount();
    Scenario reference;
    ASSERT_TRUE(ReadScenarioFile(kFourRegions, reference).Ok);
    // The reference is the open scenario with fertility a fifth higher, so the sign of the
    // difference in births is known beforehand.
    for (double& rate : reference.FertilityRates)
        rate *= 1.2;
    window.AddReference(reference, "higher.roz");
    // Two rows are not repeated, and each of the others becomes three: its own, the reference's
    // and the difference. A table of 10 rows would grow to 2 + 3 * 8 = 26.
    EXPECT_EQ(Grid()->Form().RowCount() - 2, 3 * (plainRows - 2));
    const std::string copy = Grid()->CopyText().toStdString();
    // The leading line break ties the label to the start of a line, and the position found is that
    // of the break before the row.
    const std::size_t births = copy.find("\nBirths\t");
    ASSERT_NE(births, std::string::npos);
    // The first reference row after this point must begin at the very break that ends the births
    // row, so no other row stands between them. Its label column is empty, hence the tab straight
    // after the break.
    EXPECT_EQ(copy.find("\n\treference\t", births), copy.find('\n', births + 1));
    // The open scenario has fewer births than the higher reference.
    EXPECT_EQ(copy.find("\n\tdifference (this \u2212 reference)\t-", births),
              copy.find("\n", copy.find('\n', births + 1) + 1));
    Action("FileStopComparing")->trigger();
    EXPECT_EQ(Grid()->Form().RowCount(), plainRows);
}

TEST_F(IndicatorsViewTest, ExportWritesTheFileOfRozCliIndicators) {
    EXPECT_TRUE(Action("FileExportIndicators")->isEnabled());
    EXPECT_EQ(Action("FileExportIndicators")->text(), "Export In&dicators...");
    test::ScratchFolder folder;
    const std::string fromWindow = folder / "window.csv";
    const std::string fromCli = folder / "cli.csv";
    prompts.ChooseFile(QString::fromStdString(fromWindow));
    Action("FileExportIndicators")->trigger();
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    const FileDialogRequest& request = prompts.saveRequests[0];
    EXPECT_EQ(request.Title, "Export Indicators");
    // The file name alone is compared, since the proposed folder depends on the installation.
    EXPECT_EQ(QFileInfo(request.ProposedPath).fileName(), "four-regions-indicators.csv");
    EXPECT_TRUE(request.ConfirmOverwrite);
    EXPECT_TRUE(prompts.messages.empty());

    // The command-line program reads the same scenario file in a process of its own, so its output
    // does not depend on the window's state.
    const test::ProgramRun run =
        test::RunProgram(ROZ_CLI_PROGRAM, {"indicators", kFourRegions, fromCli}, folder);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::string written = test::FileBytes(fromWindow);
    // Two empty files would also be equal, so emptiness is ruled out first.
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written, test::FileBytes(fromCli));
    // An export must not mark the scenario as changed, or closing would ask to save it.
    EXPECT_FALSE(window.Document().Changed());

    // Cancelled: nothing written, nothing said.
    prompts.ChooseFile(std::nullopt);
    Action("FileExportIndicators")->trigger();
    EXPECT_TRUE(prompts.messages.empty());
}

// Print and Export Chart draw the components chart while the indicators
// are shown: in colour and grey scale on paper, at the picture's size as a
// file.
class IndicatorsChartTest : public ::testing::Test {
  protected:
    // Does the steps of the shared window fixture itself, because these tests need prompts that
    // print to a PDF file in place of the scripted ones there.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        window.StartUp(kData);
        ASSERT_TRUE(window.Commands().OpenPath(kFourRegions));
        window.findChild<QAction*>(QStringLiteral("ViewIndicators"))->trigger();
    }
    void TearDown() override {
        window.Document().MarkSaved();
        window.close();
    }
    // Keeps a copy for looking at it when ROZ_SCREENSHOT_DIR names a folder.
    static void Keep(const QString& path) {
        // QFile::copy does not overwrite, so a file of the same name already in that folder stays
        // as it is.
        if (!qEnvironmentVariableIsEmpty("ROZ_SCREENSHOT_DIR"))
            QFile::copy(
                path, QDir(qEnvironmentVariable("ROZ_SCREENSHOT_DIR")).filePath(QFileInfo(path).fileName()));
    }
    static bool IsPdf(const QString& path) {
        QFile file(path);
        // Looks at the signature and the size, without reading the pages: a file with little more
        // than a header fails on the size.
        return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-" && file.size() > 1000;
    }

    // Declared first and so destroyed last: the folder outlives the window that writes into it.
    QTemporaryDir dir;
    test::PdfPrintPrompts prompts;
    MainWindow window;
};

TEST_F(IndicatorsChartTest, PrintedInColourAndGreyScale) {
    for (const bool grey : {false, true}) {
        // The answers for the print dialog are set before the command, which asks for them while
        // it runs.
        prompts.grey = grey;
        prompts.orientation = QPageLayout::Landscape;
        prompts.pdfPath = dir.filePath(grey ? "components-print-grey.pdf" : "components-print-colour.pdf");
        window.OnFilePrint();
        EXPECT_TRUE(IsPdf(prompts.pdfPath)) << grey;
        Keep(prompts.pdfPath);
    }
    // One dialog for each pass of the loop: the second print asks again.
    EXPECT_EQ(prompts.printDialogs, 2);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(IndicatorsChartTest, ExportedAsPictureDrawingAndPage) {
    const QWidget* picture = window.findChild<QWidget*>(QStringLiteral("ComponentsPicture"));
    // The three exports here differ in the suffix of the chosen name: a picture, a drawing and a
    // page.
    prompts.files.push_back(dir.filePath("components.png"));
    window.OnFileExportChart();
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(QFileInfo(prompts.saveRequests[0].ProposedPath).fileName(), "four-regions-components.png");
    const QImage png(dir.filePath("components.png"));
    ASSERT_FALSE(png.isNull());
    // The PNG has twice the widget's width and height, so a picture of 600x400 would be saved as
    // 1200x800.
    EXPECT_EQ(png.size(), picture->size() * 2);
    Keep(dir.filePath("components.png"));

    prompts.files.push_back(dir.filePath("components.svg"));
    window.OnFileExportChart();
    QSvgRenderer svg(dir.filePath("components.svg"));
    EXPECT_TRUE(svg.isValid());
    // A drawing scales without loss, so its view box keeps the widget's own size, not the doubled
    // one.
    EXPECT_EQ(svg.viewBox().size(), picture->size());

    prompts.files.push_back(dir.filePath("components-export.pdf"));
    window.OnFileExportChart();
    EXPECT_TRUE(IsPdf(dir.filePath("components-export.pdf")));
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(IndicatorsViewInactive, NothingBeforeAScenario) {
    test::ScriptedPrompts prompts;
    MainWindow window;
    window.StartUp(kData);
    EXPECT_FALSE(window.findChild<QAction*>(QStringLiteral("FileExportIndicators"))->isEnabled());
    EXPECT_FALSE(window.findChild<QMenu*>(QStringLiteral("MenuView"))->menuAction()->isEnabled());
    // Called directly, past the disabled menu items: the command and the view switch must
    // themselves do nothing while no scenario is open.
    window.OnFileExportIndicators();
    window.View().ShowView(ViewKind::Indicators);
    EXPECT_TRUE(prompts.saveRequests.empty());
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("IndicatorsView"))->isVisible());
    window.close();
}

}  // namespace
}  // namespace roz
