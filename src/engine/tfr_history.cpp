/*
 * Reads a table of yearly TFR values and reduces it to one standard deviation of the changes of ln
 * TFR. Rows are first sorted into one series per state, then the changes between neighbouring
 * years of all series are pooled. Unlike the inputs table, the first bad row ends the reading,
 * with its reason in Error and the sigma left at 0.
 */
#include "tfr_history.h"

#include <charconv>
#include <cmath>
#include <map>
#include <vector>

#include "csv_text.h"
#include "data_numbers.h"
#include "text_encoding.h"

namespace roz {

TfrHistorySpread ReadTfrHistory(std::string_view text, std::string_view fileName) {
    TfrHistorySpread out;
    // Returns the result as well as setting its Error, so that a check can fail in a single return
    // statement.
    auto refuse = [&](std::size_t line, const std::string& reason) {
        out.Error = std::string(fileName) + ":" + std::to_string(line) + ": " + reason;
        return out;
    };
    CsvReader reader(text);
    std::vector<std::string> fields;
    if (!reader.Next(fields))
        return refuse(reader.Line(),
                      reader.Error().empty() ? "the file holds no header row" : reader.Error());
    int year = -1, value = -1, state = -1;
    // Other columns are ignored; of two columns with the same meaning the last one counts.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string name = LowerAscii(fields[i]);
        if (name == "year")
            year = int(i);
        else if (name == "value" || name == "tfr")
            value = int(i);
        else if (name == "state")
            state = int(i);
    }
    if (year < 0 || value < 0)
        return refuse(reader.Line(), "the required columns \"year\" and \"value\" are missing");
    const std::size_t width = fields.size();
    std::map<std::string, std::map<int, double>> series;
    while (reader.Next(fields)) {
        if (fields.size() != width)
            return refuse(reader.Line(), std::to_string(fields.size()) + " fields where the header has " +
                                             std::to_string(width));
        const std::string& yearText = fields[std::size_t(year)];
        int y = 0;
        // The whole field must be digits with at most a leading minus: from_chars skips no blanks,
        // and "2020.5" stops before its end.
        const auto [end, error] = std::from_chars(yearText.data(), yearText.data() + yearText.size(), y);
        if (error != std::errc() || end != yearText.data() + yearText.size())
            return refuse(reader.Line(), "the year \"" + QuotedExcerpt(yearText) + "\" is not a year");
        double tfr = 0;
        // Written as a negation so that a NaN would fail too; the logarithm below needs a value
        // above 0.
        if (!ParseDataNumber(fields[std::size_t(value)], false, tfr) || !(tfr > 0))
            return refuse(reader.Line(), "the TFR \"" + QuotedExcerpt(fields[std::size_t(value)]) +
                                             "\" is not a positive number");
        // Without a state column all rows share the series of the empty name.
        auto& one = series[state >= 0 ? fields[std::size_t(state)] : std::string()];
        if (!one.emplace(y, tfr).second)
            return refuse(reader.Line(), "the year " + std::to_string(y) + " is given twice");
    }
    if (!reader.Error().empty())
        return refuse(reader.Line(), reader.Error());
    std::vector<double> changes;
    for (const auto& [name, years] : series)
        for (auto it = years.begin(); it != years.end(); ++it) {
            // The map keeps the years in order, so rows may come in any. The years 2000, 2001 and
            // 2003 give one change; the gap gives none.
            const auto next = std::next(it);
            if (next != years.end() && next->first == it->first + 1)
                changes.push_back(std::log(next->second) - std::log(it->second));
        }
    // The divisor below is one less than the number of changes, so a single change would divide by
    // zero.
    if (changes.size() < 2) {
        out.Error = std::string(fileName) + ": fewer than two year-on-year changes of the TFR";
        return out;
    }
    double mean = 0;
    for (const double c : changes)
        mean += c;
    mean /= double(changes.size());
    double squares = 0;
    for (const double c : changes)
        squares += (c - mean) * (c - mean);
    // Changes of 0.1 and 0.3 have the mean 0.2 and squares adding up to 0.02, which over 1 gives
    // about 0.141.
    out.AnnualSigma = std::sqrt(squares / double(changes.size() - 1));
    out.Changes = int(changes.size());
    return out;
}

}  // namespace roz
