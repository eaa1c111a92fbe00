/*
 * Builds the text grid of indicators for one state or the whole population. Fill turns an
 * indicator table into rows of numbers and may follow a value row with detail rows: reference
 * values, differences, a simulation median and an interval. The rows keep numbers rather than
 * text, and Text formats them on request, so the grouped cells and the plain copied ones come from
 * the same values. Fill sets the chosen state, its name, the column count and the rows together,
 * and the reading methods depend on all four agreeing.
 */
#include "indicators_table_form.h"

#include <algorithm>
#include <cstddef>

#include "number_text.h"
#include "scenario.h"
#include "set_chart_data.h"

namespace roz {

namespace {

// The display pattern of an indicator, with digit grouping.
const char* Pattern(Indicator indicator) {
    // There is no default case: the rates that break, and a value outside the enumeration, reach
    // the two-decimal pattern after the switch.
    switch (indicator) {
        case Indicator::Births:
        case Indicator::Deaths:
        case Indicator::NetMigration:
        case Indicator::NetTransfers:
        case Indicator::StartRounding:
        case Indicator::Population:
            return "###,###,###,##0";
        case Indicator::YoungDependency:
        case Indicator::OldDependency:
        case Indicator::MedianAge:
            return "###,##0.0";
        case Indicator::CrudeBirthRate:
        case Indicator::CrudeDeathRate:
        case Indicator::GrowthRate:
        case Indicator::TotalFertility:
        case Indicator::LifeExpectancy:
            break;
    }
    return "###,##0.00";
}

// Drops the commas and keeps the rest, so the decimals stay the same: "###,##0.00" becomes
// "#####0.00".
std::string WithoutGrouping(const char* pattern) {
    std::string plain;
    for (const char* c = pattern; *c; ++c)
        if (*c != ',')
            plain += *c;
    return plain;
}

// The reference state of a state the reference does not have.
constexpr int kNoState = -2;

// Both sexes first, as people read a table.
constexpr IndicatorSex kDisplaySexes[] = {IndicatorSex::All, IndicatorSex::Male, IndicatorSex::Female};

// The reference's state of the same name as state `state` of the open
// scenario; kWholePopulation for the whole population, nullopt when the
// reference has no state of that name.
std::optional<int> ReferenceStateOf(const Scenario& scenario, int state, const Scenario& reference,
                                    int referenceStates) {
    if (state == kWholePopulation)
        return kWholePopulation;
    // States are matched by name because the same state may have another index in the reference.
    // If two reference states share the name, the first one is taken.
    const std::string name = StateName(scenario.Header, state);
    for (int s = 0; s < referenceStates; ++s)
        if (StateName(reference.Header, s) == name)
            return s;
    return std::nullopt;
}

// The reference's column of the same years as column i of the open
// scenario's table: the same time point, or the same period from its first
// to its last year; nullopt where the reference has none.
std::optional<std::size_t> ReferenceColumn(const IndicatorTable& table, const IndicatorTable& reference,
                                           bool period, std::size_t i) {
    // The step is the divisor of the remainder and the division below, so a zero must not get past
    // this line.
    if (reference.YearStep <= 0)
        return std::nullopt;
    const int year = table.Year(int(i));
    // With a reference starting in 1990 in steps of 5, the year 2000 has offset 10 and gives
    // column 2, while 2002 leaves a remainder of 2 and gives none.
    const int offset = year - reference.StartYear;
    if (offset < 0 || offset % reference.YearStep != 0)
        return std::nullopt;
    const int j = offset / reference.YearStep;
    // P periods have P + 1 time points, so the last valid index is P for a time point and P − 1
    // for a period.
    if (j > reference.PeriodCount - (period ? 1 : 0))
        return std::nullopt;
    // An equal first year is not enough: 1990–1995 must not be set against 1990–2000, whose totals
    // cover twice the time.
    if (period && reference.Year(j + 1) != table.Year(int(i) + 1))
        return std::nullopt;
    return std::size_t(j);
}

// The band of value i (a period or a time point) of an indicator, state and
// sex; nullptr where the simulation gives that value no band.
const ValueBand* BandOf(const SimulationBands& bands, Indicator kind, int state, IndicatorSex sex, int i) {
    const int x = sex == IndicatorSex::Male ? 0 : sex == IndicatorSex::Female ? 1 : kBothSexes;
    // Whether the result is null depends on the indicator and the sex, not on i. AddBandRows
    // relies on this: it tests index 0 once and then dereferences the result for the other
    // indices.
    switch (kind) {
        case Indicator::Population:
            return &bands.Population(state, x, i);
        case Indicator::TotalFertility:
            return sex == IndicatorSex::All ? &bands.Tfr(state, i) : nullptr;
        case Indicator::LifeExpectancy:
            // The test of the sex comes first, so x is 0 or 1 here and kBothSexes is not passed
            // on.
            return sex != IndicatorSex::All ? &bands.E0(state, x, i) : nullptr;
        case Indicator::NetMigration:
            return sex == IndicatorSex::All ? &bands.NetMigration(state, i) : nullptr;
        case Indicator::OldDependency:
            return sex == IndicatorSex::All ? &bands.OldDependency(state, i) : nullptr;
        case Indicator::MedianAge:
            return sex == IndicatorSex::All ? &bands.MedianAge(state, i) : nullptr;
        case Indicator::Births:
        case Indicator::Deaths:
        case Indicator::NetTransfers:
        case Indicator::StartRounding:
        case Indicator::CrudeBirthRate:
        case Indicator::CrudeDeathRate:
        case Indicator::GrowthRate:
        case Indicator::YoungDependency:
            break;
    }
    return nullptr;
}

// The quantiles of a band (2.5, 10, 50, 90 and 97.5 %) that the table shows.
constexpr int kLowQuantile = 1, kMedianQuantile = 2, kHighQuantile = 3;

}  // namespace

int IndicatorsStateOf(const StateSelection& selection) {
    // One state can be shown at a time, so a selection of none or of several falls back to the
    // whole population. With only the second of three states selected the result is 1.
    if (CountSelectedStates(selection) != 1)
        return kWholePopulation;
    for (std::size_t s = 0; s < selection.Selected.size(); ++s)
        if (selection.Selected[s])
            return int(s);
    return kWholePopulation;
}

std::string IndicatorsTableForm::IndicatorLabel(Indicator indicator) {
    switch (indicator) {
        case Indicator::Births:
            return "Births";
        case Indicator::Deaths:
            return "Deaths";
        case Indicator::NetMigration:
            return "Net migration";
        case Indicator::NetTransfers:
            return "Net transfers";
        case Indicator::StartRounding:
            return "Rounding of the start";
        case Indicator::CrudeBirthRate:
            return "Crude birth rate (per 1000)";
        case Indicator::CrudeDeathRate:
            return "Crude death rate (per 1000)";
        case Indicator::GrowthRate:
            return "Growth rate (% a year)";
        case Indicator::TotalFertility:
            return "Total fertility rate";
        case Indicator::LifeExpectancy:
            return "Life expectancy at birth";
        case Indicator::Population:
            return "Population";
        case Indicator::YoungDependency:
            return "Young dependency ratio";
        case Indicator::OldDependency:
            return "Old dependency ratio";
        case Indicator::MedianAge:
            return "Median age";
    }
    return {};
}

std::string IndicatorsTableForm::SexLabel(IndicatorSex sex) {
    switch (sex) {
        case IndicatorSex::Male:
            return "Males";
        case IndicatorSex::Female:
            return "Females";
        case IndicatorSex::All:
            return "Both sexes";
    }
    return {};
}

// Rebuilds the grid from nothing. The values are copied into the rows, so the table, references
// and bands are read during this call and not kept.
void IndicatorsTableForm::Fill(const Scenario& scenario, const IndicatorTable& table, int state,
                               const IndicatorsExtras& extras) {
    rows_.clear();
    // An index outside the table becomes the whole population. This is settled first because the
    // name, the lookups and the band rows below all use state_.
    state_ = state >= 0 && state < table.StateCount ? state : kWholePopulation;
    stateName_ = state_ == kWholePopulation ? "All states" : roz::StateName(scenario.Header, state_);
    const int P = table.PeriodCount;
    // Wide enough for the P + 1 time points. The period rows have one value fewer, and Text
    // returns an empty string for their last column.
    columns_ = kLabelColumns + P + 1;
    // The references with their state of the open one's and their label
    // (empty for a single reference).
    struct Compared {
        const IndicatorTable* Table;
        int State;
        std::string Label;
    };
    std::vector<Compared> compared;
    // From two references on, each carries a label to tell its rows apart. Otherwise the single
    // Reference with its ReferenceTable is used, with an empty label.
    if (extras.References.size() >= 2) {
        const std::string open = ReferenceLabel(scenario, scenario.Header.FileName);
        for (const ReferenceScenario* r : extras.References)
            compared.push_back(
                {&r->Indicators(),
                 ReferenceStateOf(scenario, state_, r->Data(), r->Indicators().StateCount).value_or(kNoState),
                 SetReferenceLabel(r->Label(), open)});
    } else if (extras.Reference && extras.ReferenceTable) {
        compared.push_back(
            {extras.ReferenceTable,
             ReferenceStateOf(scenario, state_, *extras.Reference, extras.ReferenceTable->StateCount)
                 .value_or(kNoState),
             {}});
    }
    // Bands of another shape than the table (never for the bands of the
    // open scenario) are left out rather than misread.
    const Dimensions* bandDims = extras.Bands ? &extras.Bands->Layout().Dims() : nullptr;
    // BandOf passes state and index on without checking them, so both dimensions must match the
    // table before any band is read.
    const bool banded = bandDims && bandDims->S == table.StateCount && bandDims->P == P;
    // The grid has two parts, each under its own heading row: first the values of periods, then
    // those of time points. With two periods of 5 years from 1990 the headings are 1990–1995 and
    // 1995–2000, then 1990, 1995 and 2000.
    for (const bool periods : {true, false}) {
        Row heading;
        heading.Kind = IndicatorsRowKind::Heading;
        heading.Headings = {periods ? "Period" : "Year", ""};
        for (int c = 0; c < (periods ? P : P + 1); ++c)
            heading.Headings.push_back(periods ? FormatInteger(table.Year(c)) + "\u2013" +
                                                     FormatInteger(table.Year(c + 1))
                                               : FormatInteger(table.Year(c)));
        rows_.push_back(heading);
        for (const Indicator kind : kIndicators) {
            // The rounding of the start is a fraction of a person in the
            // first period; the file has it, the table leaves it out.
            if (IsPeriodIndicator(kind) != periods || IsFirstPeriodIndicator(kind))
                continue;
            // Stays true until a row is really added, so the indicator's name lands on the first
            // sex the table has, for instance on males where there is no row for both sexes.
            bool first = true;
            for (const IndicatorSex sex : kDisplaySexes) {
                const IndicatorRow* found = table.Find(kind, state_, sex);
                if (!found)
                    continue;
                Row row;
                row.Which = kind;
                row.Sex = sex;
                row.FirstOfIndicator = first;
                row.Values = found->Values;
                // A copy goes into the list, and the local row is what the detail rows are made
                // from. A reference into rows_ could dangle once they are appended and the vector
                // grows.
                rows_.push_back(row);
                first = false;
                for (const Compared& c : compared)
                    AddReferenceRows(row, table, *c.Table, c.State, c.Label);
                if (banded)
                    AddBandRows(row, *extras.Bands);
            }
        }
    }
}

void IndicatorsTableForm::AddReferenceRows(const Row& value, const IndicatorTable& table,
                                           const IndicatorTable& reference, int referenceState,
                                           const std::string& label) {
    // Both rows start as copies, which gives them the indicator and sex that Text needs for the
    // pattern and the labels. They are added even when the reference has nothing to match, and
    // then their cells are empty.
    Row own = value, difference = value;
    own.Kind = difference.Kind = IndicatorsRowKind::Detail;
    own.FirstOfIndicator = difference.FirstOfIndicator = false;
    own.DetailLabel = label.empty() ? "reference" : "reference: " + label;
    difference.DetailLabel = "difference (this \u2212 " + (label.empty() ? "reference" : label) + ")";
    const bool period = IsPeriodIndicator(value.Which);
    const IndicatorRow* found =
        referenceState == kNoState ? nullptr : reference.Find(value.Which, referenceState, value.Sex);
    for (std::size_t i = 0; i < value.Values.size(); ++i) {
        // The copied values belong to the open scenario, so they are cleared before any test can
        // skip the column; otherwise they would appear as the reference's.
        own.Values[i].reset();
        difference.Values[i].reset();
        const std::optional<std::size_t> j = ReferenceColumn(table, reference, period, i);
        if (!found || !j || *j >= found->Values.size() || !found->Values[*j])
            continue;
        // The reference value is shown even where the open scenario has none, but the difference
        // needs both: 120 here against 100 there gives 20.
        own.Values[i] = found->Values[*j];
        if (value.Values[i])
            difference.Values[i] = *value.Values[i] - *found->Values[*j];
    }
    rows_.push_back(own);
    rows_.push_back(difference);
}

void IndicatorsTableForm::AddBandRows(const Row& value, const SimulationBands& bands) {
    // Indicators and sexes without a band get no detail rows at all, rather than empty ones.
    if (!BandOf(bands, value.Which, state_, value.Sex, 0))
        return;
    Row median = value, interval = value;
    median.Kind = interval.Kind = IndicatorsRowKind::Detail;
    median.FirstOfIndicator = interval.FirstOfIndicator = false;
    median.DetailLabel = "median";
    interval.DetailLabel = "80 % interval";
    // A filled Highs is what marks an interval row: Text writes a low and a high value when it
    // finds one, and a single number otherwise.
    interval.Highs.assign(value.Values.size(), std::nullopt);
    for (std::size_t i = 0; i < value.Values.size(); ++i) {
        const ValueBand& band = *BandOf(bands, value.Which, state_, value.Sex, int(i));
        median.Values[i] = band.Quantiles[kMedianQuantile];
        interval.Values[i] = band.Quantiles[kLowQuantile];
        interval.Highs[i] = band.Quantiles[kHighQuantile];
        // An interval with one end missing is dropped whole, so its cell stays empty.
        if (!interval.Values[i] || !interval.Highs[i])
            interval.Values[i].reset();
    }
    rows_.push_back(median);
    rows_.push_back(interval);
}

IndicatorsRowKind IndicatorsTableForm::RowKind(int row) const {
    // A row outside the grid counts as an ordinary value row, in keeping with Text, which returns
    // an empty string for it.
    return row >= 0 && row < RowCount() ? rows_[std::size_t(row)].Kind : IndicatorsRowKind::Value;
}

std::string IndicatorsTableForm::Text(int row, int column, bool grouped) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= columns_)
        return {};
    const Row& r = rows_[std::size_t(row)];
    // Heading rows carry their own text for the label columns too, so they are handled before the
    // labels are worked out.
    if (r.Kind == IndicatorsRowKind::Heading)
        return std::size_t(column) < r.Headings.size() ? r.Headings[std::size_t(column)] : std::string();
    if (column == 0)
        return r.FirstOfIndicator ? IndicatorLabel(r.Which) : std::string();
    if (column == 1) {
        // The sex is named only for indicators that are split by sex. A detail row then reads
        // "Males, median", and plain "median" for the others.
        const std::string sex =
            IndicatorHasSex(r.Which, IndicatorSex::Male) ? SexLabel(r.Sex) : std::string();
        if (r.DetailLabel.empty())
            return sex;
        return sex.empty() ? r.DetailLabel : sex + ", " + r.DetailLabel;
    }
    const std::size_t i = std::size_t(column - kLabelColumns);
    // Covers both a missing value and the last column of a period row, which has no value there.
    if (i >= r.Values.size() || !r.Values[i])
        return {};
    const char* pattern = Pattern(r.Which);
    const auto format = [&](double v) {
        return grouped ? FormatNumber(v, pattern) : FormatNumber(v, WithoutGrouping(pattern));
    };
    if (i < r.Highs.size())
        return r.Highs[i] ? format(*r.Values[i]) + " \u2013 " + format(*r.Highs[i]) : std::string();
    return format(*r.Values[i]);
}

