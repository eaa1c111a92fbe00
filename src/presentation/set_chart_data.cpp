/*
 * Turns indicator tables and simulated quantiles into the lines, bands, title and unit of the set
 * chart. Lines and bands are built on separate paths but follow the same rules for states and sex
 * and the same placing of period values at half a period, so that they lie over each other; a
 * change to one path has to be made in the other. SetBandsMismatch then compares the finished
 * bands with the first line. Gaps are treated differently: a missing value only breaks a line,
 * while a missing quantile discards the whole set of bands.
 */
#include "set_chart_data.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "number_text.h"
#include "scenario.h"
#include "simulation_layout.h"

namespace roz {

namespace {

// These are counts of people or events, which may be summed over states. Ratios, rates and medians
// may not, so for several states those fall back to the whole population's own row.
bool Adds(Indicator kind) {
    return kind == Indicator::Population || kind == Indicator::Births || kind == Indicator::Deaths;
}

// Life expectancy turns every choice but males into females, so the default All still finds a row;
// the other kinds ignore the sex chosen.
IndicatorSex SexOf(const SetChoice& choice) {
    if (choice.Kind == Indicator::LifeExpectancy)
        return choice.Sex == IndicatorSex::Male ? IndicatorSex::Male : IndicatorSex::Female;
    return IndicatorSex::All;
}

std::string Unit(Indicator kind, int yearStep) {
    // With a step of 5 births read "Births per period of 5 years", since the values are totals of
    // the period and not yearly averages.
    const std::string per =
        yearStep == 1 ? " a year" : " per period of " + std::to_string(yearStep) + " years";
    switch (kind) {
        case Indicator::Population:
            return "Persons";
        case Indicator::Births:
            return "Births" + per;
        case Indicator::Deaths:
            return "Deaths" + per;
        case Indicator::TotalFertility:
            return "Children per woman";
        case Indicator::LifeExpectancy:
        case Indicator::MedianAge:
            return "Years";
        case Indicator::OldDependency:
            return "Aged 65 and over per 100 aged 15\u201364";
        case Indicator::CrudeBirthRate:
        case Indicator::CrudeDeathRate:
        case Indicator::GrowthRate:
        case Indicator::NetMigration:
        case Indicator::NetTransfers:
        case Indicator::StartRounding:
        case Indicator::YoungDependency:
            break;
    }
    return {};
}

// The states' names that the choice shows, as one text for the title.
std::string StatesText(const SetChoice& choice) {
    // The same condition as in SetStatesOf; if the two drift apart, the title names states that
    // the lines do not show.
    if (choice.States.empty() || (!Adds(choice.Kind) && choice.States.size() > 1))
        return "all states";
    std::string text;
    // Three names give "A, B and C", two give "A and B".
    for (std::size_t i = 0; i < choice.States.size(); ++i)
        text += (i == 0 ? "" : i + 1 == choice.States.size() ? " and " : ", ") + choice.States[i];
    return text;
}

// `complete` is only ever cleared, so one flag can be passed through a whole series of calls and
// checked once at the end. A missing quantile leaves 0 in its field, and callers must then drop
// the bands.
SetBand BandAt(double year, const ValueBand& band, bool& complete) {
    SetBand b;
    b.Year = year;
    // The order has to match that of band.Quantiles, from the lowest to the highest.
    double* into[] = {&b.Q025, &b.Q10, &b.Q50, &b.Q90, &b.Q975};
    for (int q = 0; q < kBandCount; ++q) {
        if (!band.Quantiles[q])
            complete = false;
        else
            *into[q] = *band.Quantiles[q];
    }
    return b;
}

}  // namespace

std::string SetReferenceLabel(const std::string& label, const std::string& openLabel) {
    // A label equal to the open scenario's is kept whole, as nothing would be left to show.
    if (openLabel.empty() || label.size() <= openLabel.size() || !label.starts_with(openLabel))
        return label;
    std::string_view rest = std::string_view(label).substr(openLabel.size());
    // Removes the separators after the common beginning: "Base: high fertility" beside "Base"
    // becomes "high fertility". Where only separators follow, the full label is returned.
    while (!rest.empty() && std::string_view(" -:;,").find(rest.front()) != std::string_view::npos)
        rest.remove_prefix(1);
    return rest.empty() ? label : std::string(rest);
}

std::optional<Indicator> SetIndicatorByKey(std::string_view key) {
    for (const Indicator kind : kSetIndicators)
        if (IndicatorKey(kind) == key)
            return kind;
    return std::nullopt;
}

// SetBandsMismatch recognises a population chart by this text at the start of the title, so
// ProjectionSetData must keep putting it first. Kinds the chart does not offer fall back to their
// key.
std::string SetIndicatorTitle(Indicator indicator) {
    switch (indicator) {
        case Indicator::Population:
            return "Population";
        case Indicator::Births:
            return "Births";
        case Indicator::Deaths:
            return "Deaths";
        case Indicator::TotalFertility:
            return "Total fertility rate";
        case Indicator::LifeExpectancy:
            return "Life expectancy at birth";
        case Indicator::MedianAge:
            return "Median age";
        case Indicator::OldDependency:
            return "Old-age dependency ratio";
        case Indicator::CrudeBirthRate:
        case Indicator::CrudeDeathRate:
        case Indicator::GrowthRate:
        case Indicator::NetMigration:
        case Indicator::NetTransfers:
        case Indicator::StartRounding:
        case Indicator::YoungDependency:
            break;
    }
    return std::string(IndicatorKey(indicator));
}

std::vector<int> SetStatesOf(const Scenario& scenario, const SetChoice& choice) {
    if (choice.States.empty() || (!Adds(choice.Kind) && choice.States.size() > 1))
        return {kWholePopulation};
    std::vector<int> states;
    const std::vector<std::string>& names = scenario.Header.StateNames;
    for (const std::string& name : choice.States) {
        int found = -1;
        for (std::size_t s = 0; s < names.size() && found < 0; ++s)
            if (names[s] == name)
                found = int(s);
        // One unknown name gives up the whole choice, because a sum over the remaining states
        // would look like a comparable line without being one.
        if (found < 0)
            return {};
        states.push_back(found);
    }
    return states;
}

SetChartData ProjectionSetData(std::span<const SetMember> members, const SetChoice& choice) {
    SetChartData data;
    const IndicatorSex sex = SexOf(choice);
    data.Title = SetIndicatorTitle(choice.Kind);
    if (choice.Kind == Indicator::LifeExpectancy)
        data.Title += sex == IndicatorSex::Male ? ", males" : ", females";
    data.Title += ", " + StatesText(choice);
    const bool period = IsPeriodIndicator(choice.Kind);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const SetMember& member = members[i];
        // Skipped members keep their place in the count, so the colours and dashes of the later
        // ones do not shift: without member 1, member 2 is still blue.
        if (!member.Data || !member.Table)
            continue;
        const IndicatorTable& table = *member.Table;
        // Unit and base year come from the first member alone; if it has no data or table, both
        // stay unset.
        if (i == 0) {
            data.Unit = Unit(choice.Kind, table.YearStep);
            data.BaseYear = table.StartYear;
        }
        const std::vector<int> states = SetStatesOf(*member.Data, choice);
        if (states.empty())
            continue;
        SetSeries series;
        series.Label = i == 0 ? member.Label : SetReferenceLabel(member.Label, members[0].Label);
        series.Color = SetSeriesColor(int(i));
        series.Dash = SetSeriesDash(int(i));
        // Ten periods have eleven time points, the start and the end of each period.
        const int count = period ? table.PeriodCount : table.PeriodCount + 1;
        for (int t = 0; t < count; ++t) {
            // Starts at 0 and is cleared when any state lacks its row or value, so that the year
            // becomes a gap in the line and not a sum that is too low.
            std::optional<double> sum = 0.0;
            for (const int s : states) {
                const IndicatorRow* row = table.Find(choice.Kind, s, sex);
                if (!row || std::size_t(t) >= row->Values.size() || !row->Values[std::size_t(t)]) {
                    sum.reset();
                    break;
                }
                *sum += *row->Values[std::size_t(t)];
            }
            // A period that starts in 2020 and lasts 5 years stands at 2022.5.
            series.Years.push_back(table.Year(t) + (period ? table.YearStep / 2.0 : 0.0));
            series.Values.push_back(sum);
        }
        data.Series.push_back(std::move(series));
    }
    return data;
}

