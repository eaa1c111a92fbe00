/*
 * Puts the rows of an inputs table into copies of a scenario's arrays. Constructing a TableImport
 * fills the result from the base scenario and indexes its state names. Run then reads the header,
 * which fixes where each column lies, and hands every data row of the header's width to ReadRow.
 * ReadRow resolves parameter, state, sex, year and age to one cell and writes the value only after
 * all checks have passed. A refused row leaves its reason in the result and reading goes on, so
 * accepted rows and reasons can stand side by side.
 */
#include "table_import.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "age_group_text.h"
#include "data_import_fields.h"
#include "data_numbers.h"
#include "number_text.h"
#include "schedule_change.h"
#include "schedule_values.h"
#include "text_encoding.h"

namespace roz {

namespace {

// The age may also come as the UN's AgeGrpStart, or as a label: the
// program's age_label ("0-4", "75+") or the UN's AgeGrp.
enum Column {
    kParameter,
    kState,
    kToState,
    kSex,
    kYear,
    kAge,
    kValue,
    kAgeGroupStart,
    kAgeLabel,
    kAgeGroup,
    kColumnCount
};
// Indexed by Column, as is kRequired: a new column needs its entry at the same place in all three.
// The names are in lower case because ReadHeader lowers the header's fields before comparing.
constexpr const char* kColumnNames[kColumnCount] = {
    "parameter", "state", "to_state", "sex", "year", "age", "value", "agegrpstart", "age_label", "agegrp"};
// to_state and sex may be left out: a table of fertility alone needs
// neither, one without transitions no to_state; the age in one of its forms.
constexpr bool kRequired[kColumnCount] = {true, true, false, false, true, false, true, false, false, false};
// Progress and the cancel flag are looked at after this many records.
constexpr std::size_t kRecordsPerCheck = 4096;

using data_import_fields::Lower;
using data_import_fields::NamesNonFinite;
using data_import_fields::ParameterOf;
using data_import_fields::Quoted;
using data_import_fields::SexOf;
using data_import_fields::WholeNumber;

// Everything that is not one of the first three becomes Transitions, Population too, so
// LimitReason deals with the population before it asks for a kind.
ParameterKind KindOf(DataParameter parameter) {
    return parameter == DataParameter::Fertility   ? ParameterKind::Fertility
           : parameter == DataParameter::Mortality ? ParameterKind::Mortality
           : parameter == DataParameter::Migration ? ParameterKind::Migration
                                                   : ParameterKind::Transitions;
}

// One import of one table. It keeps a reference to the result and a view of the file name, so both
// must outlive it. namedOn_ is not cleared between runs: a second Run on the same object would
// find the cells of the first already taken.
class TableImport {
  public:
    // Only the arrays of the result are set up here; Counts, Reasons and MoreReasons go on from
    // what the result already holds.
    TableImport(const Scenario& base, std::string_view fileName, DataImport& result)
        : d_(base.Dims()),
          n_(base.Header.AgeGroupSize),
          start_(base.Header.StartYear),
          ageLabels_(base.Header.AgeLabels),
          fileName_(fileName),
          result_(result) {
        // Brings each array to the exact size the dimensions ask for: a shorter one is filled up
        // with zeros, a longer one is cut. The positions computed in ReadRow rely on that size.
        auto copy = [](const std::vector<double>& from, std::size_t cells, std::vector<double>& to) {
            to.assign(cells, 0.0);
            std::copy_n(from.begin(), std::min(cells, from.size()), to.begin());
        };
        copy(base.StartingPopulation, d_.StartingPopulationCells(), result_.StartingPopulation);
        copy(base.FertilityRates, d_.FertilityCells(), result_.FertilityRates);
        copy(base.MortalityRates, d_.MortalityCells(), result_.MortalityRates);
        copy(base.MigrationValues, d_.MigrationCells(), result_.MigrationValues);
        copy(base.TransitionRates, d_.TransitionCells(), result_.TransitionRates);
        // Must follow the copies above, since each list of line numbers takes its size from the
        // array already filled.
        for (const DataParameter parameter : kDataParameters)
            namedOn_[std::size_t(parameter)].assign(Cells(parameter).size(), 0);
        const std::vector<std::string> names = StateNamesOf(base);
        for (std::size_t s = 0; s < names.size(); ++s) {
            // Names are trimmed here and again in StateOf, so that blanks around a name do not
            // matter on either side.
            const auto [it, added] = stateByName_.emplace(std::string(TrimmedTableName(names[s])), int(s));
            if (!added)
                it->second = -1;  // a name two states share names neither
        }
    }

