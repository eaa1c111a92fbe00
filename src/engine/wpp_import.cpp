/*
 * Turns a UN table into scenario arrays in two stages: ReadWppRows collects the published groups
 * by pick, sex and year, and Combine then fits them to each scenario age group. ImportWppTable
 * averages the yearly results over a period, checks them and writes them over arrays first filled
 * from the base scenario. Refusals gather as reasons along the way, and if any remain at the end
 * the arrays are dropped. A pick's position in the request is the key that links both stages, so
 * picks, states and locations must keep the same order.
 */
#include "wpp_import.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "age_group_text.h"
#include "data_import_fields.h"
#include "input_file.h"
#include "number_text.h"
#include "schedule_values.h"

namespace roz {

using namespace data_import_fields;

namespace {

// Larger than any real age, so the open group takes part in the same end comparisons as closed
// ones. It must not be used in arithmetic such as hi - lo, which is why the open case is tested
// first wherever a width is needed.
constexpr int kOpenEnd = std::numeric_limits<int>::max();

// One scenario cell's value from the published groups of one year, or the
// reason (and line) it cannot be made.
struct Combined {
    // Empty means refused, with Line and Reason saying why; 0 is a valid value, so test for
    // presence and not for truth of the number.
    std::optional<double> Value;
    std::size_t Line = 0;
    std::string Reason;
};

Combined Refusal(std::size_t line, std::string reason) {
    return {std::nullopt, line, std::move(reason)};
}

// The scenario group [lo, hi) (hi = kOpenEnd for the open group) from the
// published groups of one location, sex and year, sorted by their start.
Combined Combine(const std::vector<WppGroup>& groups, WppKind kind, int lo, int hi, std::size_t headerLine) {
    // Walks the sorted groups with next as the first age not yet covered. For 0–4 from the
    // published 0 and 1–4, next goes 0, 1, 5, and reaching hi proves the group is filled without
    // gaps.
    const std::string label = Quoted(AgeGroupLabel(lo, hi == kOpenEnd ? -1 : hi - lo));
    double sum = 0, years = 0, dx = 0, Lx = 0;
    int next = lo, count = 0;
    const WppGroup* only = nullptr;
    std::size_t line = headerLine;
    for (const WppGroup& g : groups) {
        const int end = g.Span < 0 ? kOpenEnd : g.Start + g.Span;
        if (end <= lo)
            continue;
        // Stopping here relies on the caller having sorted the groups by Start.
        if (g.Start >= hi)
            break;
        if (g.Start < lo || end > hi)
            return Refusal(g.Line, "the scenario's age group " + label + " would split the published group " +
                                       Quoted(AgeGroupLabel(g.Start, g.Span)));
        // Fertility may begin later than lo, as ages before the first published one count as 0. A
        // gap after the first group is refused for every kind.
        if (g.Start != next && !(kind == WppKind::Fertility && count == 0))
            return Refusal(g.Line, "the ages " + Quoted(AgeGroupLabel(next, g.Start - next)) +
                                       " of the scenario's age group " + label + " are not in the table");
        next = end;
        ++count;
        only = &g;
        line = count == 1 ? g.Line : line;
        const double span = g.Span < 0 ? 1.0 : double(g.Span);
        // A fertility rate is weighted by the ages it covers, so that groups of different widths
        // average correctly. An open published group has no width and counts as one year.
        sum += kind == WppKind::Fertility ? g.Value * span : g.Value;
        years += span;
        dx += g.Dx;
        Lx += g.Lx;
    }
    if (kind == WppKind::Fertility) {
        // Ages the table does not give have no births.
        if (count == 0)
            return {0.0, line, {}};
        if (count == 1 && only->Start == lo && (hi == kOpenEnd ? only->Span < 0 : only->Span == hi - lo))
            return {only->Value, line, {}};
        // A closed group divides by its full width, so ages not in the table pull the mean down: a
        // scenario group 10–19 with only 15–19 at 0.04 gives 0.04 · 5 / 10 = 0.02. The open group
        // has no width and divides by the years the table gives.
        return {sum / (hi == kOpenEnd ? years : double(hi - lo)), line, {}};
    }
    // For the scenario's open group hi is kOpenEnd, which next reaches only through a published
    // open group. A table that stops at 99 is therefore refused even if every age up to there is
    // present.
    if (count == 0 || next < hi)
        return Refusal(count == 0 ? headerLine : only->Line,
                       "the ages from " + std::to_string(next) + " of the scenario's age group " + label +
                           (hi == kOpenEnd ? " (to the open end)" : "") + " are not in the table");
    if (kind == WppKind::Population)
        return {sum, line, {}};
    const bool oneToOne =
        count == 1 && only->Start == lo && (hi == kOpenEnd ? only->Span < 0 : only->Span == hi - lo);
    // The published rate is taken as it stands, since dx / Lx would bring in the rounding of both
    // columns.
    if (oneToOne)
        return {only->Value, line, {}};
    if (!(Lx > 0))
        return Refusal(line,
                       "the published groups of the scenario's age group " + label + " have no person-years");
    return {dx / Lx, line, {}};
}

// The state a pick names: its name, or its number 1 … S; −1 when none.
int StateOf(const Scenario& base, const std::string& text) {
    // Names go first, so a state whose name is itself a number is found by that name before the
    // text is read as a position.
    for (int s = 0; s < base.Header.StateCount; ++s)
        if (StateName(base.Header, s) == text)
            return s;
    int number = 0;
    for (const char c : text) {
        // The bound is tested before the multiplication, so number stays at or below 1000009 and
        // cannot overflow, however many digits the text has.
        if (c < '0' || c > '9' || number > 100000)
            return -1;
        number = number * 10 + (c - '0');
    }
    return !text.empty() && number >= 1 && number <= base.Header.StateCount ? number - 1 : -1;
}

const char* SexWord(int x) {
    return x == 0 ? "males" : "females";
}

}  // namespace

bool IsWppTable(std::string_view text) {
    return WppKindOfText(text) != WppKind::None;
}

bool IsWppFile(const std::string& path) {
    InputFile input(path);
    // Standard input is turned down before reading, as bytes taken from it here could be lost to a
    // later reader.
    if (!input.IsOpen() || input.IsStandardInput())
        return false;
    std::string start(4096, '\0');
    const long long got = input.Read(start.data(), start.size());
    if (got <= 0)
        return false;
    start.resize(std::size_t(got));
    const std::size_t end = start.find('\n');
    // If no line break falls within the first 4096 bytes, the whole chunk is judged as the header.
    return IsWppTable(std::string_view(start).substr(0, end == std::string::npos ? start.size() : end + 1));
}

DataImport ImportWppTable(const Scenario& base, std::string_view text, std::string_view fileName,
                          const WppRequest& request) {
    DataImport result;
    const Dimensions d = base.Dims();
    const auto refuse = [&](std::size_t line, const std::string& reason) {
        if (result.Reasons.size() < kShownImportReasons)
            result.Reasons.push_back(std::string(fileName) + ":" + std::to_string(line) + ": " + reason);
        else
            ++result.MoreReasons;
    };
    CopyBaseArrays(base, result);

    const WppKind kind = WppKindOfText(text);
    std::vector<WppLocationPick> picks = request.Picks;
    // Without picks, one is made with an empty location and state number 1, so the code below has
    // at least one pick to handle.
    if (picks.empty())
        picks.push_back({"", "1"});
    std::vector<std::string> locations;
    std::vector<int> states;
    for (const WppLocationPick& pick : picks) {
        if (!pick.Location.empty())
            locations.push_back(pick.Location);
        const int s = StateOf(base, pick.State);
        if (s < 0)
            refuse(1, "unknown state " + Quoted(pick.State) + " (the states are named or numbered 1 to " +
                          std::to_string(d.S) + ")");
        else if (std::find(states.begin(), states.end(), s) != states.end())
            refuse(1, "two locations fill the state " + Quoted(StateName(base.Header, s)));
        // An unknown state is pushed as −1 to keep states parallel to picks. It is never used as
        // an index, because its refusal ends the import before the arrays are filled.
        states.push_back(s);
    }
    // Either no pick names a location or all do; otherwise the reader's location index would no
    // longer match the pick's index.
    if (!locations.empty() && locations.size() != picks.size())
        refuse(1, "name the location of every state");
    if (kind == WppKind::None)
        refuse(1, "not one of the UN's tables (population by age and sex, fertility by age or life tables)");
    const int n = d.n, start = base.Header.StartYear;
    if (!result.Ok() || n <= 0 || d.A <= 0 || d.P <= 0) {
        if (result.Ok())
            refuse(1, "the scenario has no periods or age groups to fill");
        DropArrays(result);
        return result;
    }
    const bool population = kind == WppKind::Population;
    // The last year any period needs: from 2025 with two periods of five years it is 2034. The
    // population needs the starting year alone.
    const int lastYear = population ? start : start + d.P * n - 1;
    WppRows rows = ReadWppRows(text, locations, request.Variant, start, lastYear);
    for (const auto& [line, reason] : rows.Problems)
        refuse(line, reason);
    result.MoreReasons += rows.MoreProblems;

    // Combine needs ascending starts. The reader has already refused repeated starts within a
    // list, so the order is unambiguous.
    for (auto& [key, groups] : rows.Groups)
        std::sort(groups.begin(), groups.end(),
                  [](const WppGroup& a, const WppGroup& b) { return a.Start < b.Start; });
    const int periods = population ? 1 : d.P;
    const int yearsPerCell = population ? 1 : n;
    std::vector<double> sums(std::size_t(d.A));
    for (std::size_t i = 0; i < picks.size() && result.Ok(); ++i) {
        const int s = states[i];
        const std::string where =
            picks[i].Location.empty() ? std::string() : " of " + Quoted(picks[i].Location);
        // The reader files fertility under sex 1 only, so looking for males would report missing
        // rows.
        for (int x = kind == WppKind::Fertility ? 1 : 0; x < 2; ++x)
            for (int p = 0; p < periods; ++p) {
                std::fill(sums.begin(), sums.end(), 0.0);
                std::vector<std::size_t> lines(std::size_t(d.A), rows.HeaderLine);
                bool complete = true;
                for (int k = 0; k < yearsPerCell && complete; ++k) {
                    const int year = start + p * n + k;
                    const auto found = rows.Groups.find({int(i), x, year});
                    if (found == rows.Groups.end()) {
                        refuse(rows.HeaderLine,
                               "the table has no rows" + where + " for " + SexWord(x) + " in " +
                                   std::to_string(year) +
                                   (population
                                        ? std::string(", the starting year")
                                        : ", which the period " + std::to_string(start + p * n) + "\u2013" +
                                              std::to_string(start + p * n + n - 1) + " needs"));
                        complete = false;
                        break;
                    }
                    for (int a = 0; a < d.A; ++a) {
                        // Scenario group a covers the ages from a · n up to (a + 1) · n; with n =
                        // 5, a = 3 is 15–19. The last one has no upper end.
                        const int hi = a + 1 < d.A ? (a + 1) * n : kOpenEnd;
                        const Combined c = Combine(found->second, kind, a * n, hi, rows.HeaderLine);
                        if (!c.Value) {
                            refuse(c.Line, c.Reason);
                            complete = false;
                            break;
                        }
                        sums[std::size_t(a)] += *c.Value;
                        // Later refusals about the period's mean point to the row of its first
                        // year, as the mean has no single row of its own.
                        if (k == 0)
                            lines[std::size_t(a)] = c.Line;
                    }
                }
                if (!complete)
                    continue;
                for (int a = 0; a < d.A; ++a) {
                    // For rates this is the plain mean of the n annual values; for the population
                    // yearsPerCell is 1 and the value passes unchanged.
                    const double value = sums[std::size_t(a)] / yearsPerCell;
                    const std::size_t line = lines[std::size_t(a)];
                    if (!std::isfinite(value)) {
                        refuse(line, "the values of " + Quoted(AgeLabel(base.Header, a)) +
                                         " are too large for a number");
                        continue;
                    }
                    if (kind == WppKind::Population) {
                        result.StartingPopulation[PopulationPosition(d, 0, s, x, a)] = value;
                        ++result.Counts[std::size_t(DataParameter::Population)];
                        continue;
                    }
                    const ParameterKind schedule =
                        kind == WppKind::Fertility ? ParameterKind::Fertility : ParameterKind::Mortality;
                    // The limit applies to the period's mean, not to each year: with n = 5 a mean
                    // mortality rate of 0.4 or more is refused, though a single year may exceed
                    // it.
                    const ValueCheck check = CheckScheduleValue(schedule, n, value);
                    if (check == ValueCheck::MortalityTooLarge) {
                        refuse(line, "the mortality rate " + FormatNumber(value, "0.0######") + " of " +
                                         Quoted(AgeLabel(base.Header, a)) + " is not below 2/n");
                        continue;
                    }
                    if (kind == WppKind::Fertility) {
                        result.FertilityRates[FertilityPosition(d, s, p, a)] = value;
                        ++result.Counts[std::size_t(DataParameter::Fertility)];
                    } else {
                        result.MortalityRates[MortalityPosition(d, s, p, x, a)] = value;
                        ++result.Counts[std::size_t(DataParameter::Mortality)];
                    }
                }
            }
    }
    // Cells written before a later refusal are discarded here, so a partly filled scenario never
    // leaves this function.
    if (!result.Ok())
        DropArrays(result);
    return result;
}

std::string WppImportedText(const DataImport& import) {
    return ImportedValuesText(import) + "; migration keeps its values (the UN's tables give none by age)";
}

}  // namespace roz
