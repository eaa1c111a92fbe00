#include "cli_document.h"

#include <utility>

#include "cli_output.h"
#include "cli_output_file.h"

namespace roz::cli {

bool OpenDocument(const std::string& in, const std::string& out, ScenarioDocument& document) {
    if (!AcceptOutput(FileTask::SaveScenario, out))
        return false;
    Scenario scenario;
    if (!LoadScenario(in, scenario))
        return false;
    // Named for its output from the start, as after "Save Scenario As",
    // whatever the input was called.
    scenario.Header.FileName = out;
    document.Replace(std::move(scenario), false);
    return true;
}

}  // namespace roz::cli
