/*
 * Builds changed copies of a scenario's fertility, mortality and migration arrays, and the text
 * that describes the change. MakeVariant validates the options, copies the three arrays and
 * changes the copies stage by stage, so a later stage works on what an earlier one left. Shifts of
 * fertility and mortality become one target per schedule, which FitSchedule reaches by way of the
 * value grid's cell texts; migration is multiplied directly. A refusal at any stage goes through
 * Refused, which drops the work of all stages. VariantNote and SmallHeaderWithNote work from
 * options and text alone and need no finished variant.
 */
#include "scenario_variant.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "indicators.h"
#include "number_symbols.h"
#include "number_text.h"
#include "scenario_file.h"
#include "text_encoding.h"

namespace roz {

namespace {

// How far a fitted schedule's indicator may end from its target: below what
// the editor shows (two decimals). The fits land far closer; only a target
// the fitting cannot reach misses it.
constexpr double kReachTolerance = 0.005;

// The number a fit is judged by. For fertility each rate counts once for each of the n years of
// its group: with n = 5 and rates summing to 0.42 the result is 2.1.
double IndicatorOf(ParameterKind kind, int n, std::span<const double> schedule) {
    if (kind == ParameterKind::Mortality)
        return LifeExpectancyOfRates(n, schedule);
    double sum = 0;
    for (const double v : schedule)
        sum += v;
    return n * sum;
}

// The grid's validation of a variant's schedule: every check of the kind but
// that of mortality rates of 2/n or more, which the fitting caps.
std::optional<ScheduleRefusal> CheckSchedule(ParameterKind kind, int n, std::span<const double> values,
                                             const ScheduleIndex& schedule) {
    // Stops at the first offending age group, so the refusal names the youngest one with its
    // value.
    for (std::size_t a = 0; a < values.size(); ++a) {
        const ValueCheck check = CheckScheduleValue(kind, n, values[a]);
        if (check != ValueCheck::Valid && check != ValueCheck::MortalityTooLarge)
            return ScheduleRefusal{ValueCheckMessage(check, n), schedule, int(a), values[a]};
    }
    // Also reached when a mortality rate is 2/n or more, for instance 0.45 with n = 5, where the
    // limit is 0.4.
    return std::nullopt;
}

// One schedule of `values` fitted to `target` as the value grid fits it:
// opened on the schedule, "&Apply" with the target, "&Ok".
std::optional<ScheduleRefusal> FitSchedule(ParameterKind kind, const Dimensions& d,
                                           std::vector<double>& values, const ScheduleIndex& schedule,
                                           double target) {
    // The schedule is taken as d.A neighbouring cells starting at age group 0. If the array ends
    // before the last of them, nothing is fitted and no refusal is given.
    const std::size_t first = SchedulePosition(d, kind, schedule, 0);
    if (d.A <= 0 || first + std::size_t(d.A) > values.size())
        return std::nullopt;
    // A view into values, not a copy: writing to cells changes the caller's array.
    const std::span<double> cells(values.data() + first, std::size_t(d.A));
    std::vector<std::string> texts = ScheduleCellTexts(kind, cells);
    // The check reads the values back from the texts, since these, and not the stored doubles, are
    // what the fitting works on.
    if (auto refusal = CheckSchedule(kind, d.n, ScheduleValuesOfTexts(texts), schedule))
        return refusal;
    const ApplyResult result = FitScheduleTexts(kind, d.n, texts, target);
    // Prepared here for two uses: a fit that ends off its target, and an outcome for which
    // ApplyOutcomeMessage has no text. Age group -1 blames the schedule as a whole.
    const ScheduleRefusal notReached{TargetNotReachedMessage(kind, target), schedule, -1, 0};
    switch (result.Outcome) {
        case ApplyOutcome::Fitted:
            break;
        case ApplyOutcome::AllZero:
        case ApplyOutcome::ZeroSchedule:
            // Nothing to scale: only the schedule's own level is reached.
            if (std::fabs(IndicatorOf(kind, d.n, cells) - target) <= kReachTolerance)
                return std::nullopt;
            return ScheduleRefusal{AllZeroScheduleMessage(kind), schedule, -1, 0};
        // These outcomes all refuse the variant, Unchanged included, because none of them delivers
        // a fitted schedule.
        case ApplyOutcome::Unchanged:
        case ApplyOutcome::InvalidValues:
        case ApplyOutcome::TargetNotANumber:
        case ApplyOutcome::FertilityBelowZero:
        case ApplyOutcome::LifeExpectancyOutOfRange:
        case ApplyOutcome::DistributionZero:
        case ApplyOutcome::TargetTooLarge: {
            const auto message = ApplyOutcomeMessage(result, d.n, d.A);
            return ScheduleRefusal{message ? *message : notReached.Message, schedule, -1, 0};
        }
    }
    // From here on the values are those the texts hold, so the rounding of the texts is part of
    // what is checked, measured and stored.
    const std::vector<double> fitted = ScheduleValuesOfTexts(texts);
    if (auto refusal = CheckSchedule(kind, d.n, fitted, schedule))
        return refusal;
    // Written as a negated <= so that a NaN indicator, for which every comparison is false, is
    // refused too.
    if (!(std::fabs(IndicatorOf(kind, d.n, fitted) - target) <= kReachTolerance))
        return notReached;
    // The one place where the array changes; every earlier return leaves the schedule as it was.
    std::copy(fitted.begin(), fitted.end(), cells.begin());
    return std::nullopt;
}

// An option that is not set counts as finite. Phase-in values are tested even when no fertility
// shift is set.
bool AllFinite(const VariantOptions& o) {
    auto finite = [](const std::optional<double>& v) { return !v || std::isfinite(*v); };
    for (const double v : o.PhaseIn)
        if (!std::isfinite(v))
            return false;
    return finite(o.FertilityShift) && finite(o.MortalityShift) && finite(o.MigrationFactor);
}

// Clears whatever the earlier stages produced, so a refused variant carries neither half-changed
// arrays nor counts of fits. It changes the caller's variant and returns a copy of it.
ScenarioVariant Refused(ScenarioVariant& variant, ParameterKind kind, ScheduleRefusal refusal) {
    variant.Arrays = {};
    variant.Refusal = std::move(refusal);
    variant.RefusedKind = kind;
    variant.FertilityFits = variant.MortalityFits = 0;
    return variant;
}

// A number of a note: as short as it reads, with its sign.
std::string SignedText(double value) {
    // The format keeps at least one decimal, so the loop below stops at the separator at the
    // latest and cannot eat zeros of the whole part: 10.0 becomes "10." and then "10", 0.50
    // becomes "0.5".
    std::string text = FormatNumber(value, "###########0.0######");
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == DecimalSeparator())
        text.pop_back();
    // Zero gets a plus sign as well: "+0".
    return value >= 0 ? "+" + text : text;
}

}  // namespace

