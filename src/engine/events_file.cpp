/*
 * Turns the components of a projection into a comma-separated table and writes it to disk.
 * ExportEvents projects the scenario first, hands the filled components to EventsFileText and
 * passes the finished text to WriteFileAtomically. The components must come from the same
 * scenario, since its dimensions give the cell positions.
 */
#include "events_file.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "data_tables.h"
#include "results_export.h"
#include "scenario_projection.h"
#include "tidy_rows.h"

namespace roz {

namespace {

// A cell beyond the end of the vector reads as 0, so components left empty still give the full set
// of rows.
double CellOf(const std::vector<double>& cells, std::size_t i) {
    return i < cells.size() ? cells[i] : 0.0;
}

}  // namespace

std::string EventsFileText(const Scenario& scenario, const ProjectionComponents& c) {
    const Dimensions d = scenario.Dims();
    const int S = std::max(d.S, 0), P = std::max(d.P, 0), A = std::max(d.A, 0);
    const std::vector<std::string> names = StateNamesOf(scenario);
    std::string out = "event,state,sex,year,age,value,";
    out += kAgeColumns;
    out += '\n';
    // Estimates 48 bytes a row: S = 2, P = 3 and A = 17 give 1020 rows, 48960 bytes. Starting from
    // size_t keeps the product out of int.
    out.reserve(std::size_t(5) * S * P * 2 * A * 48 + out.size());
    TidyRow row(out);
    struct Event {
        const char* Key;
        const std::vector<double>* ByAge;  // laid out as MortalityRates; births: nullptr
    };
    const Event events[] = {{"births", nullptr},
                            {"deaths", &c.DeathsByAge},
                            {"net_migration", &c.MigrationByAge},
                            {"transfers_out", &c.TransfersOut},
                            {"transfers_in", &c.TransfersIn}};
    for (const Event& event : events)
        for (int s = 0; s < S; ++s)
            for (int x = 0; x < 2; ++x)
                for (int p = 0; p < P; ++p)
                    for (int a = 0; a < A; ++a) {
                        // Birth cells have no sex, so both passes of x read the same cell and take
                        // half: 10 births give 5 and 5.
                        const double value = event.ByAge
                                                 ? CellOf(*event.ByAge, MortalityPosition(d, s, p, x, a))
                                                 : CellOf(c.BirthsByAge, FertilityPosition(d, s, p, a)) / 2;
                        row.Text(event.Key)
                            .Text(names[std::size_t(s)])
                            .Text(DataSexKeyword(x))
                            .Integer(scenario.Header.StartYear + static_cast<long long>(p) * d.n)
                            .Integer(static_cast<long long>(a) * d.n)
                            .Number(value)
                            .AgeColumns(scenario.Header, a)
                            .End();
                    }
    return out;
}

FileResult ExportEvents(const std::string& path, const Scenario& scenario, const FileWriteHooks* hooks,
                        InPlaceRewrite inPlace) {
    // Only the components are needed here, so the projection's own result is dropped.
    ProjectionComponents components;
    (void)ProjectScenario(scenario, &components);
    return WriteFileAtomically(path, EventsFileText(scenario, components), hooks, inPlace);
}

std::string ProposedEventsFileName(const std::string& scenarioFileName) {
    std::string name = ProposedResultsFileName(scenarioFileName);
    // Needs a name ending in a four-character extension: "run1.csv" has 8 characters, so the
    // insertion at 4 gives "run1-events.csv".
    name.insert(name.size() - 4, "-events");  // before ".csv"
    return name;
}

}  // namespace roz
