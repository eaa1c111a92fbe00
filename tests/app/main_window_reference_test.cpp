// The main window's comparison headless: "Compare &With..." through the
// scripted prompts, the overlay on screen and in an exported chart, the
// mismatch on the hint line once, a reference that outlives the open
// scenario, and "Stop Co&mparing".

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include "chart_picture.h"
#include "main_window.h"
#include "scenario_file.h"
#include "scripted_prompts.h"

namespace roz {
namespace {

using test::ScriptedPrompts;

// Runs the comparison through a started MainWindow: a file name is queued in the scripted prompts,
// a menu handler takes it, and the outcome is read from Comparison(), the action states, the hint
// label and the two chart images. An overlay counts as drawn when an image differs from the one
// kept before, and as gone when the two are equal again. The window starts without a scenario, so
// each test opens one before it compares.
const QString kData = QStringLiteral(ROZ_DATA_DIR "/");
const QString kExamples = kData + QStringLiteral("examples/");

class ReferenceWindowTest : public ::testing::Test {
  protected:
    void SetUp() override { window.StartUp(kData); }
    // Marking the document as saved comes first, so that closing finds no unsaved work to ask
    // about.
    void TearDown() override {
        window.Document().MarkSaved();
        window.close();
    }
    QAction* Action(const char* name) { return window.findChild<QAction*>(QLatin1String(name)); }
    QLabel* HintLine() { return window.findChild<QLabel*>(QStringLiteral("InfoLabel")); }
    QImage PyramidImage() { return window.findChild<ChartPicture*>(QStringLiteral("ROZPicture"))->Image(); }
    QImage TotalsImage() { return window.findChild<ChartPicture*>(QStringLiteral("ROZPicture2"))->Image(); }
    // The name is queued before the handler runs, because the handler asks for it during the call.
    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    void Open(const QString& file) {
        prompts.ChooseFile(kExamples + file);
        window.OnFileOpen();
        ASSERT_TRUE(prompts.AllUsed());
    }
    void CompareWith(const QString& path) {
        prompts.ChooseFile(path);
        window.OnFileCompareWith();
        ASSERT_TRUE(prompts.AllUsed());
    }

