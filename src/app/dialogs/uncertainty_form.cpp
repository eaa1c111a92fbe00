/*
 * Turns simulation settings into box texts and the texts back into checked settings. The
 * constructor writes one text for each box; Check reads them into a new SimulationSettings and
 * stops at the first one refused, returning its message and the box to focus. Settings is filled
 * only after every box has passed, so its presence means success.
 */
#include "uncertainty_form.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "number_symbols.h"
#include "number_text.h"

namespace roz {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // For " 12 " first is 1 and the last kept character is at 2, so two characters are taken:
    // "12".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> Number(const std::string& text) {
    const std::string t = Trimmed(text);
    double value = 0;
    // The separator from DecimalSeparator() is tried first and a point only if that fails.
    // Infinities and NaN are refused here, so the range checks in Check need not deal with them.
    if (!t.empty() && (ParseNumber(t, DecimalSeparator(), value) || ParseNumber(t, '.', value)) &&
        std::isfinite(value))
        return value;
    return std::nullopt;
}

template <typename Integer>
std::optional<Integer> WholeNumber(const std::string& text) {
    const std::string t = Trimmed(text);
    Integer value = 0;
    const auto result = std::from_chars(t.data(), t.data() + t.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" is caught by the end
    // pointer, and a value too large for the type by ec. The test for "-" also refuses "-0".
    if (t.empty() || t[0] == '-' || result.ec != std::errc() || result.ptr != t.data() + t.size())
        return std::nullopt;
    return value;
}

std::string Unsigned(std::uint64_t value) {
    // The largest 64-bit value has 20 digits. to_chars writes no terminator, so the string ends at
    // the returned pointer.
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

}  // namespace

std::string UncertaintyNumberText(double value) {
    std::string text = FormatNumber(value, "##0.0#####");
    const std::string wholeEnd = std::string(1, DecimalSeparator()) + "0";
    // Drops the decimal of a whole number: with a point as separator "2.0" becomes "2", while
    // "0.5" stays.
    if (text.size() > wholeEnd.size() && text.ends_with(wholeEnd))
        text.resize(text.size() - wholeEnd.size());
    return text;
}

UncertaintyForm::UncertaintyForm(const SimulationSettings& s) {
    SetText(UncertaintyBox::TfrWidth, UncertaintyNumberText(s.Widths.Tfr));
    SetText(UncertaintyBox::E0Width, UncertaintyNumberText(s.Widths.LifeExpectancy));
    SetText(UncertaintyBox::MigrationWidth, UncertaintyNumberText(s.Widths.Migration));
    SetText(UncertaintyBox::StateCorrelation, UncertaintyNumberText(s.Widths.StateCorrelation));
    // A negative count would turn into a huge one when cast to unsigned, so it is shown as 0,
    // which Check refuses.
    SetText(UncertaintyBox::Runs, Unsigned(std::uint64_t(std::max(0LL, s.Runs))));
    SetText(UncertaintyBox::Seed, Unsigned(s.Seed));
}

UncertaintyCheck UncertaintyForm::Check() const {
    UncertaintyCheck check;
    auto fail = [&check](UncertaintyBox box, std::string message) {
        check.Message = std::move(message);
        check.FocusBox = box;
        return check;
    };
    SimulationSettings s;
    // Target points into s, so each accepted width lands straight in the settings being built.
    const struct {
        UncertaintyBox Box;
        double* Target;
        const char* Message;
    } widths[] = {
        {UncertaintyBox::TfrWidth, &s.Widths.Tfr,
         "The width of the TFR must be a number of children per woman, 0 or more."},
        {UncertaintyBox::E0Width, &s.Widths.LifeExpectancy,
         "The width of the life expectancy must be a number of years, 0 or more."},
        {UncertaintyBox::MigrationWidth, &s.Widths.Migration,
         "The width of net migration must be a share of it, 0 or more (0.5 for ±50 %)."},
    };
    for (const auto& w : widths) {
        const auto value = Number(Text(w.Box));
        if (!value || *value < 0)
            return fail(w.Box, w.Message);
        *w.Target = *value;
    }
    const auto rho = Number(Text(UncertaintyBox::StateCorrelation));
    if (!rho || *rho < 0 || *rho > 1)
        return fail(UncertaintyBox::StateCorrelation,
                    "The correlation between states must be a number from 0 to 1.");
    s.Widths.StateCorrelation = *rho;
    const auto runs = WholeNumber<long long>(Text(UncertaintyBox::Runs));
    if (!runs || *runs < 1 || *runs > kMaxPathRuns)
        return fail(UncertaintyBox::Runs, "The number of runs must be a whole number from 1 to " +
                                              FormatInteger(kMaxPathRuns) + ".");
    s.Runs = *runs;
    const auto seed = WholeNumber<std::uint64_t>(Text(UncertaintyBox::Seed));
    if (!seed)
        return fail(UncertaintyBox::Seed, "The seed must be a whole number from 0 to 18446744073709551615.");
    s.Seed = *seed;
    check.Settings = s;
    return check;
}

}  // namespace roz