std::string IndicatorsTableForm::CellText(int row, int column) const {
    return Text(row, column, true);
}

std::string IndicatorsTableForm::PlainCellText(int row, int column) const {
    return Text(row, column, false);
}

std::string IndicatorsTableForm::CopyText(std::optional<CellBlock> block) const {
    // With no rows the upper bound of the clamps below would be −1, under their lower bound, which
    // std::clamp does not allow.
    if (rows_.empty() || columns_ <= 0)
        return {};
    const CellBlock b = block.value_or(CellBlock{0, 0, RowCount() - 1, columns_ - 1});
    // The bottom is clamped from the top upwards, so a block given upside down still copies one
    // row.
    const int top = std::clamp(b.Top, 0, RowCount() - 1), bottom = std::clamp(b.Bottom, top, RowCount() - 1);
    // The label columns are written for each line anyway, so the values start after them. A block
    // lying wholly in the labels has right below left and copies no values.
    const int left = std::max(int(kLabelColumns), b.Left), right = std::min(columns_ - 1, b.Right);
    std::string text = stateName_ + "\n";
    auto line = [&](int row, bool named) {
        for (int column = 0; column < kLabelColumns; ++column) {
            if (column > 0)
                text += '\t';
            const Row& r = rows_[std::size_t(row)];
            // The grid shows an indicator's name on its first row only. A copied block may begin
            // further down, at "Females" or a detail row, and would lose the name, so it is
            // written out here.
            if (column == 0 && named && r.Kind != IndicatorsRowKind::Heading && !r.FirstOfIndicator)
                text += IndicatorLabel(r.Which);
            else
                text += PlainCellText(row, column);
        }
        for (int column = left; column <= right; ++column)
            text += '\t' + PlainCellText(row, column);
        text += '\n';
    };
    // The heading of the part the block begins in, when it is not in the block.
    int heading = top;
    // Walks up to the nearest heading. If the block starts on a heading the loop stops at once,
    // heading equals top, and it is not written twice.
    while (heading > 0 && rows_[std::size_t(heading)].Kind != IndicatorsRowKind::Heading)
        --heading;
    if (heading < top && rows_[std::size_t(heading)].Kind == IndicatorsRowKind::Heading)
        line(heading, false);
    // Just the first line of a block needs its name spelled out. A copy of the whole grid keeps
    // the blanks as shown.
    for (int row = top; row <= bottom; ++row)
        line(row, block && row == top);
    return text;
}

}  // namespace roz
