// File > "Export &Life Tables..." and "Export E&vents...": rows of the one
// export command that write the files of roz-cli lifetable and events, byte
// for byte, with their proposed names.

#include "table_exports.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>

#include "four_regions_window.h"
#include "run_program.h"
#include "scripted_prompts.h"

namespace roz {
namespace {

using test::kFourRegions;

using TableExportsTest = test::FourRegionsWindowTest;

// Both sides start from the same scenario: the menu action exports from the window's document,
// then the command-line program reads kFourRegions, and the two outputs are compared.
TEST_F(TableExportsTest, EachWritesTheFileOfItsCommand) {
    struct Case {
        const char* Action;
        const char* Command;
        const char* Title;
        const char* Proposed;
    };
    // The order matters: the name checks after the loop index this array, 0 for life tables and 1
    // for events.
    const Case cases[] = {
        {"FileExportLifeTables", "lifetable", "Export Life Tables", "four-regions-lifetables.csv"},
        {"FileExportEvents", "events", "Export Events", "four-regions-events.csv"},
    };
    test::ScratchFolder folder;
    for (const Case& c : cases) {
        ASSERT_TRUE(Action(c.Action)->isEnabled()) << c.Action;
        // The lifetable pass gives lifetable-window.csv and lifetable-cli.csv, so no writer
        // overwrites another's output.
        const std::string fromWindow = folder / (std::string(c.Command) + "-window.csv");
        const std::string fromCli = folder / (std::string(c.Command) + "-cli.csv");
        // The choice must be queued before the trigger, which asks for the file name.
        prompts.ChooseFile(QString::fromStdString(fromWindow));
        Action(c.Action)->trigger();
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(prompts.saveRequests.empty());
        EXPECT_EQ(prompts.saveRequests.back().Title, c.Title);
        EXPECT_TRUE(prompts.messages.empty());
        const test::ProgramRun run =
            test::RunProgram(ROZ_CLI_PROGRAM, {c.Command, kFourRegions, fromCli}, folder);
        ASSERT_EQ(run.Status, 0) << run.Err;
        const std::string written = test::FileBytes(fromWindow);
        // Two empty results would compare equal, so the comparison below needs this check.
        EXPECT_FALSE(written.empty()) << c.Action;
        EXPECT_EQ(written, test::FileBytes(fromCli)) << c.Action;
    }
    // fileName() drops any folder, leaving only the last path component to compare.
    EXPECT_EQ(QFileInfo(LifeTablesExport(window.Document()).ProposedName.c_str()).fileName(),
              QFileInfo(cases[0].Proposed).fileName());
    EXPECT_EQ(QFileInfo(EventsExport(window.Document()).ProposedName.c_str()).fileName(),
              QFileInfo(cases[1].Proposed).fileName());
    EXPECT_TRUE(prompts.AllUsed());
}

}  // namespace
}  // namespace roz