std::vector<SetBand> SetBandsFromQuantiles(std::span<const QuantileRow> rows, const SetChoice& choice,
                                           int yearStep) {
    std::string quantity;
    switch (choice.Kind) {
        case Indicator::Population:
            quantity = "population";
            break;
        case Indicator::TotalFertility:
            quantity = "tfr";
            break;
        case Indicator::LifeExpectancy:
            quantity = "e0";
            break;
        case Indicator::MedianAge:
            quantity = "median_age";
            break;
        case Indicator::OldDependency:
            quantity = "old_dependency";
            break;
        case Indicator::Births:
        case Indicator::CrudeBirthRate:
        case Indicator::CrudeDeathRate:
        case Indicator::Deaths:
        case Indicator::GrowthRate:
        case Indicator::NetMigration:
        case Indicator::NetTransfers:
        case Indicator::StartRounding:
        case Indicator::YoungDependency:
            return {};
    }
    // Stays "all" also for several states of a kind that does not add up, which matches the whole
    // population's line drawn in that case.
    std::string state = "all";
    if (choice.States.size() == 1)
        state = choice.States[0];
    else if (choice.States.size() > 1 && Adds(choice.Kind))
        return {};
    const std::string sex(IndicatorSexKey(SexOf(choice)));
    // Has to agree with what ProjectionSetData takes for a period indicator; otherwise bands and
    // line differ by half a period and SetBandsMismatch rejects them.
    const bool period = choice.Kind == Indicator::TotalFertility || choice.Kind == Indicator::LifeExpectancy;
    std::vector<SetBand> bands;
    bool complete = true;
    // The rows are taken in the order given, without sorting, and the chart draws the band's
    // outline in that order. Rows by age are passed over.
    for (const QuantileRow& row : rows)
        if (row.Quantity == quantity && row.State == state && row.Sex == sex && row.Age.empty())
            bands.push_back(BandAt(row.Year + (period ? yearStep / 2.0 : 0.0), row.Band, complete));
    if (!complete)
        return {};
    return bands;
}

