// roz-cli variant against schedules fitted one by one: random scenarios and
// Finland, each option alone, the UN's high and low variants and all of them
// together, the file compared byte for byte with the expected scenario; and
// unreachable targets refused with the schedule named and nothing written.
#include <gtest/gtest.h>

#include <random>

#include "run_program.h"
#include "scenario_file.h"
#include "separator_guard.h"
#include "variant_expectation.h"

namespace roz {
namespace {

// One change said twice: Args as the program's command line has it, Options as the expectation is
// computed from it. The two must agree, or the comparison fails for a reason that lies in the
// table. Note is the text the program should add to the small header.
struct VariantCase {
    std::vector<std::string> Args;
    VariantOptions Options;
    const char* Note;
};

std::vector<VariantCase> Cases() {
    std::vector<VariantCase> cases;
    // The parameter set is auto because every lambda has a type of its own. It starts from default
    // options, so a case changes nothing but what its lambda names.
    auto add = [&](std::vector<std::string> args, const char* note, auto set) {
        VariantOptions o;
        set(o);
        cases.push_back({std::move(args), o, note});
    };
    add({"--constant-fertility"}, "constant fertility",
        [](VariantOptions& o) { o.ConstantFertility = true; });
    add({"--fertility-shift", "0.3"}, "high fertility (+0.3)",
        [](VariantOptions& o) { o.FertilityShift = 0.3; });
    // The phase-in values stand for the first periods and the full shift for those after them:
    // +0.25 in the first, +0.4 in the second, +0.5 from the third on.
    add({"--fertility-shift", "0.5", "--phase-in", "0.25,0.4"}, "high fertility (+0.25, +0.4, then +0.5)",
        [](VariantOptions& o) {
            o.FertilityShift = 0.5;
            o.PhaseIn = {0.25, 0.4};
        });
    // The list of negative steps starts with a minus sign, which also shows that a value beginning
    // with a dash is read as a value.
    add({"--fertility-shift", "-0.5", "--phase-in", "-0.25,-0.4"}, "low fertility (-0.25, -0.4, then -0.5)",
        [](VariantOptions& o) {
            o.FertilityShift = -0.5;
            o.PhaseIn = {-0.25, -0.4};
        });
    add({"--mortality-shift", "2"}, "low mortality (life expectancy +2)",
        [](VariantOptions& o) { o.MortalityShift = 2; });
    add({"--mortality-shift", "-1.5"}, "high mortality (life expectancy -1.5)",
        [](VariantOptions& o) { o.MortalityShift = -1.5; });
    add({"--migration-factor", "0"}, "zero migration", [](VariantOptions& o) { o.MigrationFactor = 0; });
    add({"--migration-factor", "0.5"}, "migration x0.5", [](VariantOptions& o) { o.MigrationFactor = 0.5; });
    // Options in any order; the changes in theirs.
    add({"--migration-factor", "2", "--mortality-shift", "1", "--fertility-shift", "-0.2",
         "--constant-fertility", "--note", "everything"},
        "everything", [](VariantOptions& o) {
            o.ConstantFertility = true;
            o.FertilityShift = -0.2;
            o.MortalityShift = 1;
            o.MigrationFactor = 2;
        });
    return cases;
}

// Runs each case on the scenario file `in` and compares the output with the
// scenario as read, its arrays fitted one by one and the note added.
void ExpectEveryCase(const std::string& in, const test::ScratchFolder& folder) {
    // This is the scenario read back from the file, not the one in the caller's memory, so that
    // both sides start from the same values as the program does.
    Scenario scenario;
    ASSERT_TRUE(ReadScenarioFile(in, scenario).Ok);
    for (const VariantCase& c : Cases()) {
        SCOPED_TRACE(c.Note);
        const std::string out = folder / "variant.roz";
        // The cases write their numbers with a point, as in 0.25,0.4 where the comma parts the
        // list, so the run is told the separator instead of relying on a default.
        std::vector<std::string> args{"--decimal-separator", ".", "variant", in, out};
        args.insert(args.end(), c.Args.begin(), c.Args.end());
        const test::ProgramRun run = test::RunProgram(ROZ_CLI, args, folder);
        // Stops at the first failing case, since there would be no output to compare; the
        // program's own message is shown with it.
        ASSERT_EQ(run.Status, 0) << run.Err;
        // Starts as a copy of the input, so whatever the variant does not concern, such as the
        // transition rates and the starting population, must come through to the last byte.
        Scenario expected = scenario;
        VariantArrays arrays = test::ExpectedVariant(scenario, c.Options);
        expected.FertilityRates = arrays.FertilityRates;
        expected.MortalityRates = arrays.MortalityRates;
        expected.MigrationValues = arrays.MigrationValues;
        // A small header "Medium" becomes "Medium - zero migration"; an empty one becomes the note
        // alone, with no dash before it.
        expected.Header.SmallHeader =
            scenario.Header.SmallHeader.empty() ? c.Note : scenario.Header.SmallHeader + " - " + c.Note;
        EXPECT_EQ(test::FileBytes(out), ScenarioFileText(expected));
        // The next case writes to the same name. Removing the file keeps a run that wrote nothing
        // from being compared with the output of the case before.
        std::filesystem::remove(out);
    }
}

TEST(CliVariant, RandomScenariosEqualSchedulesFittedOneByOne) {
    const test::SeparatorGuard dot('.', ',');
    test::ScratchFolder folder;
    // The seed is fixed, so the scenario that a failure names by its number is drawn again on the
    // next run.
    std::mt19937 random(24);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        Scenario sc = test::RandomScenario(random);
        // Even rounds have a small header and odd rounds none, three of each, so that both ways of
        // adding the note are covered.
        sc.Header.SmallHeader = i % 2 == 0 ? "Medium" : "";
        const std::string in = folder / "random.roz";
        ASSERT_TRUE(WriteScenarioFile(in, sc).Ok);
        ExpectEveryCase(in, folder);
    }
}

TEST(CliVariant, FinlandEqualsSchedulesFittedOneByOne) {
    const test::SeparatorGuard dot('.', ',');
    test::ScratchFolder folder;
    ExpectEveryCase(ROZ_EXAMPLES_DIR "/finland-1990.roz", folder);
}

TEST(CliVariant, UnreachableTargetsAreRefusedWithTheScheduleNamedAndNothingWritten) {
    test::ScratchFolder folder;
    const std::string finland = ROZ_EXAMPLES_DIR "/finland-1990.roz";
    const std::string four = ROZ_EXAMPLES_DIR "/four-regions.roz";
    // With --phase-in 0,0 the first two periods keep their fertility and the third takes the full
    // -3. Finland's periods last one year from 1990, so the message names 1992 - 1993, where the
    // same shift without a phase-in already fails in 1990 - 1991. The migration factor belongs to
    // no single schedule, and its message has no line with a place and period.
    const struct {
        std::string In;
        std::vector<std::string> Options;
        const char* Message;
    } cases[] = {
        {finland,
         {"--fertility-shift", "-3"},
         "Fertility: Total fertility should not be < than 0!\nFinland, 1990 - 1991\n"},
        // Only the third period falls below 0.
        {finland,
         {"--fertility-shift", "-3", "--phase-in", "0,0"},
         "Fertility: Total fertility should not be < than 0!\nFinland, 1992 - 1993\n"},
        {four,
         {"--mortality-shift", "30"},
         "Mortality: Life expectancy should not be < (agegroup size / 2) or > than 96.66!\n"
         "Capital, males, 1990 - 1995\n"},
        {four,
         {"--migration-factor", "-1"},
         "Migration: The migration factor should not be smaller than 0!\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Options[0]);
        const std::string out = folder / "refused.roz";
        std::vector<std::string> args{"--decimal-separator", ".", "variant", c.In, out};
        args.insert(args.end(), c.Options.begin(), c.Options.end());
        const test::ProgramRun run = test::RunProgram(ROZ_CLI, args, folder);
        EXPECT_EQ(run.Status, 1);
        // The whole of stderr is compared: the reason, the schedule where there is one, and last
        // the path that was not written.
        EXPECT_EQ(run.Err, std::string(c.Message) + out + " was not written\n");
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

}  // namespace
}  // namespace roz