// With a phase-in of 0.25 and 0.4 and a shift of 0.5, periods 0, 1 and 2 get 0.25, 0.4 and 0.5, as
// do all later ones.
double FertilityShiftOf(const VariantOptions& options, int p) {
    if (p >= 0 && std::size_t(p) < options.PhaseIn.size())
        return options.PhaseIn[std::size_t(p)];
    return options.FertilityShift.value_or(0);
}

ScenarioVariant MakeVariant(const Scenario& scenario, const VariantOptions& options) {
    ScenarioVariant variant;
    const Dimensions d = scenario.Dims();
    // Comes before the sign test of the migration factor, because NaN < 0 is false and would slip
    // past it.
    if (!AllFinite(options))
        return Refused(variant, ParameterKind::Fertility,
                       {ValueCheckMessage(ValueCheck::NotANumber, d.n), {}, -1, 0});
    if (options.MigrationFactor && *options.MigrationFactor < 0)
        return Refused(variant, ParameterKind::Migration, {MigrationFactorBelowZeroMessage(), {}, -1, 0});
    VariantArrays& arrays = variant.Arrays;
    // From here on only these copies are changed.
    arrays.FertilityRates = scenario.FertilityRates;
    arrays.MortalityRates = scenario.MortalityRates;
    arrays.MigrationValues = scenario.MigrationValues;

    std::vector<double>& fertility = arrays.FertilityRates;
    if (options.ConstantFertility)
        for (int s = 0; s < d.S; ++s)
            for (int p = 1; p < d.P; ++p)
                for (int a = 0; a < d.A; ++a) {
                    // k is the cell to fill and j the same state and age group in period 0, which
                    // the loop never writes because p starts at 1.
                    const std::size_t k = FertilityPosition(d, s, p, a), j = FertilityPosition(d, s, 0, a);
                    if (k < fertility.size())
                        fertility[k] = fertility[j];
                }

    if (options.FertilityShift)
        for (const ScheduleIndex& schedule : SchedulesInScope(d, ParameterKind::Fertility, {})) {
            // Read from the working copy, so after constant fertility every period starts from the
            // first one's level: 1.8 there and a shift of 0.5 give 2.3 in each period without a
            // phase-in.
            const double target = StateTFR(d, fertility, schedule.State, schedule.Period) +
                                  FertilityShiftOf(options, schedule.Period);
            if (auto refusal = FitSchedule(ParameterKind::Fertility, d, fertility, schedule, target))
                return Refused(variant, ParameterKind::Fertility, std::move(*refusal));
            ++variant.FertilityFits;
        }

    std::vector<double>& mortality = arrays.MortalityRates;
    if (options.MortalityShift)
        for (const ScheduleIndex& schedule : SchedulesInScope(d, ParameterKind::Mortality, {})) {
            const std::size_t first = SchedulePosition(d, ParameterKind::Mortality, schedule, 0);
            // A schedule the array does not fully hold is passed over and not counted.
            if (first + std::size_t(d.A) > mortality.size())
                continue;
            const std::span<const double> rates(mortality.data() + first, std::size_t(d.A));
            // Taken before the fit, as rates views the very cells the fit overwrites. A schedule
            // with life expectancy 70 and a shift of 2 gets the target 72.
            const double target = LifeExpectancyOfRates(d.n, rates) + *options.MortalityShift;
            if (auto refusal = FitSchedule(ParameterKind::Mortality, d, mortality, schedule, target))
                return Refused(variant, ParameterKind::Mortality, std::move(*refusal));
            ++variant.MortalityFits;
        }

    std::vector<double>& migration = arrays.MigrationValues;
    if (options.MigrationFactor)
        for (const ScheduleIndex& schedule : SchedulesInScope(d, ParameterKind::Migration, {}))
            for (int a = 0; a < d.A; ++a) {
                const std::size_t k = SchedulePosition(d, ParameterKind::Migration, schedule, a);
                if (k >= migration.size())
                    continue;
                const double value = migration[k] * *options.MigrationFactor;
                // Two finite numbers can still overflow when multiplied, as 1e300 times 1e10 does.
                // The refusal then discards the fertility and mortality changes too.
                if (!std::isfinite(value))
                    return Refused(variant, ParameterKind::Migration,
                                   {ValueCheckMessage(ValueCheck::NotANumber, d.n), schedule, a, value});
                migration[k] = value;
            }
    return variant;
}

