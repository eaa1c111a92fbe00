/*
 * Reads the UN's CSV files into groups keyed by location pick, sex and year. The header row is
 * turned into column positions first, and those positions alone decide the kind of table.
 * ReadWppRows then takes each record through the filters for location, variant, sex and year
 * before it parses age and values, so rows outside the request are dropped without checking their
 * numbers. Bad rows are recorded and reading goes on, except where several locations appear and
 * none was chosen. The header must be read before any row, as every field lookup depends on it.
 */
#include "wpp_table.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "age_group_text.h"
#include "csv_text.h"
#include "data_import_fields.h"
#include "data_numbers.h"

namespace roz {

using namespace data_import_fields;

namespace {

// The order is shared with kNames and kShown, which are indexed by these values; a new column must
// go into the same place in all three, before kColumnCount.
enum Column {
    kLocId,
    kLocation,
    kVariant,
    kTime,
    kStart,
    kSpan,
    kGroup,
    kSex,
    kPopMale,
    kPopFemale,
    kAsfr,
    kMx,
    kDx,
    kLx,
    kColumnCount
};
// Lower case, since header fields are lowered before the comparison. The last entry stands for the
// person-years "Lx", not for the survivors "lx".
constexpr const char* kNames[kColumnCount] = {"locid",      "location", "variant", "time",    "agegrpstart",
                                              "agegrpspan", "agegrp",   "sex",     "popmale", "popfemale",
                                              "asfr",       "mx",       "dx",      "lx"};

constexpr const char* kShown[kColumnCount] = {"LocID",      "Location", "Variant", "Time",    "AgeGrpStart",
                                              "AgeGrpSpan", "AgeGrp",   "Sex",     "PopMale", "PopFemale",
                                              "ASFR",       "mx",       "dx",      "Lx"};

struct Columns {
    // The field index of each column, or −1 where the header lacks it; check Has before using it
    // as an index.
    int At[kColumnCount];
    bool Has(Column c) const { return At[c] >= 0; }
};

// The columns by name. Life tables have "lx" and "Lx", which differ only
// by case: "Lx" is the person-years, "lx" the survivors.
Columns ColumnsOf(const std::vector<std::string>& fields) {
    // The value-initialised zeros would all mean "first field", so each entry is set to −1 before
    // the search.
    Columns columns{};
    for (int& at : columns.At)
        at = -1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i] == "lx")
            continue;  // the survivors
        // Only the exact spelling "Lx" is matched by case. Any other name is lowered, and if a
        // name occurs twice the first column wins.
        const std::string name = fields[i] == "Lx" ? "lx" : Lower(fields[i]);
        for (int c = 0; c < kColumnCount; ++c)
            if (name == kNames[c] && columns.At[c] < 0)
                columns.At[c] = int(i);
    }
    return columns;
}

WppKind KindOf(const Columns& c) {
    // Every kind needs a year and some form of age. The tests after this one run in order, so a
    // header with both population columns and ASFR counts as population.
    if (!c.Has(kTime) || !(c.Has(kStart) || c.Has(kGroup)))
        return WppKind::None;
    if (c.Has(kPopMale) && c.Has(kPopFemale))
        return WppKind::Population;
    if (c.Has(kAsfr))
        return WppKind::Fertility;
    if (c.Has(kSex) && c.Has(kMx) && c.Has(kDx) && c.Has(kLx))
        return WppKind::LifeTable;
    return WppKind::None;
}

std::optional<double> Number(std::string_view text) {
    double value = 0;
    if (!ParseDataNumber(text, false, value))
        return std::nullopt;
    return value;
}

std::optional<int> Whole(std::string_view text) {
    const auto value = Number(text);
    // The size limit comes before the conversion to int, which is undefined for values out of
    // range. Infinity fails the limit, and NaN fails the comparison with its own floor.
    if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e6)
        return std::nullopt;
    return int(*value);
}

}  // namespace

void WppRows::Refuse(std::size_t line, std::string reason) {
    // Storage stays bounded for a file full of bad rows: with 25 problems, 20 are kept with their
    // text and MoreProblems is 5.
    if (Problems.size() < kShownProblems)
        Problems.emplace_back(line, std::move(reason));
    else
        ++MoreProblems;
}

