/*
 * Computes the rows of demographic indicators for each state and for the whole population, by sex
 * where the indicator allows it. ComputeIndicatorTable walks indicators, states and sexes, and
 * asks PeriodValue or TimePointValue for each column. Both read through Source, which finds the
 * cells in the scenario, the result and the components and adds them up. The three inputs must
 * belong to one projection, because a single set of dimensions gives the positions in all of them.
 * Values that are not defined stay empty optionals instead of becoming 0.
 */
#include "indicator_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include "age_structure.h"
#include "finite_values.h"
#include "indicators.h"

namespace roz {

namespace {

// Missing cells count as 0 and infinite or NaN cells are capped here, so the sums built on this
// start from finite terms.
double Cell(std::span<const double> values, std::size_t i) {
    return i < values.size() ? CappedToFinite(values[i]) : 0.0;
}

// The sum of the two sexes, or the sex itself.
template <typename BySex>
double OfSex(IndicatorSex sex, BySex value) {
    // `value` is called with 0 for male and 1 for female. Two finite terms can still overflow when
    // added, hence the cap on the sum.
    if (sex == IndicatorSex::All)
        return CappedToFinite(value(0) + value(1));
    return value(sex == IndicatorSex::Male ? 0 : 1);
}

// What the rows are computed from: the scenario, the result of its
// projection and the components of the same projection, for a state s or the whole population
// (kWholePopulation, the sum of the states).
class Source {
  public:
    // Keeps references to the three arguments, which must outlive the Source; only the dimensions
    // are copied.
    Source(const Scenario& scenario, const ProjectionResult& result, const ProjectionComponents& components)
        : scenario_(scenario), result_(result), components_(components), d_(scenario.Dims()) {}

    const Dimensions& Dims() const { return d_; }

    // The sum over the states that s stands for.
    template <typename OfState>
    double OverStates(int s, OfState value) const {
        // A single state's value is returned as it is. The whole population is added up state by
        // state with AddCapped, so one huge state cannot turn the sum infinite.
        if (s != kWholePopulation)
            return value(s);
        double sum = 0;
        for (int state = 0; state < d_.S; ++state)
            sum = AddCapped(sum, value(state));
        return sum;
    }

