#pragma once
// Sets the program-wide number symbols for one test and restores them after.

#include <string>
#include <string_view>

#include "number_symbols.h"

namespace roz::test {

class SeparatorGuard {
  public:
    SeparatorGuard(char decimal, char grouping) : SeparatorGuard(decimal, std::string(1, grouping)) {}
    // A grouping text in UTF-8, e.g. "\u202F".
    SeparatorGuard(char decimal, std::string_view grouping)
        : oldDecimal_(DecimalSeparator()), oldGrouping_(GroupingSeparator()) {
        SetDecimalSeparator(decimal);
        SetGroupingSeparator(grouping);
    }
    ~SeparatorGuard() {
        SetDecimalSeparator(oldDecimal_);
        SetGroupingSeparator(oldGrouping_);
    }
    SeparatorGuard(const SeparatorGuard&) = delete;
    SeparatorGuard& operator=(const SeparatorGuard&) = delete;

  private:
    char oldDecimal_;
    std::string oldGrouping_;
};

}  // namespace roz::test
