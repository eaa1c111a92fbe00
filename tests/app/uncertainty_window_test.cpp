// The uncertainty bands in the window: Edit > "&Uncertainty..." puts them on
// the charts and in the status line, File > "Export &Uncertainty..." writes
// their quantiles as roz-cli simulate does, and every change of the scenario
// (an edit, its undo and redo, another scenario) takes them off again.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../model/unprivileged.h"
#include "arrays_edit.h"
#include "atomic_file.h"
#include "chart_picture.h"
#include "file_messages.h"
#include "four_regions_window.h"
#include "main_window.h"
#include "scripted_prompts.h"
#include "separator_guard.h"
#include "simulation_csv.h"
#include "story_edit.h"
#include "uncertainty_run.h"

namespace roz {
namespace {

using test::kData;
using test::kFourRegions;

// Works the window through its menu actions and then reads back what it shows: the chart images,
// the overlays for a selection, the status line and the exported files. A test that compares takes
// its pictures and data first, calls RunBands, and checks straight afterwards without waiting.
// File dialogs and questions are answered by prompts, which has to be filled before the action
// that asks. The expected numbers come from the bands of the run itself or from a second
// simulation with the same settings.
class UncertaintyWindowTest : public test::FourRegionsWindowTest {
  protected:
    // Returns a reference to the chart's image, so the tests keep an earlier state with copy(),
    // which shares no pixels with it. The name has to belong to a ChartPicture in the window, as
    // the found pointer is used at once.
    const QImage& Picture(const char* name) {
        return window.findChild<ChartPicture*>(QLatin1String(name))->Image();
    }
    // The dialog run with `runs` paths and seed 3.
    void RunBands(const char* runs = "300") { test::RunUncertaintyDialog(Action("EditUncertainty"), runs); }
    // isVisibleTo asks whether the bar would show if the window did, so the answer does not depend
    // on the window being on the screen. A visible bar with an empty message counts as not shown.
    bool StatusShown() {
        QStatusBar* status = window.findChild<QStatusBar*>();
        return status && status->isVisibleTo(&window) && !status->currentMessage().isEmpty();
    }
};

TEST_F(UncertaintyWindowTest, TheBandsGoOnBothChartsAndIntoTheStatusLine) {
    EXPECT_TRUE(Action("EditUncertainty")->isEnabled());
    EXPECT_FALSE(Action("FileExportUncertainty")->isEnabled());
    EXPECT_FALSE(StatusShown());
    // The pictures, the scenario and its result are all copied by value before the run, so they
    // cannot follow what the run does to the window.
    const QImage pyramid = Picture("ROZPicture").copy();
    const QImage totals = Picture("ROZPicture2").copy();
    const Scenario before = window.Document().Data();
    const ProjectionResult beforeResult = window.Document().Result();

    RunBands();
    ASSERT_TRUE(window.Uncertainty().Shown());
    EXPECT_EQ(window.Uncertainty().Result()->Runs(), 300);
    EXPECT_TRUE(StatusShown());
    const QString status = window.findChild<QStatusBar*>()->currentMessage();
    // Both numbers come from RunBands: 300 is its default argument and 3 the seed entered with it.
    EXPECT_TRUE(status.contains("300 runs (seed 3)")) << status.toStdString();
    EXPECT_TRUE(status.contains("net migration ±50 %")) << status.toStdString();
    EXPECT_TRUE(Action("FileExportUncertainty")->isEnabled());
    EXPECT_NE(Picture("ROZPicture2"), totals);
    // The scenario is as it was, and not marked changed.
    EXPECT_EQ(window.Document().Data().FertilityRates, before.FertilityRates);
    EXPECT_EQ(window.Document().Result().PopulationTotals, beforeResult.PopulationTotals);
    EXPECT_FALSE(window.Document().Changed());
    // The pyramid gets the key; its bars follow the year shown.
    const QImage first = Picture("ROZPicture").copy();
    EXPECT_NE(first, pyramid);
    window.findChild<QToolButton*>(QStringLiteral("ButtonStep"))->click();
    const QImage stepped = Picture("ROZPicture").copy();
    EXPECT_NE(stepped, first);
    // One step and one step back end at the same year, so the picture has to match the first one
    // pixel for pixel.
    window.findChild<QToolButton*>(QStringLiteral("ButtonBack"))->click();
    EXPECT_EQ(Picture("ROZPicture"), first);
    const ChartOverlays overlays = window.Uncertainty().Overlays(window.Selection());
    ASSERT_TRUE(overlays.Uncertainty);
    // The cell's spread is optional and has to be tested before it is read. The comparisons below
    // are strict, so they need a cell whose paths differ: with the same value in every run all
    // five quantiles would be equal.
    const auto spread = overlays.Uncertainty->Pyramid.At(0, 0, 1);
    ASSERT_TRUE(spread);
    EXPECT_LT(spread->Low95, spread->Low80);
    EXPECT_LT(spread->Low80, spread->Median);
    EXPECT_LT(spread->Median, spread->High80);
    EXPECT_LT(spread->High80, spread->High95);
    // The settings stay for the session: the dialog opens with them.
    EXPECT_EQ(window.Uncertainty().Settings().Runs, 300);
    EXPECT_EQ(window.Uncertainty().Settings().Seed, 3u);
}

TEST_F(UncertaintyWindowTest, SelectedStatesGetTheBandOfTheirSum) {
    RunBands();
    auto* list = window.findChild<QListWidget*>(QStringLiteral("PresentList"));
    // Row 0 stands for the whole population and the states follow from row 1, so row S is state S
    // - 1: with four states, row 4 is state 3. Unselecting row 0 leaves that state alone in the
    // selection.
    list->item(0)->setSelected(false);
    const int S = window.Document().Data().Dims().S;
    list->item(S)->setSelected(true);  // the last state alone
    const ChartOverlays one = window.Uncertainty().Overlays(window.Selection());
    const auto& bands = window.Uncertainty().Result()->Bands();
    const int last = window.Document().Data().Dims().T() - 1;
    ASSERT_TRUE(one.Uncertainty && one.Uncertainty->Totals[last]);
    // The five quantiles run from the lowest to the highest, so index 2 is the median. The
    // comparison is exact because the overlay for one state has to carry the stored value itself.
    EXPECT_EQ(one.Uncertainty->Totals[last]->Median, *bands.Population(S - 1, kBothSexes, last).Quantiles[2]);
    // The last state's row is not unselected here; with row 0 selected the band has to be that of
    // the whole population all the same.
    list->item(0)->setSelected(true);
    const ChartOverlays all = window.Uncertainty().Overlays(window.Selection());
    EXPECT_EQ(all.Uncertainty->Totals[last]->Median,
              *bands.Population(kWholePopulation, kBothSexes, last).Quantiles[2]);
}

TEST_F(UncertaintyWindowTest, EveryChangeOfTheScenarioTakesTheBandsOff) {
    const QImage totals = Picture("ROZPicture2").copy();
    // The name only labels a failed check; apply makes the change in the open window.
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    std::vector<double> fertility = window.Document().Data().FertilityRates;
    for (double& rate : fertility)
        rate *= 1.1;
    // The order matters: undo and redo need the fertility edit before them, and the scenario is
    // opened last so that the final picture is drawn from the unedited file.
    const std::vector<Change> changes = {
        {"story", [&] { window.Document().Apply(MakeStoryEdit("Another story")); }},
        {"fertility",
         [&] { window.Document().Apply(MakeParameterEdit(ParameterKind::Fertility, fertility)); }},
        {"undo", [&] { Action("EditUndo")->trigger(); }},
        {"redo", [&] { Action("EditRedo")->trigger(); }},
        {"open",
         [&] {
             window.Document().MarkSaved();
             // A failed ASSERT inside the lambda leaves only the lambda, so the checks after apply
             // still run.
             ASSERT_TRUE(window.Commands().OpenPath(kFourRegions));
         }},
    };
    for (const Change& change : changes) {
        // The change of the round before took the bands off, so each round puts them on again
        // before making its own.
        RunBands("200");
        ASSERT_TRUE(window.Uncertainty().Shown()) << change.name;
        change.apply();
        EXPECT_FALSE(window.Uncertainty().Shown()) << change.name;
        EXPECT_FALSE(StatusShown()) << change.name;
        EXPECT_FALSE(Action("FileExportUncertainty")->isEnabled()) << change.name;
        EXPECT_TRUE(window.Uncertainty().Overlays(window.Selection()).Empty()) << change.name;
    }
    // Back at the opened scenario, the graph is drawn as before the bands.
    EXPECT_EQ(Picture("ROZPicture2"), totals);
}

TEST_F(UncertaintyWindowTest, ACancelledDialogLeavesTheBandsAsTheyWere) {
    RunBands();
    const UncertaintyResult* shown = window.Uncertainty().Result();
    // The action blocks while its modal dialog is open, so the click is queued first and runs in
    // the dialog's own event loop.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
    });
    Action("EditUncertainty")->trigger();
    // The same address is expected, not just equal numbers: cancelling must not replace the
    // result.
    EXPECT_EQ(window.Uncertainty().Result(), shown);
    EXPECT_TRUE(StatusShown());
}

