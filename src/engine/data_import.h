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
// population) as it is or as the scenario file keeps it (seven decimals),
// when a cell is named twice, when a required column is missing or the text
// is not well-formed CSV. A refusal lists "FILE:LINE: reason" for the first
// kShownImportReasons bad rows, each field it quotes cut to 40 characters,
// and counts the rest.
//
// Values enter the scenario as its file keeps them, rounded to seven
// decimals, so that the open scenario, its saved file and its data table
// agree. A bare NA (as R writes a missing value) is an empty field, a
// quoted "NA" a name. The table is read as it streams: UTF-8, or UTF-16 or
// UTF-32 with a byte-order mark, or Windows-1252 when it is not valid UTF-8
// (decoded_text.h).
//
// Nothing here changes a scenario: the import works on a copy of the
// arrays and hands them back, so that the document can apply them as one
// edit (MakeDataImportEdit) or drop them.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data_tables.h"
#include "decoded_text.h"
#include "file_result.h"
#include "scenario.h"

namespace roz {

inline constexpr std::size_t kShownImportReasons = 20;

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
    // What the table was written in.
    TextEncoding Encoding = TextEncoding::Utf8;

    bool Ok() const { return Reasons.empty(); }
    std::size_t ValueCount() const;
    std::size_t Count(DataParameter parameter) const { return Counts[std::size_t(parameter)]; }
};

// How a long import reports and stops: Progress gets the bytes read so far
// now and then; a set Cancel stops the reading.
struct ImportControl {
    std::function<void(std::uint64_t bytesRead)> Progress;
    const std::atomic<bool>* Cancel = nullptr;
};

// Imports the text of a table (read from the file named fileName, which
// the reasons name) into a copy of the arrays of base.
DataImport ImportDataTable(const Scenario& base, std::string_view text, std::string_view fileName);

// The import of a file, read piece by piece: whatever its size, no more
// than a bounded buffer of it is held. Read is the failure to open or read
// it (FileError::Unreadable with the system's reason: FIFOs and devices are
// refused at once).
struct DataFileImport {
    FileResult Read;
    bool Cancelled = false;
    DataImport Import;
};
DataFileImport ImportDataFile(const Scenario& base, const std::string& path, std::string_view fileName,
                              const ImportControl& control = {});
// The same from any source of bytes.
DataFileImport ImportDataBytes(const Scenario& base, ByteSource& bytes, std::string_view fileName,
                               const ImportControl& control = {});

// The largest table read whole (the UN's tables and the histories of the
// mortality forecast, which are read before they are looked at): a
// million rows with room to spare for extra columns.
inline constexpr std::size_t kMaxDataFileBytes = std::size_t(256) << 20;

// Reads a data file whole (a regular file of at most kMaxDataFileBytes, or
// standard input for "-"): FileError::Unreadable with the system's reason
// (a FIFO or a device is refused at once), or FileError::InvalidFormat with
// the limit when it is too large.
FileResult ReadDataFile(const std::string& path, std::string& text);

// "1,344 values imported: mortality 896, migration 448", the count grouped
// with GroupingSeparator(), the parameters in table order, those with no
// value left out; " (read as Windows-1252)" after it for a table that was
// not UTF-8.
std::string ImportedValuesText(const DataImport& import);

// The reasons of a refused import, one per line (LF), and
// "… and 31 more bad rows" after them when there were more, and the
// encoding the table was read in when it was not UTF-8.
std::string RefusalText(const DataImport& import);

}  // namespace roz
