/*
 * Flattens fitted series into CSV text, in the order the series are given. One row writer, set up
 * afresh for each series, takes both the per-age and per-year vectors and the single numbers, so
 * every row keeps the header's eight columns.
 */
#include "lee_carter_file.h"

#include "csv_text.h"
#include "data_numbers.h"

namespace roz {

std::string LeeCarterFileText(const MortalityHistory& history, const std::vector<LeeCarterSeries>& series) {
    std::string out = "parameter,state,sex,age,year,value,age_span,age_label\n";
    for (const LeeCarterSeries& one : series) {
        std::string prefix;
        // Age, year and span go out unquoted, so callers pass only digits or an empty text; state
        // and label pass through the CSV field writer.
        auto row = [&](const char* parameter, const std::string& age, const std::string& year, double value,
                       const std::string& span, const std::string& label) {
            out += parameter;
            out += ',';
            AppendCsvField(out, history.States[one.State]);
            out += one.Sex == 0 ? ",male," : ",female,";
            out += age + ',' + year + ',';
            AppendShortestNumber(out, value);
            out += ',' + span + ',';
            AppendCsvField(out, label);
            out += '\n';
        };
        const LeeCarterFit& fit = one.Fit;
        for (const auto& [name, values] : {std::pair{"a", &fit.A}, std::pair{"b", &fit.B}})
            for (std::size_t a = 0; a < values->size(); ++a) {
                // Compared with the history's age count, not the vector's length: with 18 ages
                // only index 17 is open.
                const bool open = a + 1 == history.AgeCount();
                row(name, std::to_string(history.Ages[a]), {}, (*values)[a],
                    open ? std::string() : std::to_string(history.AgeStep), HistoryAgeLabel(history, a));
            }
        // Years are consecutive from FirstYear: 1951 with t = 2 gives 1953.
        for (std::size_t t = 0; t < fit.K.size(); ++t)
            row("k", {}, std::to_string(fit.FirstYear + int(t)), fit.K[t], {}, {});
        row("drift", {}, {}, fit.Drift, {}, {});
        row("sigma", {}, {}, fit.Sigma, {}, {});
        row("explained", {}, {}, fit.Explained, {}, {});
    }
    return out;
}

}  // namespace roz
