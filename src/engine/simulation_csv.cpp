/*
 * Writes simulation results as comma-separated rows, either quantiles for each value or the values
 * of single paths, and reads path rows back. PathKeyTexts and PathAgeTexts prepare the key and age
 * columns once for a layout, and the row writers join them to the numbers by position, so keys,
 * ages, bands and values must all follow the order of the same PathLayout. The prepared texts
 * already contain their inner commas and are appended unchanged. ParsePathFileRow rebuilds the key
 * and age texts in that same joined form.
 */
#include "simulation_csv.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "csv_text.h"
#include "data_numbers.h"
#include "number_text.h"
#include "text_encoding.h"
#include "whole_population_name.h"

namespace roz {

void AppendCsvText(std::string& line, std::string_view text) {
    AppendCsvField(line, text);
}

// NaN becomes an empty field, and ParseCsvNumber turns an empty field back into NaN; the two must
// change together.
void AppendCsvNumber(std::string& line, double value) {
    if (!std::isnan(value))
        AppendShortestNumber(line, value);
}

// At the top of the loop i stands at the start of a field, and after a field on its comma or at
// the end of the line. An empty line therefore gives one empty field, not none. On false, fields
// holds only what was read before the failure.
bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields) {
    fields.clear();
    std::size_t i = 0;
    while (true) {
        std::string field;
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (true) {
                if (i >= line.size())
                    return false;  // the quote is not closed
                if (line[i] == '"') {
                    // Inside quotes a doubled quote stands for one quote character; a single one
                    // closes the field.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            if (i < line.size() && line[i] != ',')
                return false;
        } else {
            // Without a further comma find returns npos, which min brings down to the end of the
            // line.
            const std::size_t end = std::min(line.find(',', i), line.size());
            field.assign(line.substr(i, end - i));
            if (field.find('"') != std::string::npos)
                return false;
            i = end;
        }
        fields.push_back(std::move(field));
        if (i >= line.size())
            return true;
        // After a trailing comma i equals line.size(), and one more round adds the empty last
        // field: "a," gives two fields.
        ++i;  // the comma
    }
}

std::optional<double> ParseCsvNumber(std::string_view field) {
    if (field.empty())
        return std::numeric_limits<double>::quiet_NaN();
    double value = 0;
    const char* first = field.data();
    const char* last = first + field.size();
    if (*first == '+')
        return std::nullopt;
    // from_chars stops at the first character it cannot use and also reads "inf" and "nan". Hence
    // the tests that the whole field was used and the value is finite: "12x" is refused, not read
    // as 12.
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::vector<std::string> PathKeyTexts(const PathLayout& layout, const ScenarioHeader& header) {
    const Dimensions& d = layout.Dims();
    std::vector<std::string> names;
    for (int s = 0; s < d.S; ++s)
        names.push_back(StateName(header, s));
    const std::string whole = WholePopulationName(header);
    std::vector<std::string> keys(layout.Size());
    for (std::size_t v = 0; v < layout.Size(); ++v) {
        const PathValueKey key = layout.Key(v);
        std::string& text = keys[v];
        text += PathQuantityName(key.Quantity);
        text += ',';
        // The whole population is tested for first, so its marker is never used as an index into
        // names.
        AppendCsvText(
            text, key.State == kWholePopulation ? std::string_view(whole) : names[std::size_t(key.State)]);
        text += ',';
        text += SexName(key.Sex);
        text += ',';
        // The age is written as the first year of its group: index 3 with n = 5 gives 15. For all
        // ages the field stays empty but its comma remains, so a key keeps five fields.
        if (key.Age != kAllAges)
            AppendCsvNumber(text, double(key.Age) * d.n);
        text += ',';
        // Time counts steps of n years: step 2 from 1990 with n = 5 gives 2000.
        AppendCsvNumber(text, double(header.StartYear) + double(key.Time) * d.n);
    }
    return keys;
}

std::vector<std::string> PathAgeTexts(const PathLayout& layout, const ScenarioHeader& header) {
    std::vector<std::string> ages(layout.Size());
    for (std::size_t v = 0; v < layout.Size(); ++v) {
        const PathValueKey key = layout.Key(v);
        std::string& text = ages[v];
        // The last age group gets a label but no width: of 18 groups, indices 0 to 16 write one. A
        // value for all ages leaves both fields empty, so its text is a single comma.
        if (key.Age != kAllAges && key.Age + 1 < header.AgeGroupCount)
            AppendCsvNumber(text, header.AgeGroupSize);
        text += ',';
        if (key.Age != kAllAges)
            AppendCsvText(text, AgeLabel(header, key.Age));
    }
    return ages;
}

void AppendQuantileRow(std::string& text, std::string_view key, const ValueBand& band,
                       std::string_view ages) {
    text += key;
    // A missing quantile still writes its comma, which keeps the later columns in place.
    for (const auto& quantile : band.Quantiles) {
        text += ',';
        if (quantile)
            AppendCsvNumber(text, *quantile);
    }
    text += ',';
    // An age text brings the comma between its two columns; a lone comma replaces it when there is
    // none.
    text += ages.empty() ? std::string_view(",") : ages;
    text += '\n';
}

std::string QuantileFileText(std::span<const std::string> keys, std::span<const ValueBand> bands,
                             std::span<const std::string> ages) {
    std::string text(kQuantileFileHeader);
    text += '\n';
    // Stops at the shorter of keys and bands, while missing ages only leave their columns empty.
    for (std::size_t v = 0; v < keys.size() && v < bands.size(); ++v)
        AppendQuantileRow(text, keys[v], bands[v], v < ages.size() ? std::string_view(ages[v]) : "");
    return text;
}

void AppendPathRows(std::string& text, long long path, std::span<const std::string> keys,
                    std::span<const double> values, std::span<const std::string> ages) {
    // A 64-bit number needs at most 20 characters with its sign, so to_chars cannot run out of
    // room. The path number is converted once and reused for all rows.
    char number[24];
    const auto end = std::to_chars(number, number + sizeof number, path).ptr;
    const std::string_view pathText(number, std::size_t(end - number));
    for (std::size_t v = 0; v < keys.size() && v < values.size(); ++v) {
        text += pathText;
        text += ',';
        text += keys[v];
        text += ',';
        AppendCsvNumber(text, values[v]);
        text += ',';
        text += v < ages.size() ? std::string_view(ages[v]) : std::string_view(",");
        text += '\n';
    }
}

void AppendPathFileEnd(std::string& text, long long paths) {
    text += "0,";
    text += kPathFileEndKey;
    text += ',';
    text += std::to_string(paths);
    text += ",,\n";  // no age group
}

// Returns nothing on success, otherwise the reason. A failing row may already have set row.Path,
// so row counts only after success.
std::optional<std::string> ParsePathFileRow(std::string_view line, PathFileRow& row, bool withAges) {
    // Keeps the vector's storage from row to row, with one vector for each thread; SplitCsvLine
    // clears it first.
    static thread_local std::vector<std::string> fields;
    if (!SplitCsvLine(line, fields))
        return "a quoted field is not closed";
    // Path, five key fields and the value make 7; the two age columns make 9.
    const std::size_t count = withAges ? 9 : 7;
    if (fields.size() != count)
        return "a row of " + FormatInteger((long long)fields.size()) + " fields, not " +
               FormatInteger((long long)count);
    const std::string& path = fields[0];
    const auto result = std::from_chars(path.data(), path.data() + path.size(), row.Path);
    if (path.empty() || result.ec != std::errc() || result.ptr != path.data() + path.size() || row.Path < 0)
        return "the path \"" + QuotedExcerpt(path) + "\" is not a number from 0";
    const auto value = ParseCsvNumber(fields[6]);
    if (!value)
        return "the value \"" + QuotedExcerpt(fields[6]) + "\" is not a number";
    row.Value = *value;
    row.Key.clear();
    // Splitting removed the quoting, so each field goes through AppendCsvText again; otherwise a
    // name containing a comma would look like two fields of the key.
    for (std::size_t f = 1; f < 6; ++f) {
        if (f > 1)
            row.Key += ',';
        AppendCsvText(row.Key, fields[f]);
    }
    row.Ages.clear();
    if (fields.size() == 9)
        AppendCsvText(row.Ages, fields[7]);
    // Written even for a row of 7 fields, so Ages is then a single comma, the same text
    // PathAgeTexts gives a value for all ages.
    row.Ages += ',';
    if (fields.size() == 9)
        AppendCsvText(row.Ages, fields[8]);
    return std::nullopt;
}

}  // namespace roz
