#pragma once
// The results file: a ";"-separated text for spreadsheets with the projected
// population of every time point, state, sex and age group, and per period
// the whole population's life expectancy, total fertility rate and net
// migration. Output only; the program never reads it.

#include <string>

#include "atomic_file.h"
#include "file_result.h"
#include "projection_result.h"
#include "scenario.h"

namespace roz {

// The complete text of the results file (CR LF line ends, numbers with
// DecimalSeparator), from the result of the scenario's projection.
std::string ResultsFileText(const Scenario& scenario, const ProjectionResult& result);

// Writes the results file (WriteFileAtomically). The file appears only once
// it is complete: a failed write leaves an existing file as it was and
// reports FileError::WriteFailed with the system's reason.
FileResult ExportResults(const std::string& path, const Scenario& scenario, const ProjectionResult& result,
                         const FileWriteHooks* hooks = nullptr,
                         InPlaceRewrite inPlace = InPlaceRewrite::Refuse);

// The name proposed for the results of a scenario file: the extension of the
// file's own name replaced by ".csv" (".csv" appended when it has none), the
// folders left as they are: "/home/a/my.data/run1.roz" gives
// "/home/a/my.data/run1.csv".
std::string ProposedResultsFileName(const std::string& scenarioFileName);

}  // namespace roz
