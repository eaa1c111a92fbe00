// libFuzzer target: the whole way a scenario file goes through the program
// without a window — read, project, totals, indicators, results text. For
// any bytes the reader accepts, every cell of the projection, the life
// expectancies and the totals and every indicator must be finite (the engine
// holds what overflows at the largest finite value and takes NaN as 0), and
// every number of the results text must read back as a finite number.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

void CheckFinite(std::span<const double> cells) {
    for (double v : cells)
        Check(std::isfinite(v));
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        text.remove_prefix(end + separator.size());
    }
}

void CheckNumber(std::string_view field, char separator) {
    double value = 0;
    Check(roz::ParseNumber(field, separator, value));
    Check(std::isfinite(value));
}

// A period "1990-1995" (years may be negative: "-5-0").
void CheckPeriod(std::string_view field, char separator) {
    const std::size_t dash = field.find('-', 1);
    Check(dash != std::string_view::npos);
    CheckNumber(field.substr(0, dash), separator);
    CheckNumber(field.substr(dash + 1), separator);
}

// Every number of the results text, by its place: the population lines
// (year; name; A numbers; name; A numbers) and the three indicator sections
// (period; numbers). Names and labels are the user's texts and are skipped.
void CheckResultsText(std::string_view text, const roz::Dimensions& d, char separator) {
    const std::vector<std::string_view> lines = Split(text, "\r\n");
    std::size_t at = 3;  // title, "Population", column names
    for (int line = 0; line < (d.P + 1) * d.S; ++line, ++at) {
        Check(at < lines.size());
        const std::vector<std::string_view> fields = Split(lines[at], ";");
        Check(fields.size() == std::size_t(2 * d.A + 3));
        CheckNumber(fields[0], separator);
        for (int x = 0; x < 2; ++x)
            for (int a = 0; a < d.A; ++a)
                CheckNumber(fields[2 + x * (d.A + 1) + a], separator);
    }
    for (int section = 0; section < 3; ++section) {
        at += 2;  // title and column names
        for (int p = 0; p < d.P; ++p, ++at) {
            Check(at < lines.size());
            const std::vector<std::string_view> fields = Split(lines[at], ";");
            Check(fields.size() == (section == 1 ? 2u : 3u));
            CheckPeriod(fields[0], separator);
            for (std::size_t f = 1; f < fields.size(); ++f)
                CheckNumber(fields[f], separator);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char separator = (size & 1) ? ',' : '.';
    roz::SetDecimalSeparator(separator);
    roz::SetGroupingSeparator(separator == ',' ? '.' : ',');
    roz::Scenario scenario;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!roz::ParseScenarioText(bytes, scenario).Ok)
        return 0;

    const roz::ProjectionResult result = roz::ProjectScenario(scenario);
    const roz::Dimensions d = scenario.Dims();
    Check(result.ProjectedPopulation.size() == d.PopulationCells());
    Check(result.LifeExpectancy.size() == d.LifeExpectancyCells());
    CheckFinite(result.ProjectedPopulation);
    CheckFinite(result.LifeExpectancy);
    CheckFinite(result.PopulationTotals);

    for (int p = 0; p < d.P; ++p) {
        Check(std::isfinite(roz::TotalTFR(d, scenario.FertilityRates, result.ProjectedPopulation, p)));
        for (int x = 0; x < 2; ++x) {
            Check(std::isfinite(
                roz::TotalLifeExpectancy(d, result.LifeExpectancy, result.PopulationTotals, p, x)));
            Check(std::isfinite(roz::TotalNetMigration(d, scenario.MigrationValues, p, x)));
        }
        for (int s = 0; s < d.S; ++s) {
            Check(std::isfinite(roz::StateTFR(d, scenario.FertilityRates, s, p)));
            for (int x = 0; x < 2; ++x) {
                Check(std::isfinite(roz::StateLifeExpectancy(d, result.LifeExpectancy, s, p, x)));
                Check(std::isfinite(roz::StateNetMigration(d, scenario.MigrationValues, s, p, x)));
            }
        }
    }

    const std::string results = roz::ResultsFileText(scenario, result);
    CheckResultsText(results, d, separator);
    return 0;
}
