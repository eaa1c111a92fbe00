/*
 * Builds the results file as one string and hands it to the file writer only when it is complete.
 * Small lambdas over the scenario's dimensions give the year and period labels and look up the
 * population, so the sections share one way of counting time. The population table has a line for
 * each state at each time point, while the three indicator sections after it have one line per
 * period. Output order is append order, so headings and values must be added in step.
 */
#include "results_export.h"

#include <cstddef>
#include <span>
#include <string_view>

#include "indicators.h"
#include "number_text.h"

namespace roz {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kWholeNumber = "###########0";
constexpr const char* kIndicator = "###0.0#";

// Appends one ";"-separated field.
void AddField(std::string& text, const std::string& field) {
    // The separator goes before the field, so the first text of a line is appended directly and
    // only what follows it comes through here.
    text += ';';
    text += field;
}

// text with every line break ("\r\n", "\r" or "\n") written as one blank.
std::string OnOneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    // A "\r" directly before "\n" is stepped over, so "a\r\nb" gives "a b", while "\n\r" counts as
    // two breaks and gives two blanks.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            line += ' ';
        } else {
            line += text[i];
        }
    }
    return line;
}

}  // namespace

std::string ResultsFileText(const Scenario& scenario, const ProjectionResult& result) {
    const ScenarioHeader& h = scenario.Header;
    const Dimensions d = scenario.Dims();
    // Negative dimensions count as 0, so the loops below simply do not run.
    const int S = d.S > 0 ? d.S : 0, A = d.A > 0 ? d.A : 0, P = d.P > 0 ? d.P : 0;
    auto year = [&](int t) {
        // The sum is taken in long long, so a late year cannot overflow int. Start year 2000 with
        // n = 5 gives 2015 for t = 3.
        return FormatInteger(static_cast<long long>(h.StartYear) + static_cast<long long>(t) * d.n);
    };
    // Period p runs from time point p to p + 1: from 2000 in steps of 5, period 1 reads
    // "2005-2010".
    auto period = [&](int p) {
        std::string text = year(p);
        text += '-';
        text += year(p + 1);
        return text;
    };
    const std::span<const double> population = result.ProjectedPopulation;
    auto persons = [&](int t, int s, int x, int a) {
        // A position past the end of the array reads as 0, so a short or empty result still gives
        // a table of full size.
        const std::size_t i = PopulationPosition(d, t, s, x, a);
        return i < population.size() ? population[i] : 0.0;
    };

    std::string text;
    text += "ROZ Population Projections Results (";
    // A line break in the path would split the line: each becomes a blank.
    text += OnOneLine(h.FileName);
    text += ")";
    AddField(text, FormatInteger(h.StateCount));
    text += kLineEnd;

    text += "Population";
    text += kLineEnd;
    text += "Year";
    // The columns must match the rows below: the year, then for each sex the state and A age
    // groups, 1 + 2·(A + 1) fields in all.
    for (const char* sex : {" (male)", " (female)"}) {
        text += ";State";
        text += sex;
        for (int a = 0; a < A; ++a)
            AddField(text, AgeLabel(h, a));
    }
    text += kLineEnd;
    // The bound is inclusive because P periods have P + 1 time points: 3 periods and 2 states give
    // 8 lines.
    for (int t = 0; t <= P; ++t) {
        for (int s = 0; s < S; ++s) {
            const std::string name = StateName(h, s);
            text += year(t);
            for (int x = 0; x < 2; ++x) {
                AddField(text, name);
                for (int a = 0; a < A; ++a)
                    AddField(text, FormatNumber(persons(t, s, x, a), kWholeNumber));
            }
            text += kLineEnd;
        }
    }

    // The three indicator sections: a heading, the column names, one line per period.
    auto section = [&](const char* title, const char* columns) {
        text += title;
        text += kLineEnd;
        text += columns;
        text += kLineEnd;
    };
    // Calls value(p, x) with x = 0 for the males' column and 1 for the females'.
    auto bySex = [&](const char* pattern, auto value) {
        for (int p = 0; p < P; ++p) {
            text += period(p);
            for (int x = 0; x < 2; ++x)
                AddField(text, FormatNumber(value(p, x), pattern));
            text += kLineEnd;
        }
    };

    section("Life Expectancy", "Year;Males;Females");
    bySex(kIndicator, [&](int p, int x) {
        return TotalLifeExpectancy(d, result.LifeExpectancy, result.PopulationTotals, p, x);
    });

    // This section has a single value per line, so it cannot go through bySex, which writes two.
    section("Total Fertility Rate", "Year;TFR");
    for (int p = 0; p < P; ++p) {
        text += period(p);
        AddField(text, FormatNumber(TotalTFR(d, scenario.FertilityRates, population, p), kIndicator));
        text += kLineEnd;
    }

    section("Net Migration", "Year;Males;Females");
    bySex(kWholeNumber, [&](int p, int x) { return TotalNetMigration(d, scenario.MigrationValues, p, x); });
    return text;
}

FileResult ExportResults(const std::string& path, const Scenario& scenario, const ProjectionResult& result,
                         const FileWriteHooks* hooks, InPlaceRewrite inPlace) {
    return WriteFileAtomically(path, ResultsFileText(scenario, result), hooks, inPlace);
}

std::string ProposedResultsFileName(const std::string& scenarioFileName) {
    // Only the file's own name has an extension; a "." in a folder name is
    // part of that folder.
    const std::size_t slash = scenarioFileName.rfind('/');
    // Without a slash the name starts at 0. In "/a/b.c/run" it starts at 7 and the last "." is at
    // 4, before the name, so ".csv" is appended.
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = scenarioFileName.rfind('.');
    // A name that starts with its only "." (a hidden file such as ".roz") has
    // no extension either.
    if (dot == std::string::npos || dot <= nameStart)
        return scenarioFileName + ".csv";
    return scenarioFileName.substr(0, dot) + ".csv";
}

}  // namespace roz
