#include "schedule_values.h"

#include <cmath>
#include <cstdlib>

#include "indicators.h"
#include "number_symbols.h"
#include "number_text.h"
#include "numeric_helpers.h"

namespace roz {

namespace {

// How far a target may lie from the level of a schedule of zeros and still
// count as reached: below what the grid shows (two decimals).
constexpr double kZeroLevelTolerance = 0.005;

// Cells and targets are both read through here, so they cannot differ in their decimal separator.
bool ReadCell(std::string_view text, double& value) {
    return ParseNumber(text, DecimalSeparator(), value);
}

}  // namespace

const char* ScheduleValueFormat(ParameterKind kind) {
    return kind == ParameterKind::Migration ? "###########0" : kScheduleListFormat;
}

ValueCheck CheckScheduleValue(ParameterKind kind, int n, double v) {
    switch (kind) {
        case ParameterKind::Mortality: {
            if (v < 0)
                return ValueCheck::BelowZero;
            const double m = std::fabs(v);
            // For a huge rate the ratio is inf / inf: a ratio that is not
            // finite fails like one of 1 and more.
            const double dying = n * m / (1 + (n / 2.0) * m);
            if (!std::isfinite(dying) || dying >= 1)
                return ValueCheck::MortalityTooLarge;
            return ValueCheck::Valid;
        }
        case ParameterKind::Transitions:
            if (v < 0)
                return ValueCheck::BelowZero;
            return v > 1 ? ValueCheck::AboveOne : ValueCheck::Valid;
        case ParameterKind::Fertility:
            return v < 0 ? ValueCheck::BelowZero : ValueCheck::Valid;
        case ParameterKind::Migration:
            return ValueCheck::Valid;
    }
    return ValueCheck::Valid;
}

GridCheck ValidateScheduleTexts(ParameterKind kind, int n, std::vector<std::string>& texts) {
    const char* format = ScheduleValueFormat(kind);
    for (std::size_t row = 0; row < texts.size(); ++row) {
        double value = 0;
        if (!ReadCell(texts[row], value))
            return {ValueCheck::NotANumber, int(row)};
        texts[row] = FormatNumber(value, format);
        const ValueCheck check = CheckScheduleValue(kind, n, value);
        if (check != ValueCheck::Valid)
            return {check, int(row)};
    }
    return {};
}

std::vector<std::string> ScheduleCellTexts(ParameterKind kind, std::span<const double> values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const double v : values)
        texts.push_back(FormatNumber(SevenDecimals(v), ScheduleValueFormat(kind)));
    return texts;
}

std::vector<double> ScheduleValuesOfTexts(std::span<const std::string> texts) {
    std::vector<double> values;
    values.reserve(texts.size());
    for (const std::string& text : texts) {
        double v = 0;
        ReadCell(text, v);
        values.push_back(SevenDecimals(v));
    }
    return values;
}

bool ParseTarget(std::string_view text, double& target) {
    return ReadCell(text, target);
}

ApplyResult ApplyTarget(ParameterKind kind, int n, std::vector<std::string>& texts,
                        std::string_view targetText) {
    ApplyResult result;
    result.Check = ValidateScheduleTexts(kind, n, texts);
    if (!result.Check.Valid()) {
        result.Outcome = ApplyOutcome::InvalidValues;
        return result;
    }
    double t = 0;
    if (!ParseTarget(targetText, t)) {
        result.Outcome = ApplyOutcome::TargetNotANumber;
        return result;
    }
    return FitScheduleTexts(kind, n, texts, t);
}

ApplyResult FitScheduleTexts(ParameterKind kind, int n, std::vector<std::string>& texts, double t) {
    ApplyResult result;
    const int A = int(texts.size());
    if (kind == ParameterKind::Fertility && t < 0) {
        result.Outcome = ApplyOutcome::FertilityBelowZero;
        return result;
    }
    if (kind == ParameterKind::Mortality && (t < n / 2.0 || t > MaxLifeExpectancy(n, A))) {
        result.Outcome = ApplyOutcome::LifeExpectancyOutOfRange;
        return result;
    }

    // The values as the grid shows them; nothing to scale when all are 0.
    const char* format = ScheduleValueFormat(kind);
    std::vector<double> v(texts.size());
    bool allZero = true;
    for (std::size_t row = 0; row < texts.size(); ++row) {
        ReadCell(texts[row], v[row]);
        double shown = 0;
        ReadCell(FormatNumber(v[row], format), shown);
        allZero = allZero && shown == 0;
    }
    if (allZero) {
        // Scaling leaves zeros as they are: only the level the schedule
        // already has (no births, no migration, no deaths) is reached, to
        // within what the grid shows (two decimals).
        const double level = kind == ParameterKind::Mortality ? LifeExpectancyOfRates(n, v) : 0.0;
        const bool reached =
            kind == ParameterKind::Transitions || std::fabs(level - t) <= kZeroLevelTolerance;
        result.Outcome = reached ? ApplyOutcome::AllZero : ApplyOutcome::ZeroSchedule;
        return result;
    }

    // Positive and negative parts.
    std::vector<double> u(v.size()), w(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        u[i] = v[i] > 0 ? v[i] : 0;
        w[i] = v[i] < 0 ? v[i] : 0;
    }
    double a = 0, b = 0;
    switch (kind) {
        case ParameterKind::Fertility:
            for (const double x : u)
                a += x;
            a *= n;
            break;
        case ParameterKind::Migration:
            for (std::size_t i = 0; i < v.size(); ++i) {
                a += u[i];
                b += w[i];
            }
            break;
        case ParameterKind::Mortality:
            a = FitMortalitySchedule(n, u, t);
            break;
        case ParameterKind::Transitions:
            break;
    }
    result.Factor = a;
    if (std::fabs(a) == std::fabs(b) && a != 0 && t != 0) {
        result.Outcome = ApplyOutcome::DistributionZero;
        return result;
    }
    if (kind == ParameterKind::Transitions) {
        result.Outcome = ApplyOutcome::Unchanged;
        return result;
    }
    // A huge target can overflow value · target before the division: the
    // fit is refused then, rather than writing the lost cells as 0.
    std::vector<double> fitted(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        fitted[i] = kind == ParameterKind::Mortality ? u[i] : (u[i] + w[i]) * t / NonZero(a + b);
        if (!std::isfinite(fitted[i])) {
            result.Outcome = ApplyOutcome::TargetTooLarge;
            return result;
        }
    }
    for (std::size_t i = 0; i < v.size(); ++i)
        texts[i] = FormatNumber(fitted[i], format);
    result.Outcome = ApplyOutcome::Fitted;
    return result;
}

}  // namespace roz
