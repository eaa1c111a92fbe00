#pragma once
// The scenario of a command that changes it (change, fit, variant, import),
// held as the window holds it: a ScenarioDocument without a window. The
// command builds the same edit the window's editor, grid, variant dialog or
// import builds and hands it to the document, which applies it; then the
// command writes the document's scenario as "Save Scenario As" does.

#include <string>

#include "scenario_document.h"

namespace roz::cli {

// Reads the scenario file `in` into `document` as opened, already named for
// the file `out` it will be saved as, once `out` is a file a scenario may be
// saved as. On a failure prints the message (the output refused, or the
// reader's) and returns false (the command then exits with kExitFileError).
bool OpenDocument(const std::string& in, const std::string& out, ScenarioDocument& document);

}  // namespace roz::cli
