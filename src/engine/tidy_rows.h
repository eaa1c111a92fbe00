#pragma once
// Rows of the tidy tables for other programs: fields appended with ","
// between them, names quoted as RFC 4180 asks, whole numbers plain, other
// numbers in the shortest form that reads back to the same double, with "."
// in every locale; an undefined value an empty field; LF at the end.
//
// Every table with an age column ends with the same two columns of the age
// group, so that readers taking columns by name keep working: age_span, the
// group's width in years (empty for the open last group, where the UN's
// tables write −1), and age_label, the scenario's label ("0-4", "100+").

#include <string>
#include <string_view>

#include "scenario.h"

namespace roz {

class TidyRow {
  public:
    explicit TidyRow(std::string& out) : out_(out) {}
    TidyRow& Text(std::string_view field);
    // A name: also "NA" in quotes, which a bare NA (R's missing value) would
    // not be.
    TidyRow& Name(std::string_view field);
    TidyRow& Integer(long long value);
    TidyRow& Number(double value);
    TidyRow& Empty();
    // age_span and age_label of age group a (from 0) of the scenario.
    TidyRow& AgeColumns(const ScenarioHeader& header, int a);
    void End();

  private:
    void Separate();
    std::string& out_;
    bool first_ = true;
};

// The names of the two age columns, as they end every header with an age.
inline constexpr std::string_view kAgeColumns = "age_span,age_label";

}  // namespace roz