TEST_F(UncertaintyWindowTest, ExportWritesTheQuantileFileOfTheCommandLine) {
    RunBands();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bands.csv"));
    prompts.ChooseFile(path);
    Action("FileExportUncertainty")->trigger();
    // Stops the test when no file was asked for, as the next lines read the first request.
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].Title, "Export Uncertainty");
    EXPECT_TRUE(prompts.saveRequests[0].ProposedPath.endsWith("four-regions-uncertainty.csv"))
        << prompts.saveRequests[0].ProposedPath.toStdString();
    // Opened without the text flag, so the bytes are compared as written, with no line ends
    // translated.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string written = file.readAll().toStdString();
    // What roz-cli simulate writes for the same scenario, runs and seed.
    SimulationSettings settings;
    settings.Runs = 300;
    settings.Seed = 3;
    std::string problem;
    // A second simulation with the same scenario, runs and seed gives the same paths, so the file
    // can be compared as a whole. Create reports failure by an empty result.
    auto simulation = PathSimulation::Create(window.Document().Data(), settings, problem);
    ASSERT_TRUE(simulation && RunPaths(*simulation, {}));
    const ScenarioHeader& header = window.Document().Data().Header;
    EXPECT_EQ(written, QuantileFileText(PathKeyTexts(simulation->Layout(), header), simulation->Bands().All(),
                                        PathAgeTexts(simulation->Layout(), header)));
    // A file that cannot be written is a message.
    prompts.ChooseFile(dir.filePath(QStringLiteral("missing/folder/bands.csv")));
    Action("FileExportUncertainty")->trigger();
    // The count covers both exports, so it also shows that the successful one gave no message.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].Title, "Export Uncertainty");
    EXPECT_TRUE(prompts.AllUsed());
}