    // N of state s (or all) and sex at time point t.
    double Persons(int s, IndicatorSex sex, int t) const {
        // The total over all states and sexes is stored in the result and read directly. The other
        // combinations read a state's stored total or its total by sex, and sum these over the
        // states where needed.
        if (s == kWholePopulation && sex == IndicatorSex::All)
            return Cell(result_.PopulationTotals, WholeTotalPosition(d_, t));
        return OverStates(s, [&](int state) {
            if (sex == IndicatorSex::All)
                return Cell(result_.PopulationTotals, StateTotalPosition(d_, t, state));
            return Cell(result_.PopulationTotals, SexTotalPosition(d_, t, state, SexIndex(sex)));
        });
    }
    // Births are stored by state and then period: with P = 4, state 2 and period 1 are cell 9.
    // They carry no sex, so one sex gets half. That half serves the crude birth rate by sex, as
    // the births indicator itself has rows for both sexes together only.
    double Births(int s, IndicatorSex sex, int p) const {
        const double births =
            OverStates(s, [&](int state) { return Cell(components_.Births, std::size_t(state) * d_.P + p); });
        return sex == IndicatorSex::All ? births : births / 2;
    }
    double Deaths(int s, IndicatorSex sex, int p) const {
        return OverStates(s, [&](int state) {
            return OfSex(sex, [&](int x) {
                return Cell(components_.Deaths, LifeExpectancyPosition(d_, state, p, x));
            });
        });
    }
    // The net migration as applied: the given one and what the floors at 0
    // took off it.
    double NetMigration(int s, IndicatorSex sex, int p) const {
        // The shortfall is added, not subtracted: a given net migration of -50 with a shortfall of
        // 20 was applied as -30.
        return OverStates(s, [&](int state) {
            return OfSex(sex, [&](int x) {
                return CappedToFinite(
                    StateNetMigration(d_, scenario_.MigrationValues, state, p, x) +
                    Cell(components_.MigrationShortfall, LifeExpectancyPosition(d_, state, p, x)));
            });
        });
    }
    // Arrivals less departures by age group; for the whole population the
    // persons the moves add to it.
    double NetTransfers(int s, IndicatorSex sex, int p) const {
        // The whole population has its own stored figure, by period and then sex: period 3,
        // female, is cell 7. It is not summed over the states.
        if (s == kWholePopulation)
            return OfSex(sex,
                         [&](int x) { return Cell(components_.TransferExcess, std::size_t(p) * 2 + x); });
        return OfSex(sex, [&](int x) {
            double sum = 0;
            for (int a = 0; a < d_.A; ++a) {
                // Cell makes both operands finite before the subtraction, so infinity less
                // infinity cannot arise. A difference that overflows is capped by AddCapped.
                const std::size_t at = MortalityPosition(d_, s, p, x, a);
                sum = AddCapped(sum, Cell(components_.TransfersIn, at) - Cell(components_.TransfersOut, at));
            }
            return sum;
        });
    }
    double StartRounding(int s, IndicatorSex sex) const {
        return OverStates(s, [&](int state) {
            return OfSex(sex,
                         [&](int x) { return Cell(components_.StartRounding, std::size_t(state) * 2 + x); });
        });
    }
    // Persons by age group at time point t, summed over the states and sexes
    // the row stands for.
    std::vector<double> AgeGroups(int s, IndicatorSex sex, int t) const {
        // One state and one sex add a single run of A cells; the whole population of 3 states with
        // both sexes adds 6 runs into the same groups.
        std::vector<double> groups(std::size_t(d_.A > 0 ? d_.A : 0), 0.0);
        for (int state = 0; state < d_.S; ++state) {
            if (s != kWholePopulation && state != s)
                continue;
            for (int x = 0; x < 2; ++x) {
                if (sex != IndicatorSex::All && x != SexIndex(sex))
                    continue;
                for (int a = 0; a < d_.A; ++a)
                    groups[std::size_t(a)] =
                        AddCapped(groups[std::size_t(a)],
                                  Cell(result_.ProjectedPopulation, PopulationPosition(d_, t, state, x, a)));
            }
        }
        return groups;
    }
    // A state's rate comes from the fertility rates alone, while the figure for the whole
    // population also takes the projected population.
    double Tfr(int s, int p) const {
        return s == kWholePopulation ? TotalTFR(d_, scenario_.FertilityRates, result_.ProjectedPopulation, p)
                                     : StateTFR(d_, scenario_.FertilityRates, s, p);
    }
    // Needs one definite sex, because SexIndex turns All into 0, the male index. IndicatorHasSex
    // keeps All from getting here.
    double LifeExpectancy(int s, IndicatorSex sex, int p) const {
        const int x = SexIndex(sex);
        return s == kWholePopulation
                   ? TotalLifeExpectancy(d_, result_.LifeExpectancy, result_.PopulationTotals, p, x)
                   : StateLifeExpectancy(d_, result_.LifeExpectancy, s, p, x);
    }

  private:
    static int SexIndex(IndicatorSex sex) { return sex == IndicatorSex::Female ? 1 : 0; }