    TableReading Run(CsvReader& reader, const DecodedText* decoded, const ImportControl& control) {
        // Set before anything else, because ReadHeader, Field and ReadRow ask the reader whether a
        // field of the current record was cut or quoted.
        reader_ = &reader;
        // Spreadsheets of comma locales write ";" between fields and a
        // decimal comma.
        decimalComma_ = reader.Separator() == ';';
        std::vector<std::string> fields;
        if (!reader.Next(fields)) {
            // The encoding is looked at before any other complaint, here and below: text that was
            // decoded wrongly is to be read again, and reasons drawn from it would mislead.
            if (decoded && decoded->InvalidUtf8())
                return TableReading::NotUtf8;
            Refuse(reader.Error().empty() ? 1 : reader.Line(),
                   reader.Error().empty() ? "the file holds no header row" : reader.Error());
            return TableReading::Finished;
        }
        // Kept now because the reader's count and line move on with every record. The count comes
        // from the reader and not from the vector, as ReadHeader tests it against the limit on
        // columns.
        const std::size_t headerFields = reader.FieldCount();
        const std::size_t headerLine = reader.Line();
        if (!ReadHeader(headerLine, fields))
            return decoded && decoded->InvalidUtf8() ? TableReading::NotUtf8 : TableReading::Finished;
        std::size_t rows = 0;
        while (reader.Next(fields)) {
            if (decoded && decoded->InvalidUtf8())
                return TableReading::NotUtf8;
            // Rows are counted before their width is checked, so a table whose rows are all
            // malformed is not also reported as holding none.
            if (++rows % kRecordsPerCheck == 0) {
                if (control.Cancel && control.Cancel->load(std::memory_order_relaxed))
                    return TableReading::Cancelled;
                if (control.Progress && decoded)
                    control.Progress(decoded->BytesRead());
            }
            // A row of another width is refused but does not end the reading. ReadRow indexes the
            // fields by the header's positions and would reach past the end of a shorter row.
            if (reader.FieldCount() != headerFields) {
                Refuse(reader.Line(), FormatInteger((long long)reader.FieldCount()) +
                                          " fields where the header has " +
                                          FormatInteger((long long)headerFields));
                continue;
            }
            ReadRow(reader.Line(), fields);
        }
        // Asked once more because invalid bytes may have turned up in the last read, the one that
        // ended the loop.
        if (decoded && decoded->InvalidUtf8())
            return TableReading::NotUtf8;
        // A reader error ends the loop just as the end of the text does; only this test tells them
        // apart. The rows before it have already been put into their cells.
        if (!reader.Error().empty())
            Refuse(reader.Line(), reader.Error());
        else if (rows == 0)
            Refuse(headerLine + 1, "the file holds no rows of values");
        return TableReading::Finished;
    }

  private:
    // Finds the known columns in any order and ignores unknown ones. Apart from too many columns,
    // which ends it at once, the problems are gathered, so that one reading reports every doubled
    // or missing column.
    bool ReadHeader(std::size_t line, const std::vector<std::string>& fields) {
        column_.fill(-1);
        if (reader_->FieldCount() > kMaxCsvFields) {
            Refuse(line, "the header has more than " + FormatInteger((long long)kMaxCsvFields) + " columns");
            return false;
        }
        bool ok = true;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Sixteen characters are enough: the longest known name has 11, so a longer header
            // field stays too long to match even after the cut.
            const std::string name = Lower(fields[i].substr(0, 16));
            for (int c = 0; c < kColumnCount; ++c) {
                if (name != kColumnNames[c] || reader_->Cut(i))
                    continue;
                if (column_[c] >= 0) {
                    Refuse(line, "the column " + Quoted(kColumnNames[c]) + " appears twice");
                    ok = false;
                }
                column_[c] = int(i);
            }
        }
        for (int c = 0; c < kColumnCount; ++c)
            if (kRequired[c] && column_[c] < 0) {
                Refuse(line, "the required column " + Quoted(kColumnNames[c]) + " is missing");
                ok = false;
            }
        // kRequired cannot express "one of four", so the age is checked apart. ReadRow relies on
        // this when it falls through to the label columns.
        if (column_[kAge] < 0 && column_[kAgeGroupStart] < 0 && column_[kAgeLabel] < 0 &&
            column_[kAgeGroup] < 0) {
            Refuse(line, "the required column \"age\" is missing");
            ok = false;
        }
        return ok;
    }

