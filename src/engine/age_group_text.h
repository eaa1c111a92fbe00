#pragma once
// Age groups as tables name them: by their lower bound ("75"), or by a label
// as the scenario's axis and the UN's tables write it: "0-4" (also with an
// en dash), "100+", "0" (a single year), and "85 +" or "5 - 9" with blanks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roz {

struct AgeGroupText {
    int Start = 0;
    int Span = 0;  // years; −1 for an open group ("100+")
};

// The group a label names; nullopt when it names none ("x", "9-5").
std::optional<AgeGroupText> ParseAgeGroupLabel(std::string_view text);

// The label of a group: "0-4", "100+", "1" for a single year.
std::string AgeGroupLabel(int start, int span);

// The scenario's age group (0 … A−1 of n years, the last one open) that a
// label names: one of the scenario's own labels as they stand (blanks
// aside), or a label whose start and span are those of a group.
std::optional<int> ScenarioGroupOfLabel(std::string_view label, int n, int A,
                                        const std::vector<std::string>& labels);

}  // namespace roz
