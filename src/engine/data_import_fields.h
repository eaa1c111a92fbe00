#pragma once
// What the imports of tables share: the fields of a row as they are read
// (the keywords of parameters and sexes, whole numbers, blanks and quotes)
// and the arrays an import starts from and drops when it is refused.

#include <optional>
#include <string>
#include <string_view>

#include "data_import.h"
#include "data_tables.h"
#include "scenario.h"

namespace roz::data_import_fields {

std::string Lower(std::string_view text);
// A field in a message: in quotes, cut to its first 40 characters and "…".
std::string Quoted(std::string_view text);
// A whole number (also written "1990.0" or "1.99e3", as a float column
// of pandas is) within the range of int.
std::optional<long long> WholeNumber(std::string_view text);
// A value text that names NaN or infinity, refused with its own words.
bool NamesNonFinite(std::string_view text);
// Blanks around a field are not part of it, neither around a state's name.
std::string_view Trimmed(std::string_view text);
std::optional<DataParameter> ParameterOf(std::string_view text);
// 0 male, 1 female, −1 empty, −2 unknown.
int SexOf(std::string_view text);

// The arrays of an import start as copies of the base scenario's, each at
// its full size (a short array's missing cells 0).
void CopyBaseArrays(const Scenario& base, DataImport& result);
// A refused import hands back no arrays, so that none can be applied.
void DropArrays(DataImport& result);

}  // namespace roz::data_import_fields
