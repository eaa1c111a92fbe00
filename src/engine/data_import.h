#pragma once
// Importing a tidy inputs table (data_tables.h) into a scenario: the rows
// replace the cells they name, every other cell keeps its value.
//
// The import is all or nothing. It is refused when a row names no cell of
// the scenario (an unknown parameter, state or sex, a year that starts no
// period, an age that is no age group's lower bound, a transition without a
// destination or into its own state), when a value is not a finite number
// or lies outside the limits the value grid enforces (rates below 0,
// mortality at or above 2/n, transitions above 1, and a negative
// population), when a cell is named twice, when a required column is
// missing or the text is not well-formed CSV. A refusal lists
// "FILE:LINE: reason" for the first kShownImportReasons bad rows and counts
// the rest.
//
// Nothing here changes a scenario: ImportDataTable works on a copy of the
// arrays and hands them back, so that the document can apply them as one
// edit (MakeDataImportEdit) or drop them.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data_tables.h"
#include "file_result.h"
#include "scenario.h"

namespace roz {

inline constexpr std::size_t kShownImportReasons = 20;

// The largest data file read: a million rows of the inputs table with room
// to spare for extra columns, far beyond the rows any scenario has cells
// for.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t(256) << 20;

struct DataImport {
    // Refused: "FILE:LINE: reason" for the first bad rows, and how many
    // more bad rows there were.
    std::vector<std::string> Reasons;
    std::size_t MoreReasons = 0;

    // Accepted: the scenario's arrays with the imported cells replaced,
    // each at its full size (the starting population S·2·A cells).
    std::vector<double> StartingPopulation;
    std::vector<double> FertilityRates;
    std::vector<double> MortalityRates;
    std::vector<double> MigrationValues;
    std::vector<double> TransitionRates;
    // Cells imported, by DataParameter.
    std::array<std::size_t, kDataParameterCount> Counts{};

    bool Ok() const { return Reasons.empty(); }
    std::size_t ValueCount() const;
    std::size_t Count(DataParameter parameter) const { return Counts[std::size_t(parameter)]; }
};

// Imports the text of a table (read from the file named fileName, which
// the reasons name) into a copy of the arrays of base.
DataImport ImportDataTable(const Scenario& base, std::string_view text, std::string_view fileName);

// Reads a data file whole (a regular file of at most kMaxDataFileBytes, or
// standard input for "-"): FileError::Unreadable with the system's reason
// (a FIFO or a device is refused at once), or FileError::InvalidFormat with
// the limit when it is too large.
FileResult ReadDataFile(const std::string& path, std::string& text);

// "1,344 values imported: mortality 896, migration 448", the count grouped
// with GroupingSeparator(), the parameters in table order, those with no
// value left out.
std::string ImportedValuesText(const DataImport& import);

// The reasons of a refused import, one per line (LF), and
// "… and 31 more bad rows" after them when there were more.
std::string RefusalText(const DataImport& import);

}  // namespace roz
