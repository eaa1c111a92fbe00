#pragma once
// An accepted import of a tidy inputs table as one step of the document's
// history, "Import Data": an ArraysEdit holding only the arrays the table
// named cells of (a table of mortality rates leaves fertility, migration,
// transitions and the starting population out of the step).

#include <memory>

#include "arrays_edit.h"
#include "data_import.h"

namespace roz {

inline constexpr const char* kDataImportStepName = "Import Data";

// Takes the arrays of an accepted import (ImportDataTable); those of
// parameters without an imported cell are dropped.
std::unique_ptr<ArraysEdit> MakeDataImportEdit(DataImport&& import);

}  // namespace roz
