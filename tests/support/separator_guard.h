#pragma once
// Sets the program-wide number symbols for one test and restores them after.

#include "number_symbols.h"

namespace roz::test {

class SeparatorGuard {
  public:
    SeparatorGuard(char decimal, char grouping)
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
    char oldDecimal_, oldGrouping_;
};

}  // namespace roz::test
