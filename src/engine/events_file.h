#pragma once
// The vital events and moves of a projection by age group, as a tidy table
// for R, pandas and spreadsheets:
//
//   event,state,sex,year,age,value,age_span,age_label
//
// per state, period (its first year), sex and age group, for the events
//   births         by the mother's age group at the beginning of the period,
//                  sex the child's (each sex receives half);
//   deaths         as the projection counts them;
//   net_migration  as applied;
//   transfers_out  persons leaving the state for the others;
//   transfers_in   persons arriving from the others;
// the last four by the age group reached at the end of the period (the
// newborns in the first group), as migration and transitions are given.
// Summed over ages (and for births over sexes) they are the births, deaths,
// net_migration and net_transfers (in − out) of the indicators file. The
// whole population is the sum of the states, where the transfers cancel; it
// has no rows of its own.

#include <string>

#include "atomic_file.h"
#include "file_result.h"
#include "projection.h"
#include "scenario.h"

namespace roz {

// The text from the components of a projection of the scenario
// (ProjectScenario with components).
std::string EventsFileText(const Scenario& scenario, const ProjectionComponents& components);

// Projects the scenario and writes the file (WriteFileAtomically): it
// appears only once complete.
FileResult ExportEvents(const std::string& path, const Scenario& scenario,
                        const FileWriteHooks* hooks = nullptr,
                        InPlaceRewrite inPlace = InPlaceRewrite::Refuse);

// The name proposed for the file beside a scenario file: its extension
// replaced by "-events.csv" ("/data/run1.roz" gives "/data/run1-events.csv").
std::string ProposedEventsFileName(const std::string& scenarioFileName);

}  // namespace roz
