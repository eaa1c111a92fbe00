#pragma once
// The rows of the export command for the tidy tables of the method itself:
// File > "Export &Life Tables..." (every state, sex and period's life table,
// as `roz-cli lifetable` writes it) and "Export &Events..." (births, deaths,
// migration and transfers by age group, as `roz-cli events` writes them,
// from the document's own projection).

#include "export_command.h"
#include "scenario_document.h"

namespace roz {

ExportRow LifeTablesExport(const ScenarioDocument& document);
ExportRow EventsExport(const ScenarioDocument& document);

}  // namespace roz