    const Scenario& scenario_;
    const ProjectionResult& result_;
    const ProjectionComponents& components_;
    Dimensions d_;
};

// 1000 · events / person-years of the period; not defined without
// person-years (a state nobody lives in).
std::optional<double> CrudeRate(double events, double before, double after, int n) {
    // Each population is halved before the addition, so two values near the largest double do not
    // overflow in their sum. With n = 5, 1000 persons before and 1200 after give 5500
    // person-years, and 110 events a rate of 20. The negated comparison rejects NaN as well as 0.
    const double personYears = n * (before / 2 + after / 2);
    if (!(personYears > 0))
        return std::nullopt;
    return CappedToFinite(1000 * events / personYears);
}

// % a year; defined only when both populations are positive (from nobody,
// or down to nobody, no rate of growth is finite).
std::optional<double> GrowthRate(double before, double after, int n) {
    // The rate is the logarithmic one: growth from 100 to 110 in 5 years gives 100 · ln(1.1) / 5,
    // about 1.91. The test of n guards the division, and the cap holds the result when the ratio
    // overflows or vanishes.
    if (!(before > 0) || !(after > 0) || n <= 0)
        return std::nullopt;
    return CappedToFinite(100 * std::log(after / before) / n);
}

// The indicators measured at time points are listed too and give no value. With no default case, a
// compiler can warn when a new enumerator is left out.
std::optional<double> PeriodValue(const Source& source, Indicator kind, int s, IndicatorSex sex, int p) {
    const int n = source.Dims().n;
    switch (kind) {
        case Indicator::Births:
            return source.Births(s, sex, p);
        case Indicator::Deaths:
            return source.Deaths(s, sex, p);
        case Indicator::NetMigration:
            return source.NetMigration(s, sex, p);
        case Indicator::NetTransfers:
            return source.NetTransfers(s, sex, p);
        case Indicator::StartRounding:
            return source.StartRounding(s, sex);
        case Indicator::CrudeBirthRate:
            // Time points p and p + 1 are the two ends of period p, so the result must hold one
            // more time point than there are periods.
            return CrudeRate(source.Births(s, sex, p), source.Persons(s, sex, p),
                             source.Persons(s, sex, p + 1), n);
        case Indicator::CrudeDeathRate:
            return CrudeRate(source.Deaths(s, sex, p), source.Persons(s, sex, p),
                             source.Persons(s, sex, p + 1), n);
        case Indicator::GrowthRate:
            return GrowthRate(source.Persons(s, sex, p), source.Persons(s, sex, p + 1), n);
        case Indicator::TotalFertility:
            return source.Tfr(s, p);
        case Indicator::LifeExpectancy:
            return source.LifeExpectancy(s, sex, p);
        case Indicator::Population:
        case Indicator::YoungDependency:
        case Indicator::OldDependency:
        case Indicator::MedianAge:
            break;
    }
    return std::nullopt;
}

std::optional<double> TimePointValue(const Source& source, Indicator kind, int s, IndicatorSex sex, int t) {
    // Population needs no age groups, so it returns before they are gathered. The other three
    // kinds each build and measure the whole age structure again for every column.
    if (kind == Indicator::Population)
        return source.Persons(s, sex, t);
    const AgeStructure structure = MeasureAgeStructure(source.Dims().n, source.AgeGroups(s, sex, t));
    switch (kind) {
        case Indicator::YoungDependency:
            return structure.YoungDependency;
        case Indicator::OldDependency:
            return structure.OldDependency;
        case Indicator::MedianAge:
            return structure.MedianAge;
        case Indicator::Births:
        case Indicator::Deaths:
        case Indicator::NetMigration:
        case Indicator::NetTransfers:
        case Indicator::CrudeBirthRate:
        case Indicator::CrudeDeathRate:
        case Indicator::GrowthRate:
        case Indicator::TotalFertility:
        case Indicator::LifeExpectancy:
        case Indicator::StartRounding:
        case Indicator::Population:
            break;
    }
    return std::nullopt;
}

}  // namespace

bool IsPeriodIndicator(Indicator indicator) {
    // Rests on the order of the enumerators: an indicator measured over periods must be declared
    // before Population, or it gets the wrong columns and no values.
    return indicator < Indicator::Population;
}

bool IsFirstPeriodIndicator(Indicator indicator) {
    return indicator == Indicator::StartRounding;
}

bool IndicatorHasSex(Indicator indicator, IndicatorSex sex) {
    // Decides which rows exist. Total fertility is one figure without a sex, and life expectancy
    // is computed for each sex but not for both together.
    switch (indicator) {
        case Indicator::Births:
        case Indicator::TotalFertility:
            return sex == IndicatorSex::All;
        case Indicator::LifeExpectancy:
            return sex != IndicatorSex::All;
        case Indicator::Deaths:
        case Indicator::NetMigration:
        case Indicator::NetTransfers:
        case Indicator::StartRounding:
        case Indicator::CrudeBirthRate:
        case Indicator::CrudeDeathRate:
        case Indicator::GrowthRate:
        case Indicator::Population:
        case Indicator::YoungDependency:
        case Indicator::OldDependency:
        case Indicator::MedianAge:
            break;
    }
    return true;
}

std::string_view IndicatorKey(Indicator indicator) {
    switch (indicator) {
        case Indicator::Births:
            return "births";
        case Indicator::Deaths:
            return "deaths";
        case Indicator::NetMigration:
            return "net_migration";
        case Indicator::NetTransfers:
            return "net_transfers";
        case Indicator::StartRounding:
            return "start_rounding";
        case Indicator::CrudeBirthRate:
            return "crude_birth_rate";
        case Indicator::CrudeDeathRate:
            return "crude_death_rate";
        case Indicator::GrowthRate:
            return "growth_rate";
        case Indicator::TotalFertility:
            return "tfr";
        case Indicator::LifeExpectancy:
            return "e0";
        case Indicator::Population:
            return "population";
        case Indicator::YoungDependency:
            return "young_dependency";
        case Indicator::OldDependency:
            return "old_dependency";
        case Indicator::MedianAge:
            return "median_age";
    }
    return "";
}

std::string_view IndicatorSexKey(IndicatorSex sex) {
    switch (sex) {
        case IndicatorSex::Male:
            return "male";
        case IndicatorSex::Female:
            return "female";
        case IndicatorSex::All:
            return "all";
    }
    return "";
}

// Searches the rows in order and returns a pointer into Rows, which holds only while Rows is not
// changed. A combination without a row, such as births of males, gives nullptr.
const IndicatorRow* IndicatorTable::Find(Indicator indicator, int state, IndicatorSex sex) const {
    for (const IndicatorRow& row : Rows)
        if (row.Kind == indicator && row.State == state && row.Sex == sex)
            return &row;
    return nullptr;
}

IndicatorTable ComputeIndicatorTable(const Scenario& scenario, const ProjectionResult& result,
                                     const ProjectionComponents& components) {
    const Source source(scenario, result, components);
    const Dimensions& d = source.Dims();
    IndicatorTable table;
    table.StartYear = scenario.Header.StartYear;
    table.YearStep = d.n;
    table.PeriodCount = d.P > 0 ? d.P : 0;
    table.StateCount = d.S > 0 ? d.S : 0;
    // Without states or age groups the table has its years and counts but no rows. P = 0 goes on:
    // the period rows are then empty, while those for time points still have values.
    if (d.S <= 0 || d.A <= 0 || d.P < 0)
        return table;

    std::vector<int> states;
    for (int s = 0; s < d.S; ++s)
        states.push_back(s);
    // The whole population comes last, so its rows follow those of the states within each
    // indicator.
    states.push_back(kWholePopulation);
    for (const Indicator kind : kIndicators) {
        const bool period = IsPeriodIndicator(kind);
        // The start rounding has a single column, or none when there are no periods. The other
        // period indicators have P columns, and the rest one for each time point.
        const int columns = IsFirstPeriodIndicator(kind) ? std::min(d.P, 1) : period ? d.P : d.T();
        for (const int s : states) {
            for (const IndicatorSex sex : kIndicatorSexes) {
                if (!IndicatorHasSex(kind, sex))
                    continue;
                IndicatorRow row{kind, s, sex, {}};
                row.Values.reserve(std::size_t(columns));
                // `column` is a period or a time point depending on the kind, which is why the
                // same test picks both the number of columns and the function called.
                for (int column = 0; column < columns; ++column)
                    row.Values.push_back(period ? PeriodValue(source, kind, s, sex, column)
                                                : TimePointValue(source, kind, s, sex, column));
                table.Rows.push_back(std::move(row));
            }
        }
    }
    return table;
}

}  // namespace roz