// A file that can only be rewritten in place (a writable file in a
// write-protected folder) is rewritten only after the question; No keeps it.
// (As an ordinary user in a child process: root may write into any folder.)
TEST_F(UncertaintyWindowTest, ExportingInPlaceAsksFirst) {
    RunBands("50");
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("protected"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string path = (folder + "/bands.csv").toStdString();
    // The old file has to exist before the folder is closed: with mode 0555 nothing can be created
    // or renamed in it, while the file itself, with 0666, can still be written.
    ASSERT_TRUE(WriteFileAtomically(path, "old content").Ok);
    ::chmod(path.c_str(), 0666);
    test::GiveToUnprivileged(path);
    ::chmod(dir.path().toLocal8Bit().constData(), 0755);
    ::chmod(folder.toLocal8Bit().constData(), 0555);
    // A failed EXPECT in the child would not reach this process, so the lambda returns its finding
    // as text, empty when all went well.
    const std::string report = test::RunInChild([&]() -> std::string {
        prompts.ChooseFile(QString::fromStdString(path));
        prompts.Answer(PromptAnswer::No);
        Action("FileExportUncertainty")->trigger();
        if (prompts.messages.size() != 1 || prompts.messages[0].Text != kInPlaceQuestion)
            return "asked " + std::to_string(prompts.messages.size()) + " questions, not the in-place one";
        std::string text;
        ReadWholeFile(path, text);
        return text == "old content" ? "" : "No did not keep the old file";
    });
    ::chmod(folder.toLocal8Bit().constData(), 0755);
    // The folder is writable again by now; otherwise QTemporaryDir could not remove the file
    // inside it.
    EXPECT_EQ(report, "");
}

TEST_F(UncertaintyWindowTest, ExportChartShowsTheBands) {
    RunBands();
    window.findChild<QToolButton*>(QStringLiteral("ButtonE1"))->click();  // the total population graph
    QTemporaryDir dir;
    for (const char* name : {"graph.svg", "graph.pdf"}) {
        const QString path = dir.filePath(QLatin1String(name));
        prompts.ChooseFile(path);
        Action("FileExportChart")->trigger();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = file.readAll();
        if (QString::fromLatin1(name).endsWith("svg")) {
            EXPECT_TRUE(bytes.contains("95 % interval"));
            EXPECT_TRUE(bytes.contains("fill-opacity"));
        } else {
            // /ca is the PDF key for the opacity of fills. It stands in a graphics state
            // dictionary, outside the compressed page content, so a plain search of the bytes
            // finds it.
            EXPECT_TRUE(bytes.contains("/ca ")) << "a PDF page with translucent fills";
        }
    }
    EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace roz
