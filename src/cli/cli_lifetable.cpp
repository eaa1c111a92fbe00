// roz-cli lifetable: the life tables the projection computes from a
// scenario's mortality, every state, sex and period, as a tidy table.

#include "cli_commands.h"
#include "cli_output.h"
#include "life_table_file.h"

namespace roz::cli {

int RunLifeTable(const Arguments& args) {
    if (args.size() != 2)
        return UsageError("lifetable needs a scenario file and a life table file");
    Scenario scenario;
    if (!LoadScenario(args[0], scenario))
        return kExitFileError;
    const FileResult written = ExportLifeTables(args[1], scenario, nullptr, InPlacePolicy());
    if (!written.Ok) {
        PrintFailure(FileTask::SaveLifeTables, written);
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace roz::cli
