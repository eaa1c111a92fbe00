/*
 * Turns the kinds reported by the value check and by the fitting into titled texts.
 * ApplyOutcomeMessage hands a failed cell on to ValueCheckMessage, so a bad value is described in
 * the same words whichever of the two is called. Limits quoted in a text are computed from n and A
 * at that moment, and no state is kept between calls.
 */
#include "schedule_messages.h"

#include "number_text.h"

namespace roz {

// Valid leaves Text empty, so callers test the check first.
ScheduleMessage ValueCheckMessage(ValueCheck check, int n) {
    ScheduleMessage m{"Value", {}};
    switch (check) {
        case ValueCheck::Valid:
            break;
        case ValueCheck::NotANumber:
            m.Text = "This is not a valid numeric expression!";
            break;
        case ValueCheck::BelowZero:
            m.Text = "In this case value should not be smaller than 0!";
            break;
        case ValueCheck::MortalityTooLarge:
            // The limit is 2/n: for n = 5 it is 0.4, where 5·0.4 / (1 + 2.5·0.4) = 2/2 reaches 1.
            m.Text = "In this case value should not be equal or larger than " +
                     FormatNumber(2.0 / n, ScheduleValueFormat(ParameterKind::Mortality)) + "!";
            break;
        case ValueCheck::AboveOne:
            m.Text = "In this case value should not be larger than 1!";
            break;
    }
    return m;
}

std::optional<ScheduleMessage> ApplyOutcomeMessage(const ApplyResult& result, int n, int A) {
    switch (result.Outcome) {
        case ApplyOutcome::InvalidValues:
            return ValueCheckMessage(result.Check.Check, n);
        case ApplyOutcome::FertilityBelowZero:
            return ScheduleMessage{"Fertility", "Total fertility should not be < than 0!"};
        case ApplyOutcome::LifeExpectancyOutOfRange:
            // Taking off 0.005 turns rounding to two decimals into rounding down. A maximum of
            // 86.6667 would print as 86.67, which is itself refused; less 0.005 it prints as
            // 86.66, which is accepted.
            return ScheduleMessage{"Mortality",
                                   "Life expectancy should not be < (agegroup size / 2) or > than " +
                                       FormatNumber(MaxLifeExpectancy(n, A) - 0.005, "###0.0#") + "!"};
        case ApplyOutcome::DistributionZero:
            return ScheduleMessage{"Distribution",
                                   "No factor can be found to set the rate to the given value, as the "
                                   "distribution result is 0!"};
        case ApplyOutcome::TargetTooLarge:
            return ScheduleMessage{"Target", "The target is too large for these values."};
        case ApplyOutcome::ZeroSchedule:
            return ScheduleMessage{"Target",
                                   "Every value of the schedule is 0, so no factor can bring it to the "
                                   "target!"};
        // Listed one by one instead of under a default, so that a compiler can warn when a new
        // outcome has no case.
        case ApplyOutcome::Fitted:
        case ApplyOutcome::Unchanged:
        case ApplyOutcome::AllZero:
        case ApplyOutcome::TargetNotANumber:
            break;
    }
    return std::nullopt;
}

ScheduleMessage PercentageBelowLimitMessage() {
    return {"Change", "The percentage should not be smaller than -100!"};
}

}  // namespace roz