    // A column's field; a bare NA, R's missing value, is the empty field.
    std::string_view Field(const std::vector<std::string>& fields, Column c) const {
        if (column_[c] < 0)
            return {};
        const std::size_t i = std::size_t(column_[c]);
        // A quoted "NA" is kept as text, so a state that really bears this name can still be
        // given.
        if (fields[i] == "NA" && !reader_->Quoted(i))
            return {};
        return fields[i];
    }

    // The state a field names: its name, or its number 1 … S; −1 when none.
    int StateOf(std::string_view text) const {
        // Names go before numbers: with a state called "2" in third place, the text 2 means the
        // third state. A name shared by several states yields −1 here and is not tried as a
        // number.
        const auto it = stateByName_.find(std::string(TrimmedTableName(text)));
        if (it != stateByName_.end())
            return it->second;
        const auto number = WholeNumber(text);
        if (number && *number >= 1 && *number <= d_.S)
            return int(*number - 1);
        return -1;
    }

    std::string StateReason(std::string_view text, const char* column) const {
        // Called after StateOf has failed; it looks the name up again to tell a shared name from
        // an unknown one.
        const auto it = stateByName_.find(std::string(TrimmedTableName(text)));
        if (it != stateByName_.end() && it->second < 0)
            return "the " + std::string(column) + " " + Quoted(text) +
                   " is the name of several states: give its number";
        if (text.empty())
            return std::string("no ") + column + " given";
        return "unknown " + std::string(column) + " " + Quoted(text) +
               " (the states are named or numbered 1 to " + std::to_string(d_.S) + ")";
    }