std::string VariantNote(const VariantOptions& o) {
    std::vector<std::string> parts;
    if (o.ConstantFertility)
        parts.push_back("constant fertility");
    if (o.FertilityShift) {
        const double D = *o.FertilityShift;
        // The sign of the final shift alone picks the word; the phase-in values do not influence
        // it.
        std::string part = D > 0 ? "high fertility (" : D < 0 ? "low fertility (" : "fertility (";
        for (const double v : o.PhaseIn)
            part += SignedText(v) + ", ";
        part += (o.PhaseIn.empty() ? "" : "then ") + SignedText(D) + ")";
        parts.push_back(part);
    }
    if (o.MortalityShift) {
        const double Y = *o.MortalityShift;
        // The words run against the sign, since a longer life expectancy means lower mortality.
        const char* name = Y > 0 ? "low mortality" : Y < 0 ? "high mortality" : "mortality";
        parts.push_back(std::string(name) + " (life expectancy " + SignedText(Y) + ")");
    }
    if (o.MigrationFactor) {
        const double F = *o.MigrationFactor;
        std::string factor = SignedText(F);
        // A factor is no shift, so its plus sign goes: 1.5 reads "migration x1.5".
        factor.erase(0, factor.front() == '+' ? 1 : 0);
        parts.push_back(F == 0 ? std::string("zero migration") : "migration x" + factor);
    }
    std::string note;
    for (const std::string& part : parts)
        note += (note.empty() ? "" : ", ") + part;
    return note;
}

// Joins first, then cleans, then cuts, so the limit applies to the finished line. The dash appears
// only when both parts have text.
std::string SmallHeaderWithNote(std::string_view smallHeader, std::string_view note) {
    std::string line;
    if (note.empty())
        line = smallHeader;
    else if (smallHeader.empty())
        line = note;
    else
        line = std::string(smallHeader) + " - " + std::string(note);
    std::string clean;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Skipping the "\r" leaves the "\n" to give the single blank: "a\r\nb" becomes "a b",
        // while "a\n\nb" gets two blanks.
        if (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n')
            continue;  // "\r\n" is one line break
        if (line[i] == '\r' || line[i] == '\n')
            clean += ' ';
        else if (line[i] != ';')
            clean += line[i];
    }
    // A header is at most as long as a name (a long phase-in makes a long note).
    clean.resize(FirstCharactersOf(clean, kHeaderCharacters).size());
    return clean;
}

ScheduleMessage MigrationFactorBelowZeroMessage() {
    return {"Migration", "The migration factor should not be smaller than 0!"};
}

// Any kind but mortality gets the fertility wording; FitSchedule is called for these two kinds
// only.
ScheduleMessage AllZeroScheduleMessage(ParameterKind kind) {
    if (kind == ParameterKind::Mortality)
        return {"Mortality",
                "The mortality schedule of this state, sex and period is 0 at every age, so no "
                "shift can be applied!"};
    return {"Fertility",
            "The fertility schedule of this state and period is 0 at every age, so no shift can be applied!"};
}

ScheduleMessage TargetNotReachedMessage(ParameterKind kind, double target) {
    if (kind == ParameterKind::Mortality)
        return {"Mortality", "No factor can be found to set the life expectancy to " +
                                 FormatNumber(target, "###0.0#") + "!"};
    return {"Fertility",
            "No factor can be found to set the total fertility to " + FormatNumber(target, "###0.0#") + "!"};
}

}  // namespace roz
