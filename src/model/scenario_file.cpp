#include "scenario_file.h"

namespace roz {
// Being written.
FileResult ReadScenarioFile(const std::string&, Scenario&, const ProgressCallback&) {
    return FileResult::Failure(kOpenTitle, kOpenFailure);
}
FileResult ParseScenarioText(std::string_view, Scenario&, const ProgressCallback&) {
    return FileResult::Failure(kOpenTitle, kOpenFailure);
}
std::string ScenarioFileText(const Scenario&) { return {}; }
FileResult WriteScenarioFile(const std::string&, const Scenario&, const FileWriteHooks*) {
    return FileResult::Failure(kSaveTitle, kWriteFailure);
}
}  // namespace roz