std::optional<std::string> SetBandsMismatch(std::span<const SetBand> bands, const SetChartData& data) {
    // Without bands or without a line there is nothing to compare, which counts as no mismatch.
    if (bands.empty() || data.Series.empty())
        return std::nullopt;
    const SetSeries& open = data.Series.front();
    // The count is compared first, so the loop stays within both vectors. Exact equality of the
    // years is fine here: both sides are a year plus, at most, half a period, and halves are exact
    // in a double.
    bool sameYears = bands.size() == open.Years.size();
    for (std::size_t i = 0; sameYears && i < bands.size(); ++i)
        sameYears = bands[i].Year == open.Years[i];
    if (!sameYears)
        return "the bands have other years than the scenario (" +
               FormatInteger(std::llround(bands.front().Year)) + " \u2026 " +
               FormatInteger(std::llround(bands.back().Year)) + ", " + std::to_string(bands.size()) +
               " values)";
    // Only a population line that starts at the base year with a defined value can be tested this
    // way. The years have matched by now, so the first band belongs to the same year.
    if (data.BaseYear && open.Years.front() == *data.BaseYear && open.Values.front() &&
        data.Title.starts_with(SetIndicatorTitle(Indicator::Population))) {
        const double own = *open.Values.front(), theirs = bands.front().Q50;
        // Allows a millionth of the value for rounding, 8 persons in 8 million, and never less
        // than 1e-6, so that a population of 0 can still match.
        if (std::fabs(theirs - own) > 1e-6 * std::max(1.0, std::fabs(own)))
            return "the bands start from another population than the scenario (" +
                   FormatNumber(theirs, "###,###,###,##0") + " against " +
                   FormatNumber(own, "###,###,###,##0") + " in " +
                   FormatInteger(std::llround(*data.BaseYear)) + ")";
    }
    return std::nullopt;
}

// The position in `bands` is the number of the time point, so no entry may be left out; period
// values get the start of their period here, and the caller moves them.
std::vector<SetBand> SetBandsOfTimePoints(std::span<const ValueBand> bands, const IndicatorTable& table) {
    std::vector<SetBand> out;
    bool complete = true;
    for (std::size_t t = 0; t < bands.size(); ++t)
        out.push_back(BandAt(table.Year(int(t)), bands[t], complete));
    if (!complete)
        return {};
    return out;
}

}  // namespace roz
