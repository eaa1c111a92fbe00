/*
 * Parses the text line by line into rows and returns a message for the first problem it meets, or
 * nullopt on success. The first line selects one of two layouts, which fixes the field count of
 * each later line. Rows gather in a local list and reach the caller only once the whole text has
 * passed.
 */
#include "quantile_file.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "simulation_csv.h"

namespace roz {

std::optional<std::string> ReadQuantileFile(std::string_view text, std::vector<QuantileRow>& rows) {
    rows.clear();
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string> fields;
    bool withAges = true;
    int number = 0;
    std::vector<QuantileRow> read;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still read, and a final newline adds no empty line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::string where = "line " + std::to_string(number) + ": ";
        if (number == 1) {
            if (line.starts_with("\xEF\xBB\xBF"))
                line.remove_prefix(3);
            // Files written before the age columns are read too.
            withAges = line == kQuantileFileHeader;
            if (!withAges && line != kQuantileFileHeaderWithoutAges)
                return "not a quantile file of roz-cli simulate: its first line is not \"" +
                       std::string(kQuantileFileHeader) + "\"";
            continue;
        }
        // Blank lines are skipped after being counted, so reported line numbers match the file.
        if (line.empty())
            continue;
        const std::size_t count = withAges ? 12 : 10;
        if (!SplitCsvLine(line, fields) || fields.size() != count)
            return where + "not " + std::to_string(count) + " comma-separated fields";
        QuantileRow row{fields[0], fields[1], fields[2], fields[3], 0, {}};
        const std::string& year = fields[4];
        const auto [ptr, ec] = std::from_chars(year.data(), year.data() + year.size(), row.Year);
        // The end check rejects trailing characters: "2030x" parses as 2030 but stops at the x.
        if (ec != std::errc() || ptr != year.data() + year.size())
            return where + "the year \"" + year + "\" is not a whole number";
        for (int q = 0; q < kBandCount; ++q) {
            const std::optional<double> value = ParseCsvNumber(fields[std::size_t(5 + q)]);
            if (!value)
                return where + "the quantile \"" + fields[std::size_t(5 + q)] + "\" is not a number";
            // A value that is not finite leaves the band's default in place.
            if (std::isfinite(*value))
                row.Band.Quantiles[q] = *value;
        }
        read.push_back(std::move(row));
    }
    if (number == 0)
        return "the file is empty";
    rows = std::move(read);
    return std::nullopt;
}

}  // namespace roz
