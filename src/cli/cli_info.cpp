// roz-cli info: what a scenario file holds.

#include <string>

#include "cli_commands.h"
#include "cli_output.h"
#include "cli_usage.h"
#include "number_text.h"
#include "scenario_file.h"

namespace roz::cli {

int RunInfo(const Arguments& args) {
    if (args.size() != 1)
        return UsageError("info needs exactly one scenario file");
    Scenario scenario;
    if (!LoadScenario(args[0], scenario))
        return kExitFileError;
    const ScenarioHeader& h = scenario.Header;
    const Dimensions d = scenario.Dims();
    auto line = [](const std::string& key, const std::string& value) { Print(key + ": " + value + "\n"); };
    auto count = [](std::size_t cells) { return FormatNumber(double(cells), "###,###,###,##0"); };

    line("File", h.FileName);
    line("Large header", h.LargeHeader);
    line("Small header", h.SmallHeader);
    line("Years", FormatInteger(h.StartYear) + "-" + FormatInteger(h.EndYear));
    line("Age-group size (n)", FormatInteger(d.n));
    line("Age groups (A)", FormatInteger(d.A));
    line("States (S)", FormatInteger(d.S));
    line("Periods (P)", FormatInteger(d.P));
    line("Extended age groups (E)", FormatInteger(d.E()));
    line("Legend columns", FormatInteger(h.LegendColumns));
    line("Pyramid extent",
         h.PyramidExtent > 0 ? FormatNumber(h.PyramidExtent, "###,###,###,##0") : "automatic");
    std::string labels;
    for (int a = 1; a <= d.A; ++a)
        labels += (a > 1 ? ", " : "") + AgeLabel(h, a - 1);
    line("Age-group labels", labels);
    Print("States:\n");
    for (int s = 0; s < d.S; ++s) {
        const int32_t colour =
            s < int(scenario.Header.StateColors.size()) ? scenario.Header.StateColors[s] : 0;
        Print("  " + FormatInteger(s + 1) + ". " + StateName(h, s) + "  (colour " +
              FormatInteger(colour & 0xFF) + "," + FormatInteger((colour >> 8) & 0xFF) + "," +
              FormatInteger((colour >> 16) & 0xFF) + ")\n");
    }
    Print("Cells:\n");
    line("  Fertility rates", count(scenario.FertilityRates.size()));
    line("  Mortality rates", count(scenario.MortalityRates.size()));
    line("  Migration values", count(scenario.MigrationValues.size()));
    line("  Transition rates", count(scenario.TransitionRates.size()));
    line("  Starting population", count(d.StartingPopulationCells()));
    // The story, which may be long, converted in place and printed as it is.
    std::string& story = scenario.Header.StoryText;
    for (char& c : story)
        if (c == '\r')
            c = '\n';
    if (story.empty()) {
        line("Story", "(none)");
    } else {
        Print("Story: \n");
        Print(story);
        Print("\n");
    }
    return kExitOk;
}

}  // namespace roz::cli
