// Import Data of a large table: off the window's thread, with a progress bar
// and "Cancel", the same outcome as a small one's, and a refusal's reasons
// cut as the command line cuts them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QProgressDialog>
#include <QTimer>
#include <cstdlib>
#include <fstream>

#include "data_commands.h"
#include "data_import_job.h"
#include "data_import_progress.h"
#include "data_tables.h"
#include "four_regions_window.h"
#include "run_program.h"

namespace roz {
namespace {

// The stream is a temporary, so it is flushed and closed when the statement ends and the file is
// complete before an import opens it. Binary mode keeps "\n" as one byte on every platform.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A table of many rows that all name one cell: refused, every row a reason.
std::string RepeatedRows(std::size_t rows) {
    std::string text = "parameter,state,to_state,sex,year,age,value\n";
    for (std::size_t i = 0; i < rows; ++i)
        text += "mortality,1,,male,1990,0,0.01\n";
    return text;
}

class DataImportWindowTest : public test::FourRegionsWindowTest {
  protected:
    // The progress dialog while it is shown, from the event loop.
    QProgressDialog* ShownProgress() {
        // Null when the dialog is not up yet or is already gone, so callers test the result before
        // using it.
        return window.findChild<QProgressDialog*>(QLatin1String(kImportProgressObjectName));
    }
    test::ScratchFolder folder;
};

TEST_F(DataImportWindowTest, ALargeTableComesInOffTheWindowThreadAsASmallOneDoes) {
    Scenario edited = window.Document().Data();
    // Halved rates make the table differ from the open scenario, so an import that did nothing
    // would show.
    for (double& v : edited.MortalityRates)
        v *= 0.5;
    const std::string path = folder / "all.csv";
    WriteText(path, InputsTableText(edited));

    DataCommands quick(window.Document());
    const std::optional<std::string> quickReport = quick.ImportFile(&window, path);
    ASSERT_TRUE(quickReport);
    const Scenario quickly = window.Document().Data();
    // Both imports must start from the same scenario. Without the undo the second would find the
    // halved rates already in place, and the comparison below would pass even if it changed
    // nothing.
    window.Document().Undo();

    DataCommands large(window.Document());
    // With a limit of 0 bytes even this small table takes the large table's path.
    large.SetQuickImportBytes(0);
    // The dialog, when the job is still reading as the loop starts (set
    // ROZ_SHOT_DIR to keep its picture).
    QTimer::singleShot(0, &window, [&] {
        if (QProgressDialog* progress = ShownProgress()) {
            EXPECT_EQ(progress->labelText(), "Importing all.csv ...");
            if (const char* shots = std::getenv("ROZ_SHOT_DIR"))
                progress->grab().save(QString::fromUtf8(shots) + "/import-progress.png");
        }
    });
    const std::optional<std::string> report = large.ImportFile(&window, path);
    ASSERT_TRUE(report);
    EXPECT_EQ(*report, *quickReport);
    EXPECT_EQ(window.Document().Data().MortalityRates, quickly.MortalityRates);
    EXPECT_EQ(window.Document().Data().StartingPopulation, quickly.StartingPopulation);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(DataImportWindowTest, CancelLeavesTheScenarioAsItWas) {
    const Scenario before = window.Document().Data();
    const std::string path = folder / "long.csv";
    WriteText(path, RepeatedRows(400000));
    DataCommands commands(window.Document());
    commands.SetQuickImportBytes(0);
    bool cancelled = false;
    // Queued before ImportFile, because that call returns only when the import is over; the timer
    // fires in the event loop that runs meanwhile.
    QTimer::singleShot(0, &window, [&] {
        if (QProgressDialog* progress = ShownProgress()) {
            progress->cancel();
            cancelled = true;
        }
    });
    // No report comes back in either case: a cancelled import gives none, and one that ends before
    // the timer fires is refused for its repeated rows. Only the check on messages depends on
    // which happened.
    EXPECT_EQ(commands.ImportFile(&window, path), std::nullopt);
    if (cancelled) {
        EXPECT_TRUE(prompts.messages.empty());  // no reasons after a cancel
    }
    EXPECT_EQ(window.Document().Data().MortalityRates, before.MortalityRates);
    EXPECT_FALSE(window.Document().Changed());
}

TEST(DataImportJob, ACancelStopsTheReadingAndHandsBackNothing) {
    test::ScratchFolder folder;
    const std::string path = folder / "long.csv";
    WriteText(path, RepeatedRows(200000));
    Scenario base;
    // The rows name state 1, year 1990 and age 0, all inside this header, so repetition is the one
    // thing left to refuse. The arrays are sized last, from the finished header.
    base.Header.StartYear = 1990;
    base.Header.EndYear = 1995;
    base.Header.AgeGroupSize = 5;
    base.Header.AgeGroupCount = 4;
    base.Header.StateCount = 1;
    base.Header.StateNames = {"One"};
    SizeArraysToHeader(base);

    DataImportJob finished(base, path, "long.csv");
    // Take returns once the reading has ended, so the finished state and the full 1000 permille
    // can be checked at once.
    const DataFileImport all = finished.Take();
    EXPECT_FALSE(all.Cancelled);
    EXPECT_TRUE(finished.Finished());
    EXPECT_EQ(finished.Permille(), 1000);
    EXPECT_EQ(all.Import.Reasons.size(), kShownImportReasons);
    // The first row has nothing to repeat, so 200000 rows give 199999 reasons: the first
    // kShownImportReasons are kept as text and the rest only counted.
    EXPECT_EQ(all.Import.MoreReasons, 200000 - 1 - kShownImportReasons);

    DataImportJob stopped(base, path, "long.csv");
    stopped.Cancel();
    const DataFileImport none = stopped.Take();
    // A stopped job drops what it had read so far, reasons as well as rates.
    EXPECT_TRUE(none.Cancelled);
    EXPECT_TRUE(none.Import.Reasons.empty());
    EXPECT_TRUE(none.Import.MortalityRates.empty());
}

TEST_F(DataImportWindowTest, AHugeFieldIsCutInTheReasonsAsOnTheCommandLine) {
    const std::string path = folder / "huge.csv";
    std::string table = "parameter,state,to_state,sex,year,age,value\n";
    for (int row = 0; row < 3; ++row)
        table += "mortality,\"" + std::string(1 << 20, 'x') + "\n" + "\",,male,1990,0,0.01\n";
    WriteText(path, table);
    DataCommands(window.Document()).ImportFile(&window, path);
    ASSERT_EQ(prompts.messages.size(), 1u);
    const QString details = prompts.messages[0].Details;
    EXPECT_LT(details.size(), 600) << details.left(200).toStdString();
    const QStringList lines = details.split('\n', Qt::SkipEmptyParts);
    // Three lines also show that the break inside the field did not reach the message: it comes
    // after the letters and is cut away with them.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "huge.csv:2: the state \"" + QString(40, 'x') + "\u2026\" is longer than 4096 bytes");
    EXPECT_TRUE(lines[1].startsWith("huge.csv:4: ")) << lines[1].toStdString();
}

}  // namespace
}  // namespace roz