    // Declared before the window, so the prompts are built first and destroyed last: they are
    // there for the window's whole life.
    ScriptedPrompts prompts;
    MainWindow window;
};

TEST_F(ReferenceWindowTest, CompareWithDrawsTheReferenceUntilStopComparing) {
    EXPECT_TRUE(Action("FileCompareWith")->isEnabled());
    EXPECT_FALSE(Action("FileStopComparing")->isEnabled());
    EXPECT_EQ(Action("FileCompareWith")->text(), "Compare &With...");
    EXPECT_EQ(Action("FileStopComparing")->text(), "Stop Co&mparing");
    Open("four-regions.roz");
    // Kept as the pictures without a reference. They serve twice: they must differ once the
    // overlay is drawn and match again after "Stop Co&mparing".
    const QImage pyramid = PyramidImage();
    const QImage totals = TotalsImage();

    // A cancelled dialog changes nothing.
    prompts.ChooseFile(std::nullopt);
    window.OnFileCompareWith();
    EXPECT_FALSE(window.Comparison().Comparing());
    // Open made the first request and the cancelled comparison the second.
    ASSERT_EQ(prompts.openRequests.size(), 2u);
    EXPECT_EQ(prompts.openRequests.back().Title, "Compare With");

    // The same scenario as its own reference: everything matches, nothing is said.
    HintLine()->clear();
    // The hint line was emptied just before, so text left by opening cannot pass for a message of
    // the comparison.
    CompareWith(kExamples + "four-regions.roz");
    ASSERT_TRUE(window.Comparison().Comparing());
    // The reference is the open scenario's own file, so its label must equal the small header of
    // the document.
    EXPECT_EQ(window.Comparison().Reference()->Label(), window.Document().Data().Header.SmallHeader);
    EXPECT_TRUE(Action("FileStopComparing")->isEnabled());
    EXPECT_NE(PyramidImage(), pyramid);
    EXPECT_NE(TotalsImage(), totals);
    EXPECT_EQ(HintLine()->text(), "");
    ASSERT_NE(window.Comparison().ReferenceIndicators(), nullptr);
    EXPECT_EQ(window.Comparison().ReferenceIndicators()->StateCount, 4);

    window.OnFileStopComparing();
    EXPECT_FALSE(window.Comparison().Comparing());
    EXPECT_FALSE(Action("FileStopComparing")->isEnabled());
    EXPECT_EQ(PyramidImage(), pyramid);
    EXPECT_EQ(TotalsImage(), totals);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ReferenceWindowTest, AMismatchIsToldOnceAndTheReferenceOutlivesTheScenario) {
    Open("four-regions.roz");
    CompareWith(kExamples + "one-state.roz");
    const QString told =
        "the reference has other age groups: not drawn in the pyramid; the reference has other years: drawn "
        "in "
        "the totals graph where they overlap";
    // Both differences are joined in one hint, separated by a semicolon, and the whole text is
    // compared.
    EXPECT_EQ(HintLine()->text(), told);
    // Further drawings (a step of the pyramid) do not say it again.
    HintLine()->clear();
    window.View().RedrawCharts();
    EXPECT_EQ(HintLine()->text(), "");

    // Another scenario is matched against the same reference and told anew.
    Open("one-state.roz");
    // Opening a scenario replaces the document but leaves the reference in place.
    EXPECT_TRUE(window.Comparison().Comparing());
    EXPECT_TRUE(Action("FileStopComparing")->isEnabled());
    EXPECT_EQ(HintLine()->text(), "");  // one-state against itself matches
    // The match with one-state in between emptied the line, so this text comes from a new check
    // and is not left over.
    Open("four-regions.roz");
    EXPECT_EQ(HintLine()->text(), told);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ReferenceWindowTest, AFileThatCannotBeReadKeepsTheComparisonAsItWas) {
    Open("four-regions.roz");
    CompareWith(kExamples + "four-regions.roz");
    CompareWith(kExamples + "no-such-file.roz");
    // The one message is about the unreadable file. The reference read before it stays, as its
    // state count of 4 shows below.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(window.Comparison().Comparing());
    EXPECT_EQ(window.Comparison().Reference()->Data().Header.StateCount, 4);
}

TEST_F(ReferenceWindowTest, TheSameFileComparedAgainIsReadAgainInItsPlace) {
    Open("four-regions.roz");
    QTemporaryDir dir;
    const QString copy = dir.filePath("high.roz");
    ASSERT_TRUE(QFile::copy(kExamples + "one-state.roz", copy));
    // The order matters: four-regions becomes reference 0 and the copy reference 1, which is the
    // index read below.
    CompareWith(kExamples + "four-regions.roz");
    CompareWith(copy);
    ASSERT_EQ(window.Comparison().Count(), 2);
    const double before = window.Comparison().References()[1]->Data().StartingPopulation[0];

    // The file changed on disk and is compared again, by another name of the
    // same path: still two references, the second read again.
    Scenario changed;
    ASSERT_TRUE(ReadScenarioFile(copy.toStdString(), changed).Ok);
    // The new value is derived from the old one, so a reference that was not read again would
    // still hold "before" and fail the comparison below.
    changed.StartingPopulation[0] = before + 1000;
    ASSERT_TRUE(WriteScenarioFile(copy.toStdString(), changed).Ok);
    // For a directory /tmp/x this gives /tmp/x/../x/high.roz: a different string for the same
    // file. Comparing the plain strings would add a third reference.
    CompareWith(dir.path() + "/../" + QFileInfo(dir.path()).fileName() + "/high.roz");
    ASSERT_EQ(window.Comparison().Count(), 2);
    EXPECT_EQ(window.Comparison().References()[1]->Data().StartingPopulation[0], before + 1000);
    EXPECT_EQ(HintLine()->text(), "high.roz compared already: read again");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ReferenceWindowTest, AScenarioInMemoryAsTheReferenceAndTheExportedChartShowsIt) {
    Open("four-regions.roz");
    Scenario before = window.Document().Data();
    // With an empty small header the label comes from the name passed to AddReference. The change
    // is made on a copy, so the open document keeps its header.
    before.Header.SmallHeader.clear();
    window.AddReference(std::move(before), "the scenario before the variant");
    ASSERT_TRUE(window.Comparison().Comparing());
    EXPECT_EQ(window.Comparison().Reference()->Label(), "the scenario before the variant");
    EXPECT_TRUE(Action("FileStopComparing")->isEnabled());

    QTemporaryDir dir;
    const QString svg = dir.filePath("pyramid.svg");
    // The export asks for its target through the same scripted prompts, so the path is queued
    // before the handler is called.
    prompts.ChooseFile(svg);
    window.OnFileExportChart();
    ASSERT_TRUE(prompts.AllUsed());
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The legend's text may wrap onto a second line.
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("reference:")) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains("the scenario"));
}

}  // namespace
}  // namespace roz