    // Stops at the first problem, so a row gives at most one reason, and touches the result's
    // arrays and counts only in its last lines.
    void ReadRow(std::size_t line, const std::vector<std::string>& fields) {
        // Cut fields are refused before any is interpreted, since the kept beginning of a long
        // text could pass for a valid shorter name or number.
        for (int c = 0; c < kColumnCount; ++c)
            if (column_[c] >= 0 && reader_->Cut(std::size_t(column_[c])))
                return Refuse(line, "the " + std::string(kColumnNames[c]) + " " +
                                        Quoted(fields[std::size_t(column_[c])]) + " is longer than " +
                                        FormatInteger((long long)kMaxCsvFieldBytes) + " bytes");
        const std::string_view parameterText = Field(fields, kParameter);
        const auto parameter = ParameterOf(parameterText);
        if (!parameter)
            return Refuse(line, "unknown parameter " + Quoted(parameterText) +
                                    " (population, fertility, mortality, migration or transition)");
        const std::string_view stateText = Field(fields, kState);
        const int s = StateOf(stateText);
        if (s < 0)
            return Refuse(line, StateReason(stateText, "state"));

        const std::string_view toText = Field(fields, kToState);
        int to = -1;
        // For other parameters a filled to_state is refused rather than ignored, and to stays −1,
        // which no position function but the transitions' receives.
        if (*parameter == DataParameter::Transition) {
            if (d_.S < 2)
                return Refuse(line, "a scenario of one state has no transitions");
            if (toText.empty())
                return Refuse(line, "a transition needs its destination in to_state");
            to = StateOf(toText);
            if (to < 0)
                return Refuse(line, StateReason(toText, "to_state"));
            if (to == s)
                return Refuse(line, "a transition from a state into itself is not a value of the scenario");
        } else if (!toText.empty()) {
            return Refuse(line, "to_state is given only for transitions");
        }

        const std::string_view sexText = Field(fields, kSex);
        // The codes as used here: −2 is a text that names no sex, any other negative number means
        // none was given, 0 is male and 1 female. From here on x is also the index of the sex in
        // the arrays.
        int x = SexOf(sexText);
        if (x == -2)
            return Refuse(line, "unknown sex " + Quoted(sexText) + " (male, female, m, f, 1 or 2)");
        // A fertility row may leave the sex out; for every other parameter it is needed to find
        // the cell.
        if (*parameter == DataParameter::Fertility) {
            if (x == 0)
                return Refuse(line, "fertility is given for females only");
            x = 1;
        } else if (x < 0) {
            return Refuse(line, "no sex given");
        }

        const std::string_view yearText = Field(fields, kYear);
        const auto year = WholeNumber(yearText);
        int p = 0;
        if (*parameter == DataParameter::Population) {
            if (!year || *year != start_)
                return Refuse(line, "the starting population is given for the starting year " +
                                        std::to_string(start_) + ", not " + Quoted(yearText));
        } else {
            // The −1 stands for an unreadable year and fails the test below. With a start in 2020,
            // periods of 5 years and P = 3, the year 2030 has offset 10 and gives p = 2; 2022
            // starts no period and 2035 would be period 3, past the end. Testing n_ first keeps
            // the remainder from dividing by zero.
            const long long offset = year ? *year - start_ : -1;
            if (!year || n_ <= 0 || offset < 0 || offset % n_ != 0 || offset / n_ >= d_.P)
                return Refuse(line,
                              "the year " + Quoted(yearText) + " starts no period (" + PeriodRange() + ")");
            p = int(offset / n_);
        }

        // The age group: by its lower bound (age, AgeGrpStart) or by a label
        // (age_label, AgeGrp) whose span must be the scenario's.
        int a = 0;
        // Where several age columns exist, one alone is read: age, then agegrpstart, then
        // age_label, then agegrp. The others are not compared with it.
        if (const Column bound = column_[kAge] >= 0 ? kAge : kAgeGroupStart; column_[bound] >= 0) {
            const std::string_view ageText = Field(fields, bound);
            const auto age = WholeNumber(ageText);
            // With groups of 5 years and A = 18, the age 85 gives group 17, the open last one; 83
            // is no lower bound, and 90 would be group 18, which does not exist.
            if (!age || n_ <= 0 || *age < 0 || *age % n_ != 0 || *age / n_ >= d_.A)
                return Refuse(line, "the age " + Quoted(ageText) + " is no age group's lower bound (" +
                                        AgeRange() + ")");
            a = int(*age / n_);
        } else {
            const std::string_view labelText = Field(fields, column_[kAgeLabel] >= 0 ? kAgeLabel : kAgeGroup);
            const auto group = ScenarioGroupOfLabel(labelText, int(n_), d_.A, ageLabels_);
            if (!group)
                return Refuse(line, "the age group " + Quoted(labelText) + " is none of the scenario's (" +
                                        AgeRange() + ", the last one open)");
            a = *group;
        }

        const std::string_view valueText = Field(fields, kValue);
        double value = 0;
        if (valueText.empty())
            return Refuse(line, "no value given");
        if (!ParseDataNumber(valueText, decimalComma_, value))
            return Refuse(line,
                          "the value " + Quoted(valueText) +
                              (NamesNonFinite(valueText) ? " is not a finite number" : " is not a number"));
        // An empty string from LimitReason means that the value is accepted.
        if (const std::string limit = LimitReason(*parameter, value, valueText); !limit.empty())
            return Refuse(line, limit);

        std::size_t cell = 0;
        switch (*parameter) {
            case DataParameter::Population:
                cell = PopulationPosition(d_, 0, s, x, a);
                break;
            case DataParameter::Fertility:
                cell = FertilityPosition(d_, s, p, a);
                break;
            case DataParameter::Mortality:
            case DataParameter::Migration:
                // Mortality and migration share one layout by state, period, sex and age, so one
                // position serves both arrays.
                cell = MortalityPosition(d_, s, p, x, a);
                break;
            case DataParameter::Transition:
                cell = TransitionPosition(d_, p, s, to, x, a);
                break;
        }
        std::vector<uint32_t>& namedOn = namedOn_[std::size_t(*parameter)];
        // The first row to name a cell keeps it. A later one is refused even when its value is the
        // same, and the reason points to the earlier line.
        if (namedOn[cell] != 0)
            return Refuse(line, "the cell of line " + std::to_string(namedOn[cell]) + " is named again");
        namedOn[cell] = uint32_t(std::min<std::size_t>(line, UINT32_MAX));
        // The value as the scenario file keeps it: what is projected, saved
        // and written to a data table again.
        Cells(*parameter)[cell] = SevenDecimals(value);
        // As a cell can be named only once, this counts the different cells the table has set, not
        // its rows.
        ++result_.Counts[std::size_t(*parameter)];
    }

