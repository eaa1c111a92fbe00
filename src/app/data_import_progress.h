#pragma once
// The progress of a DataImportJob in a modal dialog: a bar of the bytes
// read and "Cancel", while the window's event loop goes on (it repaints and
// answers). Returns once the job has finished or has been cancelled.

#include <QString>
#include <optional>

#include "data_import_job.h"

class QWidget;

namespace roz {

inline constexpr const char* kImportProgressObjectName = "ImportProgress";

// The job's outcome; nothing when the user cancelled it.
std::optional<DataFileImport> WaitWithProgress(QWidget* parent, DataImportJob& job, const QString& fileName);

}  // namespace roz
