#pragma once
// The reading of an inputs table's rows into the arrays of a DataImport:
// the header's columns, then every row checked and put into its cell. Used
// by data_import.cpp, which decides the text's encoding and the source.

#include <string_view>

#include "csv_text.h"
#include "data_import.h"

namespace roz {

enum class TableReading {
    Finished,  // every row read: result holds the arrays or the reasons
    NotUtf8,   // the text turned out not to be UTF-8: read it again
    Cancelled,
};

// Reads the table from reader into result (whose arrays are copies of
// base's). decoded, when given, is the text reader reads from: the reading
// stops as soon as it is no valid UTF-8.
TableReading ReadInputsTable(const Scenario& base, CsvReader& reader, const DecodedText* decoded,
                             std::string_view fileName, const ImportControl& control, DataImport& result);

}  // namespace roz