    // The value grid's limits of each kind, and no negative population, for
    // the value as it is and as the file keeps it (seven decimals: a
    // mortality rate just below 2/n is saved as 2/n itself).
    std::string LimitReason(DataParameter parameter, double value, std::string_view text) const {
        const std::string quoted = Quoted(text);
        if (parameter == DataParameter::Population)
            return value < 0 ? "the population " + quoted + " is below 0" : std::string();
        const double saved = SevenDecimals(value);
        const ValueCheck check = CheckChangedValue(KindOf(parameter), int(n_), value);
        // The addition appears only when the value as written is within the limits, so rounding
        // alone broke them. With n = 5 the limit is 0.4: 0.39999999 lies below it but is saved as
        // 0.4, and the message then shows 0.4 to explain the refusal.
        const std::string asSaved = CheckScheduleValue(KindOf(parameter), int(n_), value) == ValueCheck::Valid
                                        ? " as saved to seven decimals (" + ShortestNumberText(saved) + ")"
                                        : std::string();
        switch (check) {
            case ValueCheck::Valid:
            case ValueCheck::NotANumber:
                return {};
            case ValueCheck::BelowZero:
                return "the rate " + quoted + " is below 0" + asSaved;
            case ValueCheck::MortalityTooLarge:
                return "the mortality rate " + quoted +
                       " is not below 2/n = " + ShortestNumberText(2.0 / n_) + asSaved;
            case ValueCheck::AboveOne:
                return "the transition rate " + quoted + " is above 1" + asSaved;
        }
        return {};
    }

    std::string PeriodRange() const {
        if (d_.P <= 0 || n_ <= 0)
            return "the scenario has no periods";
        // The last period's start, not its end: 2020 with three periods of 5 years gives 2030.
        const long long last = start_ + static_cast<long long>(d_.P - 1) * n_;
        return d_.P == 1 ? "the only period starts in " + std::to_string(start_)
                         : "periods start from " + std::to_string(start_) + " to " + std::to_string(last) +
                               " every " + std::to_string(n_) + " years";
    }

    std::string AgeRange() const {
        if (d_.A <= 0 || n_ <= 0)
            return "the scenario has no age groups";
        return "groups start from 0 to " + std::to_string(static_cast<long long>(d_.A - 1) * n_) + " every " +
               std::to_string(n_) + " years";
    }

    // The one place that ties a parameter to its array. It hands out a reference into the result,
    // which the constructor uses for sizes and ReadRow for writing.
    std::vector<double>& Cells(DataParameter parameter) {
        switch (parameter) {
            case DataParameter::Population:
                return result_.StartingPopulation;
            case DataParameter::Fertility:
                return result_.FertilityRates;
            case DataParameter::Mortality:
                return result_.MortalityRates;
            case DataParameter::Migration:
                return result_.MigrationValues;
            case DataParameter::Transition:
                break;
        }
        return result_.TransitionRates;
    }

    // Keeps the first kShownImportReasons reasons as text and only counts the rest, so a large
    // table that is wrong throughout does not fill the memory with messages.
    void Refuse(std::size_t line, const std::string& reason) {
        if (result_.Reasons.size() < kShownImportReasons)
            result_.Reasons.push_back(std::string(fileName_) + ":" + std::to_string(line) + ": " + reason);
        else
            ++result_.MoreReasons;
    }

    Dimensions d_;
    long long n_;
    long long start_;
    std::vector<std::string> ageLabels_;
    std::string_view fileName_;
    DataImport& result_;
    CsvReader* reader_ = nullptr;
    std::unordered_map<std::string, int> stateByName_;
    std::array<int, kColumnCount> column_{};
    // The line that named each cell, 0 for none yet.
    std::array<std::vector<uint32_t>, kDataParameterCount> namedOn_;
    bool decimalComma_ = false;
};

}  // namespace

TableReading ReadInputsTable(const Scenario& base, CsvReader& reader, const DecodedText* decoded,
                             std::string_view fileName, const ImportControl& control, DataImport& result) {
    TableImport import(base, fileName, result);
    return import.Run(reader, decoded, control);
}

}  // namespace roz
