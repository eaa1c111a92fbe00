// libFuzzer target: the whole way a scenario file goes through the program
// without a window — read, project, totals, indicators, results text. Any
// bytes the reader accepts must give a projection without NaN in any cell,
// indicators that are not NaN, and a results text whose every number is
// finite.
//
// The engine caps what overflows at the largest finite value only once that
// change has landed; until then a huge (but valid) input may project to an
// infinity. The checks therefore ask for what the engine guarantees today:
// no NaN anywhere, and finite numbers in the text (the text never holds an
// infinity, which FormatNumber writes as 0, so the check there is that every
// number field reads back as a finite number).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "indicators.h"
#include "number_symbols.h"
#include "number_text.h"
#include "results_export.h"
#include "scenario_file.h"
#include "scenario_projection.h"

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void CheckNoNaN(std::span<const double> cells) {
    for (double v : cells)
        Check(!std::isnan(v));
}

// A field made only of digits, signs, blanks and the separator is a number
// of the results text: it must read back, and as a finite value.
void CheckNumberFields(std::string_view text, char separator) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of(";\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view field = text.substr(start, end - start);
        bool numeric = !field.empty();
        bool digit = false;
        for (char c : field) {
            if (c >= '0' && c <= '9')
                digit = true;
            else if (c != '-' && c != separator)
                numeric = false;
        }
        if (numeric && digit) {
            double value = 0;
            // Years and periods ("1990-1995") hold a "-" inside: two numbers.
            const std::size_t dash = field.find('-', 1);
            if (dash != std::string_view::npos && field.find(separator) == std::string_view::npos) {
                Check(roz::ParseNumber(field.substr(0, dash), separator, value));
                Check(roz::ParseNumber(field.substr(dash + 1), separator, value));
            } else {
                Check(roz::ParseNumber(field, separator, value));
            }
            Check(std::isfinite(value));
        }
        start = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char separator = (size & 1) ? ',' : '.';
    roz::SetDecimalSeparator(separator);
    roz::SetGroupingSeparator(separator == ',' ? '.' : ',');
    roz::Scenario scenario;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!roz::ParseScenarioText(bytes, scenario).ok)
        return 0;

    roz::ProjectScenario(scenario);
    const roz::Dimensions d = scenario.Dims();
    Check(scenario.ProjectedPopulation.size() == d.PopulationCells());
    Check(scenario.LifeExpectancy.size() == d.LifeExpectancyCells());
    CheckNoNaN(scenario.ProjectedPopulation);
    CheckNoNaN(scenario.LifeExpectancy);
    CheckNoNaN(scenario.PopulationTotals);

    for (int p = 0; p < d.P; ++p) {
        Check(!std::isnan(roz::TotalTFR(d, scenario.FertilityRates, scenario.ProjectedPopulation, p)));
        for (int x = 0; x < 2; ++x) {
            Check(!std::isnan(
                roz::TotalLifeExpectancy(d, scenario.LifeExpectancy, scenario.PopulationTotals, p, x)));
            Check(!std::isnan(roz::TotalNetMigration(d, scenario.MigrationValues, p, x)));
        }
        for (int s = 0; s < d.S; ++s) {
            Check(!std::isnan(roz::StateTFR(d, scenario.FertilityRates, s, p)));
            for (int x = 0; x < 2; ++x) {
                Check(!std::isnan(roz::StateLifeExpectancy(d, scenario.LifeExpectancy, s, p, x)));
                Check(!std::isnan(roz::StateNetMigration(d, scenario.MigrationValues, s, p, x)));
            }
        }
    }

    const std::string results = roz::ResultsFileText(scenario);
    CheckNumberFields(results, separator);
    return 0;
}
