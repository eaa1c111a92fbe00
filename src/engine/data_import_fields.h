#pragma once
// The fields of a row of a tidy inputs table as the import reads them: the
// keywords of parameters and sexes, whole numbers, blanks and quotes.

#include <optional>
#include <string>
#include <string_view>

#include "data_tables.h"

namespace roz::data_import_fields {

std::string Lower(std::string_view text);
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

}  // namespace roz::data_import_fields
