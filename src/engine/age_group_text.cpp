/*
 * Translates between age group labels and numbers, and finds the scenario group that a label
 * means. A label is split at a plus sign or a dash into whole years, giving a start and a span.
 * The scenario lookup compares the label with the scenario's own labels first and parses it only
 * when none matches.
 */
#include "age_group_text.h"

#include <charconv>

#include "data_import_fields.h"

namespace roz {

using data_import_fields::Trimmed;

namespace {

// A whole number of years from 0 on.
std::optional<int> Years(std::string_view text) {
    text = Trimmed(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, so "5a" is refused although its 5 reads; a number too large for int
    // fails through the error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<AgeGroupText> ParseAgeGroupLabel(std::string_view text) {
    text = Trimmed(text);
    if (text.ends_with('+')) {
        const auto start = Years(text.substr(0, text.size() - 1));
        if (!start)
            return std::nullopt;
        return AgeGroupText{*start, -1};
    }
    std::size_t dash = text.find('-');
    std::size_t dashLength = 1;
    if (dash == std::string_view::npos) {
        dash = text.find("\u2013");  // an en dash, as typeset tables write it
        // The en dash takes three bytes in UTF-8, and all of them must be skipped before the upper
        // age.
        dashLength = 3;
    }
    if (dash == std::string_view::npos) {
        const auto start = Years(text);
        if (!start)
            return std::nullopt;
        return AgeGroupText{*start, 1};
    }
    const auto start = Years(text.substr(0, dash));
    const auto last = Years(text.substr(dash + dashLength));
    if (!start || !last || *last < *start)
        return std::nullopt;
    // Both ends are included: "0-4" gives 4 - 0 + 1 = 5 years.
    return AgeGroupText{*start, *last - *start + 1};
}

std::string AgeGroupLabel(int start, int span) {
    if (span < 0)
        return std::to_string(start) + "+";
    if (span == 1)
        return std::to_string(start);
    return std::to_string(start) + "-" + std::to_string(start + span - 1);
}

std::optional<int> ScenarioGroupOfLabel(std::string_view label, int n, int A,
                                        const std::vector<std::string>& labels) {
    auto trimmed = [](std::string_view t) {
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
            t.remove_prefix(1);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
            t.remove_suffix(1);
        return t;
    };
    const std::string_view text = trimmed(label);
    if (text.empty())
        return std::nullopt;
    for (int a = 0; a < A && std::size_t(a) < labels.size(); ++a)
        if (text == trimmed(labels[std::size_t(a)]))
            return a;
    const auto group = ParseAgeGroupLabel(text);
    // Testing n first keeps the remainder and the division from dividing by zero.
    if (!group || n <= 0 || group->Start % n != 0 || group->Start / n >= A)
        return std::nullopt;
    const int a = group->Start / n;
    const bool open = a + 1 == A;
    // With n = 5 and A = 21, "5-9" gives group 1 and "100+" group 20, but "80+" is refused because
    // group 16 is closed, and "5" because it spans one year.
    if (open ? group->Span < 0 : group->Span == n)
        return a;
    return std::nullopt;
}

}  // namespace roz
