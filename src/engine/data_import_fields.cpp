/*
 * Turns single table fields into numbers, parameters and sexes, and fills or empties the arrays of
 * an import. The field readers signal a bad field by their return value and leave it to the caller
 * to word the reason. CopyBaseArrays and DropArrays must cover the same five arrays, so one added
 * to DataImport belongs in both.
 */
#include "data_import_fields.h"

#include <algorithm>
#include <cmath>

#include "data_numbers.h"
#include "text_encoding.h"

namespace roz::data_import_fields {

// Changes only the ASCII letters, so the bytes of multi-byte UTF-8 characters stay whole and the
// locale plays no part.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return lower;
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(QuotedExcerpt(text));
    quoted.push_back('"');
    return quoted;
}

// A whole number (also written "1990.0" or "1.99e3", as a float column
// of pandas is) within the range of int.
std::optional<long long> WholeNumber(std::string_view text) {
    double value = 0;
    // 2e9 lies just below the largest 32-bit int, 2,147,483,647, so a result fits one. "1990.5"
    // fails the floor test; a NaN would fail it too, and an infinity the range test.
    if (!ParseDataNumber(text, false, value) || value != std::floor(value) || std::fabs(value) > 2e9)
        return std::nullopt;
    return static_cast<long long>(value);
}

// A value text that names NaN or infinity, refused with its own words.
bool NamesNonFinite(std::string_view text) {
    std::string lower = Lower(text.substr(0, 8));
    if (!lower.empty() && (lower[0] == '-' || lower[0] == '+'))
        lower.erase(0, 1);
    return lower.starts_with("nan") || lower.starts_with("inf");
}

// Blanks around a field are not part of it, neither around a state's name.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<DataParameter> ParameterOf(std::string_view text) {
    // Cutting to 16 characters bounds the copy of a long field. The longest keywords have 10, so
    // no longer text can be cut down to one.
    const std::string lower = Lower(text.substr(0, 16));
    for (const DataParameter parameter : kDataParameters)
        if (lower == DataParameterKeyword(parameter))
            return parameter;
    return std::nullopt;
}

// 0 male, 1 female, −1 empty, −2 unknown.
int SexOf(std::string_view text) {
    if (text.empty())
        return -1;
    const std::string lower = Lower(text.substr(0, 8));
    // The codes in a table count from 1 but the result from 0: "1" gives 0 and "2" gives 1, while
    // "0" is unknown.
    if (lower == "male" || lower == "m" || lower == "1")
        return 0;
    if (lower == "female" || lower == "f" || lower == "2")
        return 1;
    return -2;
}

void CopyBaseArrays(const Scenario& base, DataImport& result) {
    const Dimensions d = base.Dims();
    const auto copy = [](const std::vector<double>& from, std::size_t cells, std::vector<double>& to) {
        // The zeros go in first, so 7 cells copied into a size of 10 leave the last three at 0;
        // cells beyond the full size are not copied.
        to.assign(cells, 0.0);
        std::copy_n(from.begin(), std::min(cells, from.size()), to.begin());
    };
    copy(base.StartingPopulation, d.StartingPopulationCells(), result.StartingPopulation);
    copy(base.FertilityRates, d.FertilityCells(), result.FertilityRates);
    copy(base.MortalityRates, d.MortalityCells(), result.MortalityRates);
    copy(base.MigrationValues, d.MigrationCells(), result.MigrationValues);
    copy(base.TransitionRates, d.TransitionCells(), result.TransitionRates);
}

void DropArrays(DataImport& result) {
    result.StartingPopulation.clear();
    result.FertilityRates.clear();
    result.MortalityRates.clear();
    result.MigrationValues.clear();
    result.TransitionRates.clear();
    result.Counts.fill(0);
}

}  // namespace roz::data_import_fields
