#pragma once
// The texts of the value grid's messages, shared by the window and roz-cli:
// the engine reports what went wrong as a kind, and both front ends show the
// same words. Numbers in them use DecimalSeparator().

#include <optional>
#include <string>

#include "schedule_values.h"

namespace roz {

struct ScheduleMessage {
    std::string Title;
    std::string Text;
};

// The message for a value that failed its check (title "Value").
ScheduleMessage ValueCheckMessage(ValueCheck check, int n);

// The message of an "&Apply" outcome, or nothing where the grid shows none
// (fitted, unchanged, all zero, a target that does not read: only a beep).
// A is the number of age groups.
std::optional<ScheduleMessage> ApplyOutcomeMessage(const ApplyResult& result, int n, int A);

// A change by a percentage below −100 (title "Change"): it would turn every
// value around its sign.
ScheduleMessage PercentageBelowLimitMessage();

}  // namespace roz
