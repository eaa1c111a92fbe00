// roz-cli variant: a variant of a scenario in one step (constant fertility,
// a fertility shift with its phase-in, a mortality shift, a migration
// factor), the schedules fitted as the value grid fits them, and a note of
// what was done added to the small header; then written as "Save Scenario
// As" does. A fit that cannot reach its target refuses the whole variant:
// nothing is written and the message names the schedule.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "cli_commands.h"
#include "cli_document.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_schedule_options.h"
#include "cli_usage.h"
#include "number_symbols.h"
#include "number_text.h"
#include "scenario_file.h"
#include "scenario_variant.h"
#include "text_encoding.h"
#include "variant_edit.h"

namespace roz::cli {

namespace {

// An unset Note means that none was given and one is made from the options; a given text, even an
// empty one, takes its place.
struct VariantRequest {
    std::string In, Out;
    VariantOptions Options;
    std::optional<std::string> Note;
};

// "0.25,0.4": the values are separated by ","; with "," as the decimal
// separator they take ".".
std::optional<std::vector<double>> NumberList(const std::string& text) {
    // Cuts the text at each comma, and a single item that is no number refuses the whole list.
    // "0.25,0.4" takes two turns: the second finds no further comma, reads to the end of the text
    // and returns both values.
    std::vector<double> values;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(',', start);
        const std::string item =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        double value = 0;
        // Each item is tried with "." first, then with the decimal separator in use. That second
        // try is left out when the separator is ",", because the text has already been cut at
        // every comma.
        if (!ParseNumber(item, '.', value) &&
            (DecimalSeparator() == ',' || !ParseNumber(item, DecimalSeparator(), value)))
            return std::nullopt;
        values.push_back(value);
        if (end == std::string::npos)
            return values;
        start = end + 1;
    }
}

// Returns the reason for a usage error, or nothing when the request is complete. The handlers
// registered here fill the request while ReadInputOutput goes through the arguments; checks that
// concern more than one option come after it, so the order of the options does not matter.
std::optional<std::string> ParseArguments(const Arguments& args, VariantRequest& request) {
    bool phaseIn = false;
    VariantOptions& o = request.Options;
    OptionReader reader;
    reader.AddSwitch("--constant-fertility", [&o] { o.ConstantFertility = true; });
    reader.AddValue("--note", [&request](const std::string& value) -> std::optional<std::string> {
        if (value.find_first_of(";\r\n") != std::string::npos)
            return "--note must be one line without \";\"";
        request.Note = value;
        return std::nullopt;
    });
    reader.AddValue("--phase-in", [&](const std::string& value) -> std::optional<std::string> {
        const auto list = NumberList(value);
        if (!list)
            return "--phase-in must be numbers separated by \",\" (with \".\" decimals)";
        o.PhaseIn = *list;
        phaseIn = true;
        return std::nullopt;
    });
    // Pairs each option with the optional field it fills, so that one handler serves all three. A
    // field left unset means that its option was not given, which the check of --fertility-shift
    // below relies on.
    const std::pair<const char*, std::optional<double>*> numberOptions[] = {
        {"--fertility-shift", &o.FertilityShift},
        {"--mortality-shift", &o.MortalityShift},
        {"--migration-factor", &o.MigrationFactor}};
    for (const auto& option : numberOptions) {
        const char* name = option.first;
        const auto target = option.second;
        // Captures the name and the pointer by value, since the handler runs after this turn of
        // the loop is over; the pointer leads into the caller's request, which is still alive
        // then.
        reader.AddValue(name, [name, target](const std::string& value) -> std::optional<std::string> {
            *target = NumberOption(value);
            if (!*target)
                return std::string(name) + " must be a number";
            return std::nullopt;
        });
    }
    if (auto problem = reader.ReadInputOutput(args, request.In, request.Out,
                                              "variant needs an input and an output file"))
        return problem;
    if (phaseIn && !o.FertilityShift)
        return "--phase-in needs --fertility-shift";
    if (!o.Changes())
        return "variant needs --constant-fertility, --fertility-shift, --mortality-shift or "
               "--migration-factor";
    return std::nullopt;
}

}  // namespace

// Every step that can refuse comes before the output is written: the arguments, reading the input,
// then the fits. A refused fit returns the same exit code as a failed read or write, so only the
// message tells them apart.
int RunVariant(const Arguments& args) {
    VariantRequest request;
    if (const auto problem = ParseArguments(args, request))
        return UsageError(*problem);
    ScenarioDocument document;
    if (!OpenDocument(request.In, request.Out, document))
        return kExitFileError;
    // The write and the status line read through this reference after Apply has run, so it must go
    // on showing the document's current data.
    const Scenario& scenario = document.Data();

    ScenarioVariant variant = MakeVariant(scenario, request.Options);
    if (!variant.Ok()) {
        const ScheduleRefusal& refusal = *variant.Refusal;
        std::string text = refusal.Message.Title + ": " + refusal.Message.Text + "\n";
        const std::string place = RefusalPlace(scenario.Header, variant.RefusedKind, refusal);
        if (!place.empty())
            text += place + "\n";
        PrintError(text + request.Out + " was not written\n");
        return kExitFileError;
    }
    const std::string note = request.Note ? *request.Note : VariantNote(request.Options);
    // The step of "Make Variant...".
    document.Apply(
        MakeVariantEdit(std::move(variant.Arrays), SmallHeaderWithNote(scenario.Header.SmallHeader, note)));

    const FileResult written = WriteScenarioOutput(request.Out, scenario);
    if (!written.Ok) {
        PrintFailure(FileTask::SaveScenario, written, request.Out);
        return kExitFileError;
    }
    // Only Arrays was moved out of the variant, so its counts of fits can still be read; the small
    // header shown is the one that holds the note.
    Status("fitted " + FormatInteger(variant.FertilityFits) + " fertility and " +
           FormatInteger(variant.MortalityFits) +
           " mortality schedule(s); small header: " + scenario.Header.SmallHeader + "\n");
    return kExitOk;
}

}  // namespace roz::cli