WppKind WppKindOfHeader(const std::vector<std::string>& fields) {
    return KindOf(ColumnsOf(fields));
}

WppKind WppKindOfText(std::string_view text) {
    CsvReader reader(text);
    std::vector<std::string> fields;
    return reader.Next(fields) ? WppKindOfHeader(fields) : WppKind::None;
}

std::vector<std::string> WppLocationNames(std::string_view text) {
    CsvReader reader(text);
    std::vector<std::string> fields, names;
    if (!reader.Next(fields))
        return names;
    const Columns c = ColumnsOf(fields);
    const std::size_t headerFields = fields.size();
    std::string last;
    while (reader.Next(fields)) {
        // Short or long records are passed over silently here, which also keeps the column indexes
        // within the fields; ReadWppRows is the one that reports them.
        if (fields.size() != headerFields)
            continue;
        std::string name = c.Has(kLocation) ? fields[std::size_t(c.At[kLocation])] : std::string();
        if (name.empty() && c.Has(kLocId))
            name = fields[std::size_t(c.At[kLocId])];
        // The rows of a location come together: compare with the last one first.
        if (name.empty() || name == last)
            continue;
        last = name;
        // The comparison with the last name spares this linear search for most rows of a grouped
        // file; the search itself catches a location that comes back later.
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

const char* WppKindName(WppKind kind) {
    switch (kind) {
        case WppKind::Population:
            return "population by age and sex";
        case WppKind::Fertility:
            return "fertility by age";
        case WppKind::LifeTable:
            return "life tables";
        case WppKind::None:
            break;
    }
    return "";
}

WppRows ReadWppRows(std::string_view text, const std::vector<std::string>& locations,
                    std::string_view variant, int firstYear, int lastYear) {
    WppRows rows;
    CsvReader reader(text);
    std::vector<std::string> fields;
    if (!reader.Next(fields)) {
        rows.Refuse(1, "the file holds no header row");
        return rows;
    }
    rows.HeaderLine = reader.Line();
    const Columns c = ColumnsOf(fields);
    rows.Kind = KindOf(c);
    const std::size_t headerFields = fields.size();
    const std::string wanted = Lower(variant);
    // With no location asked for, the file's single one; the first other
    // one seen refuses the file.
    std::string only;
    bool onlySeen = false;
    // A missing column reads as empty text. The view points into fields, so it is valid only until
    // the next record is read.
    const auto field = [&](Column column) {
        return c.Has(column) ? std::string_view(fields[std::size_t(c.At[column])]) : std::string_view();
    };
    while (reader.Next(fields)) {
        const std::size_t line = reader.Line();
        // Checked before any field is used, since the column positions come from the header and
        // could lie beyond the end of a shorter record.
        if (fields.size() != headerFields) {
            rows.Refuse(line, std::to_string(fields.size()) + " fields where the header has " +
                                  std::to_string(headerFields));
            continue;
        }
        // The location: by name or LocID.
        int pick = 0;
        const std::string_view name = field(kLocation), id = field(kLocId);
        if (locations.empty()) {
            // Number and name are compared together, so two places that share a name but differ in
            // LocID still count as two. The line break keeps the two parts apart.
            const std::string key = std::string(id) + "\n" + std::string(name);
            if (!onlySeen) {
                only = key;
                onlySeen = true;
            } else if (key != only) {
                rows.Refuse(line, "the file holds several locations (here " +
                                      Quoted(name.empty() ? id : name) +
                                      "): choose one with --location NAME or LocID");
                // Reading stops at once, because every further row of the other location would
                // repeat the same problem.
                return rows;
            }
        } else {
            pick = -1;
            // The first match wins, and its index becomes the pick in the group's key. Names match
            // in any case, a LocID only exactly.
            for (std::size_t i = 0; i < locations.size() && pick < 0; ++i)
                if (Lower(locations[i]) == Lower(name) || (!id.empty() && locations[i] == id))
                    pick = int(i);
            if (pick < 0)
                continue;
        }
        if (c.Has(kVariant)) {
            const std::string v = Lower(field(kVariant));
            // Estimates pass whichever variant is asked for, so that past years are found too. If
            // a year has both, the second row for the same age group is refused below as given
            // again.
            if (v != wanted && v != "estimates")
                continue;
        }
        int x = 0;
        if (rows.Kind == WppKind::LifeTable) {
            const std::string sex = Lower(field(kSex));
            if (sex == "total" || sex == "both sexes" || sex == "both")
                continue;
            if (sex != "male" && sex != "female") {
                rows.Refuse(line, "unknown sex " + Quoted(field(kSex)) + " (Male, Female or Total)");
                continue;
            }
            x = sex == "male" ? 0 : 1;
        }
        const auto year = Whole(field(kTime));
        if (!year) {
            rows.Refuse(line, "the year " + Quoted(field(kTime)) + " is not a whole number");
            continue;
        }
        // Skipped before age and values are parsed, so a fault in a year that is not needed does
        // not refuse the import.
        if (*year < firstYear || *year > lastYear)
            continue;
        // The age group: its start and span, or its label.
        std::optional<AgeGroupText> group;
        if (c.Has(kStart)) {
            const auto start = Whole(field(kStart));
            const auto span = c.Has(kSpan) ? Whole(field(kSpan)) : std::optional<int>();
            // A span of 0 or below −1 is refused rather than replaced by the label; the label
            // serves only where the span column itself is missing.
            if (start && span && *start >= 0 && (*span > 0 || *span == -1))
                group = AgeGroupText{*start, *span};
            else if (start && !c.Has(kSpan) && c.Has(kGroup))
                group = ParseAgeGroupLabel(field(kGroup));
        } else {
            group = ParseAgeGroupLabel(field(kGroup));
        }
        if (!group) {
            rows.Refuse(line,
                        "the age group " + Quoted(c.Has(kStart) ? field(kStart) : field(kGroup)) +
                            " is not an age (AgeGrpStart with AgeGrpSpan, or AgeGrp as \"0-4\", \"100+\")");
            continue;
        }
        WppGroup g{group->Start, group->Span, line, 0, 0, 0};
        // The values, in the program's units.
        const auto value = [&](Column column, double scale, double& out) {
            // An empty field has to fail here as well, so that a missing value is reported and not
            // taken for 0.
            const auto v = Number(field(column));
            if (!v || *v < 0) {
                rows.Refuse(line, std::string("the ") + kShown[column] + " " + Quoted(field(column)) +
                                      " is not a number from 0");
                return false;
            }
            out = *v * scale;
            return true;
        };
        std::vector<std::pair<int, double>> bySex;
        // One population row yields two entries, one per sex. The scales turn thousands into
        // persons (12.5 becomes 12500) and births per 1000 women into births per woman (85 becomes
        // 0.085).
        if (rows.Kind == WppKind::Population) {
            double male = 0, female = 0;
            if (!value(kPopMale, 1000, male) || !value(kPopFemale, 1000, female))
                continue;
            bySex = {{0, male}, {1, female}};
        } else if (rows.Kind == WppKind::Fertility) {
            double asfr = 0;
            if (!value(kAsfr, 0.001, asfr))
                continue;
            bySex = {{1, asfr}};
        } else {
            if (!value(kMx, 1, g.Value) || !value(kDx, 1, g.Dx) || !value(kLx, 1, g.Lx))
                continue;
            bySex = {{x, g.Value}};
        }
        for (const auto& [sex, v] : bySex) {
            // The same group object serves both sexes, with only Value replaced; start, span and
            // line are common to them.
            g.Value = v;
            std::vector<WppGroup>& list = rows.Groups[{pick, sex, *year}];
            bool again = false;
            // Only starts are compared, so 0–4 beside 0 in the same year is refused as a repeat,
            // while 0–4 beside 1–4 gets through to Combine, which finds the overlap.
            for (const WppGroup& other : list)
                if (other.Start == g.Start) {
                    rows.Refuse(line, "the age group " + Quoted(AgeGroupLabel(g.Start, g.Span)) + " of " +
                                          std::to_string(*year) + " is given again (first in line " +
                                          std::to_string(other.Line) + ")");
                    again = true;
                    break;
                }
            if (!again)
                list.push_back(g);
        }
    }
    // The loop ends in the same way at the end of the text and at a reading error, so the error
    // has to be asked for separately or a cut-off table would look complete.
    if (!reader.Error().empty())
        rows.Refuse(reader.Line(), reader.Error());
    return rows;
}

}  // namespace roz
