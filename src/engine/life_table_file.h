#pragma once
// The life tables a projection uses, as a tidy table for R, pandas and
// spreadsheets: one row per state, sex, period and age group,
//
//   state,sex,year,age,age_span,mx,qx,lx,dx,Lx,Tx,ex,age_label
//
// with a radix of 100,000 and the period's first year. The rows are the
// scenario's age groups; the open last group sums the groups to age 100 that
// the method extends the table by (age_span empty, qx 1, mx = dx / Lx), so
// that ex at age 0 is the life expectancy at birth the program shows. mx of
// the other groups is the scenario's rate (its absolute value, as the table
// takes it). A value that is not defined (ex where nobody is left, mx of an
// open group without person-years) is an empty field. The whole population
// has no life table of its own in the method, so it has no rows.

#include <string>
#include <vector>

#include "atomic_file.h"
#include "file_result.h"
#include "scenario.h"

namespace roz {

inline constexpr double kLifeTableRadix = 100000;

// One row of a table: the columns after age and age_span, radix included.
// Ex (and Mx of the open group) are negative where not defined.
struct LifeTableRow {
    double Mx = 0, Qx = 0, Lx = 0, Dx = 0, PersonYears = 0, Tx = 0, Ex = 0;
};

// The A rows of the table of state s, period p and sex x.
std::vector<LifeTableRow> ScenarioLifeTable(const Scenario& scenario, int s, int p, int x);

std::string LifeTablesFileText(const Scenario& scenario);

// Writes the file (WriteFileAtomically): it appears only once complete.
FileResult ExportLifeTables(const std::string& path, const Scenario& scenario,
                            const FileWriteHooks* hooks = nullptr,
                            InPlaceRewrite inPlace = InPlaceRewrite::Refuse);

// The name proposed for the file beside a scenario file: its extension
// replaced by "-lifetables.csv" ("/data/run1.roz" gives "/data/run1-lifetables.csv").
std::string ProposedLifeTablesFileName(const std::string& scenarioFileName);

}  // namespace roz
