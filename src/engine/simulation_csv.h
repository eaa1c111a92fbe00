#pragma once
// The tidy comma-separated files of a simulation, for R, pandas and
// spreadsheets: "." as decimal separator in every locale, numbers in the
// shortest form that reads back to the same double, LF line ends, fields
// quoted as RFC 4180 asks where they hold a comma, a quote or a line break,
// an undefined value as an empty field.
//
// The quantile file has one row per value of a path (simulation_layout.h):
//   quantity,state,sex,age,year,q025,q10,q50,q90,q975
// and the paths file one row per path and value:
//   path,quantity,state,sex,age,year,value
// where path 0 is the scenario's own projection (without randomness) and the
// random paths count from 1; its last row, "0,paths,,,,,N,,", counts the N
// random paths the file holds, so that a file cut off at a path's end is
// known to be incomplete (readers of R and pandas see one more row of path 0
// with the quantity "paths"). `state` is the state's name or "all" (WholePopulationName), `sex`
// "male", "female" or "all", `age` the lower bound of the age group or empty,
// `year` the time point's year or the first year of the period.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "path_samples.h"
#include "scenario.h"
#include "simulation_layout.h"

namespace roz {

inline constexpr std::string_view kQuantileFileHeader =
    "quantity,state,sex,age,year,q025,q10,q50,q90,q975,age_span,age_label";
inline constexpr std::string_view kPathFileHeader =
    "path,quantity,state,sex,age,year,value,age_span,age_label";
// The quantile file as it was before the age columns; still read.
inline constexpr std::string_view kQuantileFileHeaderWithoutAges =
    "quantity,state,sex,age,year,q025,q10,q50,q90,q975";
// The key fields of the paths file's closing row.
inline constexpr std::string_view kPathFileEndKey = "paths,,,,";

// One field: the text as it is, or quoted with its quotes doubled.
void AppendCsvText(std::string& line, std::string_view text);
// A number in the shortest round-trip form ("-0" written as "0"); NaN as the
// empty field; an infinity as the largest finite double of its sign.
void AppendCsvNumber(std::string& line, double value);
// Splits one line (without its line end) into fields; false when a quoted
// field is not closed or a quote stands inside an unquoted field.
bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields);
// A number field: the empty field is NaN; nothing when it is not a number.
std::optional<double> ParseCsvNumber(std::string_view field);

// The key fields "quantity,state,sex,age,year" of every value of a path.
std::vector<std::string> PathKeyTexts(const PathLayout& layout, const ScenarioHeader& header);

// The age columns "age_span,age_label" of every value of a path: the width
// and label of its age group, both empty for a value of no age group (and
// the open group's width empty).
std::vector<std::string> PathAgeTexts(const PathLayout& layout, const ScenarioHeader& header);

// One row of the quantile file, with its line end; ages is its age columns
// (empty: both empty).
void AppendQuantileRow(std::string& text, std::string_view key, const ValueBand& band,
                       std::string_view ages = {});
// The whole quantile file; ages as PathAgeTexts gives them (where it has
// none, the age columns are empty).
std::string QuantileFileText(std::span<const std::string> keys, std::span<const ValueBand> bands,
                             std::span<const std::string> ages = {});
// The rows of one path, with their line ends.
void AppendPathRows(std::string& text, long long path, std::span<const std::string> keys,
                    std::span<const double> values, std::span<const std::string> ages = {});

// The closing row of a paths file of `paths` random paths, with its line end.
void AppendPathFileEnd(std::string& text, long long paths);

// One row of a paths file: its path number, its key fields in the form that
// PathKeyTexts gives, and its value (NaN when empty).
struct PathFileRow {
    long long Path = 0;
    std::string Key;
    double Value = 0;
    std::string Ages;  // "age_span,age_label" ("," in a file without them)
};
// Reads one row; the reason when it is not a row of a paths file (with the
// age columns, or of a file written without them).
std::optional<std::string> ParsePathFileRow(std::string_view line, PathFileRow& row, bool withAges = true);

}  // namespace roz
