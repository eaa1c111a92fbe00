// The editor's "a" and roz-cli change make the same file: every shared case
// (kind, state, sex, period, percentage) through the editor's working copy,
// written back and saved, against the file the command writes, and where
// the copy sentence can say the case, through the sentence as well; a
// refusal leaves the editor unchanged, writes nothing and says the same.
#include <gtest/gtest.h>

#include "arrays_edit.h"
#include "number_symbols.h"
#include "parameter_edits.h"
#include "run_program.h"
#include "scenario_file.h"
#include "schedule_change_cases.h"
#include "value_grid_form.h"

namespace roz {
namespace {

bool One(const char* choice) {
    return choice && std::string(choice) != "all";
}

ParameterKind ParameterKindOf(ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Fertility:
            return ParameterKind::Fertility;
        case ParameterKind::Mortality:
            return ParameterKind::Mortality;
        case ParameterKind::Migration:
            return ParameterKind::Migration;
        case ParameterKind::Transitions:
            break;
    }
    return ParameterKind::Transitions;
}

// The editor's sentence names one state (or pair) or all states (all
// pairs), one sex or both, and every period: run the case that way as well
// where it can. A transition case's one state is an origin with all its
// pairs, which the sentence cannot name.
bool SentenceCanSayIt(const test::ChangeCase& c) {
    return !One(c.Period) && (test::KindOf(c) != ParameterKind::Transitions || !One(c.State));
}

// The case as the copy sentence says it, with "a".
void SayWithTheSentence(ParameterEdits& sentence, const test::ChangeCase& c) {
    if (One(c.State))
        sentence.SelectItem(std::stoi(c.State) - 1);
    else
        sentence.SelectTargetStates(CopyTargetStates::All);
    if (sentence.HasSex()) {
        if (One(c.Sex))
            sentence.SelectSex(std::string(c.Sex) == "m" ? 0 : 1);
        else
            sentence.SelectTargetSex(ParameterEdits::kBothSexes);
    }
    sentence.SelectCopyAll(true);
}

TEST(ScheduleChangeCli, TheCommandWritesWhatTheEditorsAWrites) {
    const std::string in = ROZ_DATA_DIR "/examples/four-regions.roz";
    Scenario scenario;
    ASSERT_TRUE(ReadScenarioFile(in, scenario).Ok);
    const std::string separator(1, DecimalSeparator());
    test::ScratchFolder folder;
    for (const test::ChangeCase& c : test::kChangeCases) {
        SCOPED_TRACE(test::CaseName(c));
        const ParameterKind kind = test::KindOf(c);
        ParameterEdits editor(scenario, ParameterKindOf(kind));
        const bool changed = editor.ChangeByPercentage(test::ScopeOf(c, scenario), test::PercentOf(c));

        const std::string out = folder / "out.roz";
        std::vector<std::string> args{"--decimal-separator", separator, "change"};
        for (const std::string& arg : test::ChangeArguments(c, in, out))
            args.push_back(arg);
        const test::ProgramRun run = test::RunProgram(ROZ_CLI, args, folder);
        if (SentenceCanSayIt(c)) {
            ParameterEdits sentence(scenario, ParameterKindOf(kind));
            SayWithTheSentence(sentence, c);
            EXPECT_EQ(sentence.ApplyCopyOrChange(CopyCommand::ChangeAllYears, test::PercentOf(c)), changed);
            EXPECT_EQ(sentence.WorkingValues(), editor.WorkingValues());
            ASSERT_EQ(sentence.ChangeRefusalMessage().has_value(), editor.ChangeRefusalMessage().has_value());
            if (sentence.ChangeRefusalMessage()) {
                EXPECT_EQ(sentence.ChangeRefusalMessage()->Text, editor.ChangeRefusalMessage()->Text);
            }
        }
        if (c.Refused) {
            EXPECT_FALSE(changed);
            EXPECT_FALSE(editor.UndoEnabled());
            EXPECT_EQ(editor.WorkingValues(), ParameterArrayOf(scenario, kind));
            ASSERT_TRUE(editor.ChangeRefusalMessage());
            const ScheduleMessage message = *editor.ChangeRefusalMessage();
            EXPECT_EQ(message.Title, c.Refused);
            EXPECT_EQ(run.Status, 1) << run.Err;
            EXPECT_FALSE(std::filesystem::exists(out));
            // The same words, the place on the line after the message.
            std::string said = message.Title + ": " + message.Text;
            for (char& ch : said)
                ch = ch == '\r' ? '\n' : ch;
            EXPECT_EQ(run.Err.rfind(said + "\n", 0), 0u) << run.Err;
            continue;
        }
        ASSERT_TRUE(changed) << editor.ChangeRefusalMessage()->Text;
        ASSERT_EQ(run.Status, 0) << run.Err;
        Scenario saved = scenario;
        MakeParameterEdit(editor.Kind(), editor.WorkingValues())->Apply(saved);
        EXPECT_EQ(test::FileBytes(out), ScenarioFileText(saved));
        std::filesystem::remove(out);
    }
}

TEST(ScheduleChangeCli, TheSentencesAIsRefusedWithTheGridsMessage) {
    Scenario scenario;
    ASSERT_TRUE(ReadScenarioFile(ROZ_DATA_DIR "/examples/four-regions.roz", scenario).Ok);
    ParameterEdits editor(scenario, ParameterKind::Fertility);
    editor.SelectCopyAll(true);
    EXPECT_FALSE(editor.ApplyCopyOrChange(CopyCommand::ChangeAllYears, -150));
    ASSERT_TRUE(editor.ChangeRefusal());
    EXPECT_EQ(editor.ChangeRefusalMessage()->Text, "The percentage should not be smaller than -100!");
    EXPECT_EQ(editor.WorkingValues(), scenario.FertilityRates);
    EXPECT_FALSE(editor.UndoEnabled());
    // The next command that runs clears it.
    EXPECT_TRUE(editor.ApplyCopyOrChange(CopyCommand::ChangeAllYears, -10));
    EXPECT_FALSE(editor.ChangeRefusal());
}

}  // namespace
}  // namespace roz
