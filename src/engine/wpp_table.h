#pragma once
// The standard CSV files of the UN's World Population Prospects (WPP) as
// rows: which kind of table a header makes, and the rows of the chosen
// locations and variant, by location, sex and year.
//
// The columns read, by name in any order and case (every other column is
// ignored, as the tidy reader ignores extra columns):
//   LocID, Location    the location (a file may hold one or many);
//   Variant            "Medium", "High", ... and "Estimates" for past years
//                      (a file without it is taken whole);
//   Time               the year;
//   AgeGrpStart, AgeGrpSpan (−1 for the open group), or AgeGrp ("0", "1-4",
//                      "100+");
//   population by age and sex: PopMale, PopFemale (thousands);
//   fertility by age: ASFR (births per 1000 women);
//   life tables: Sex ("Male", "Female"; "Total" is left out), mx, dx, Lx.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace roz {

enum class WppKind { None, Population, Fertility, LifeTable };

// The kind of table a header line (its fields) makes: the age and year
// columns and PopMale and PopFemale, ASFR, or Sex, mx, dx and Lx.
WppKind WppKindOfHeader(const std::vector<std::string>& fields);
// The same from the text of a file (its first record).
WppKind WppKindOfText(std::string_view text);
// "population by age and sex", "fertility by age", "life tables"
const char* WppKindName(WppKind kind);

// The locations a table holds, in the order they first appear: their
// Location (their LocID where the name is empty), each once; for a window's
// choice of location.
std::vector<std::string> WppLocationNames(std::string_view text);

// One published age group of one location, sex and year.
struct WppGroup {
    int Start = 0;
    int Span = 0;  // −1 for the open group
    std::size_t Line = 0;
    // Population: persons; fertility: births per woman; life tables: mx
    // with dx and Lx of the same table.
    double Value = 0, Dx = 0, Lx = 0;
};

// By (location pick, sex 0/1, year), groups in the order of the file.
using WppGroups = std::map<std::tuple<int, int, int>, std::vector<WppGroup>>;

struct WppRows {
    WppKind Kind = WppKind::None;
    std::size_t HeaderLine = 1;
    WppGroups Groups;
    // The bad rows: their line and reason, the first kShownProblems of them,
    // and how many more there were.
    std::vector<std::pair<std::size_t, std::string>> Problems;
    std::size_t MoreProblems = 0;
    static constexpr std::size_t kShownProblems = 20;
    void Refuse(std::size_t line, std::string reason);
};

// Reads the rows of the locations asked for: each of `locations` is a name
// or a LocID; with none, the file must hold a single location. Rows of other
// locations, other variants, the sex "Total" and years outside
// firstYear … lastYear are skipped.
WppRows ReadWppRows(std::string_view text, const std::vector<std::string>& locations,
                    std::string_view variant, int firstYear, int lastYear);

}  // namespace roz
