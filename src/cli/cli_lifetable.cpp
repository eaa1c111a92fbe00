// roz-cli lifetable: the life tables the projection computes from a
// scenario's mortality, every state, sex and period, as a tidy table.

#include "cli_commands.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "life_table_file.h"

namespace roz::cli {

int RunLifeTable(const Arguments& args) {
    if (args.size() != 2)
        return UsageError("lifetable needs a scenario file and a life table file");
    Scenario scenario;
    if (!AcceptOutput(FileTask::SaveLifeTables, args[1]) || !LoadScenario(args[0], scenario))
        return kExitFileError;
    const FileResult written = WriteOutputFile(args[1], LifeTablesFileText(scenario));
    if (!written.Ok) {
        PrintFailure(FileTask::SaveLifeTables, written, args[1]);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
