#include "data_import.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "age_group_text.h"
#include "bounded_read.h"
#include "csv_text.h"
#include "data_import_fields.h"
#include "data_numbers.h"
#include "input_file.h"
#include "number_text.h"
#include "schedule_values.h"

namespace roz {

using namespace data_import_fields;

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
constexpr const char* kColumnNames[kColumnCount] = {
    "parameter", "state", "to_state", "sex", "year", "age", "value", "agegrpstart", "age_label", "agegrp"};
// to_state and sex may be left out: a table of fertility alone needs
// neither, one without transitions no to_state; the age in one of its forms.
constexpr bool kRequired[kColumnCount] = {true, true, false, false, true, false, true, false, false, false};

class TableImport {
  public:
    TableImport(const Scenario& base, std::string_view fileName, DataImport& result)
        : d_(base.Dims()),
          n_(base.Header.AgeGroupSize),
          start_(base.Header.StartYear),
          header_(base.Header),
          fileName_(fileName),
          result_(result) {
        CopyBaseArrays(base, result_);
        for (const DataParameter parameter : kDataParameters)
            namedOn_[std::size_t(parameter)].assign(Cells(parameter).size(), 0);
        const std::vector<std::string> names = StateNamesOf(base);
        for (std::size_t s = 0; s < names.size(); ++s) {
            const auto [it, added] = stateByName_.emplace(std::string(Trimmed(names[s])), int(s));
            if (!added)
                it->second = -1;  // a name two states share names neither
        }
    }

    void Run(std::string_view text) {
        CsvReader reader(text);
        // Spreadsheets of comma locales write ";" between fields and a
        // decimal comma.
        decimalComma_ = reader.Separator() == ';';
        std::vector<std::string> fields;
        if (!reader.Next(fields)) {
            Refuse(reader.Error().empty() ? 1 : reader.Line(),
                   reader.Error().empty() ? "the file holds no header row" : reader.Error());
            return;
        }
        const std::size_t headerFields = fields.size();
        const std::size_t headerLine = reader.Line();
        if (!ReadHeader(headerLine, fields))
            return;
        std::size_t rows = 0;
        while (reader.Next(fields)) {
            ++rows;
            if (fields.size() != headerFields) {
                Refuse(reader.Line(), std::to_string(fields.size()) + " fields where the header has " +
                                          std::to_string(headerFields));
                continue;
            }
            ReadRow(reader.Line(), fields);
        }
        if (!reader.Error().empty())
            Refuse(reader.Line(), reader.Error());
        else if (rows == 0)
            Refuse(headerLine + 1, "the file holds no rows of values");
    }

  private:
    bool ReadHeader(std::size_t line, const std::vector<std::string>& fields) {
        column_.fill(-1);
        bool ok = true;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::string name = Lower(fields[i]);
            for (int c = 0; c < kColumnCount; ++c) {
                if (name != kColumnNames[c])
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
        if (column_[kAge] < 0 && column_[kAgeGroupStart] < 0 && column_[kAgeLabel] < 0 &&
            column_[kAgeGroup] < 0) {
            Refuse(line, "the required column \"age\" is missing");
            ok = false;
        }
        return ok;
    }

    std::string_view Field(const std::vector<std::string>& fields, Column c) const {
        return column_[c] >= 0 ? std::string_view(fields[std::size_t(column_[c])]) : std::string_view();
    }

    // The state a field names: its name, or its number 1 … S; −1 when none.
    int StateOf(std::string_view text) const {
        const auto it = stateByName_.find(std::string(Trimmed(text)));
        if (it != stateByName_.end())
            return it->second;
        const auto number = WholeNumber(text);
        if (number && *number >= 1 && *number <= d_.S)
            return int(*number - 1);
        return -1;
    }

    std::string StateReason(std::string_view text, const char* column) const {
        const auto it = stateByName_.find(std::string(Trimmed(text)));
        if (it != stateByName_.end() && it->second < 0)
            return "the " + std::string(column) + " " + Quoted(text) +
                   " is the name of several states: give its number";
        if (text.empty())
            return std::string("no ") + column + " given";
        return "unknown " + std::string(column) + " " + Quoted(text) +
               " (the states are named or numbered 1 to " + std::to_string(d_.S) + ")";
    }

    void ReadRow(std::size_t line, const std::vector<std::string>& fields) {
        const std::string_view parameterText = Field(fields, kParameter);
        const auto parameter = ParameterOf(parameterText);
        if (!parameter)
            return Refuse(line, "unknown parameter " + Quoted(parameterText) +
                                    " (population, fertility, mortality, migration or transition)");
        const std::string_view stateText = Field(fields, kState);
        const int s = StateOf(stateText);
        if (s < 0)
            return Refuse(line, StateReason(stateText, "state"));

        // R writes a missing text as NA: an empty to_state or sex, unless a
        // state has that name.
        std::string_view toText = Field(fields, kToState);
        if (toText == "NA" && !stateByName_.contains("NA"))
            toText = {};
        int to = -1;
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

        std::string_view sexText = Field(fields, kSex);
        if (sexText == "NA")
            sexText = {};
        int x = SexOf(sexText);
        if (x == -2)
            return Refuse(line, "unknown sex " + Quoted(sexText) + " (male, female, m, f, 1 or 2)");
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
            const long long offset = year ? *year - start_ : -1;
            if (!year || n_ <= 0 || offset < 0 || offset % n_ != 0 || offset / n_ >= d_.P)
                return Refuse(line,
                              "the year " + Quoted(yearText) + " starts no period (" + PeriodRange() + ")");
            p = int(offset / n_);
        }

        const auto group = AgeGroupOf(fields);
        if (!group.Group)
            return Refuse(line, group.Reason);
        const int a = *group.Group;

        const std::string_view valueText = Field(fields, kValue);
        double value = 0;
        if (valueText.empty())
            return Refuse(line, "no value given");
        if (!ParseDataNumber(valueText, decimalComma_, value))
            return Refuse(line,
                          "the value " + Quoted(valueText) +
                              (NamesNonFinite(valueText) ? " is not a finite number" : " is not a number"));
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
                cell = MortalityPosition(d_, s, p, x, a);
                break;
            case DataParameter::Transition:
                cell = TransitionPosition(d_, p, s, to, x, a);
                break;
        }
        std::vector<uint32_t>& namedOn = namedOn_[std::size_t(*parameter)];
        if (namedOn[cell] != 0)
            return Refuse(line, "the cell of line " + std::to_string(namedOn[cell]) + " is named again");
        namedOn[cell] = uint32_t(std::min<std::size_t>(line, UINT32_MAX));
        Cells(*parameter)[cell] = value;
        ++result_.Counts[std::size_t(*parameter)];
    }

    // The age group a row names: by its lower bound (age, AgeGrpStart) or
    // by a label (age_label, AgeGrp), whose span must be the scenario's.
    struct AgeGroupRead {
        std::optional<int> Group;
        std::string Reason;
    };
    AgeGroupRead AgeGroupOf(const std::vector<std::string>& fields) const {
        const Column bound = column_[kAge] >= 0 ? kAge : kAgeGroupStart;
        if (column_[bound] >= 0) {
            const std::string_view ageText = Field(fields, bound);
            const auto age = WholeNumber(ageText);
            if (!age || n_ <= 0 || *age < 0 || *age % n_ != 0 || *age / n_ >= d_.A)
                return {std::nullopt,
                        "the age " + Quoted(ageText) + " is no age group's lower bound (" + AgeRange() + ")"};
            return {int(*age / n_), {}};
        }
        const std::string_view labelText = Field(fields, column_[kAgeLabel] >= 0 ? kAgeLabel : kAgeGroup);
        for (int a = 0; a < d_.A; ++a)
            if (Trimmed(labelText) == Trimmed(AgeLabel(header_, a)) && !Trimmed(labelText).empty())
                return {a, {}};
        const auto label = ParseAgeGroupLabel(labelText);
        if (label && n_ > 0 && label->Start % n_ == 0 && label->Start / n_ < d_.A) {
            const int a = int(label->Start / n_);
            const bool open = a + 1 == d_.A;
            if (open ? label->Span < 0 : label->Span == n_)
                return {a, {}};
        }
        return {std::nullopt, "the age group " + Quoted(labelText) + " is none of the scenario's (" +
                                  AgeRange() + ", the last one open)"};
    }

    // The value grid's limits of each kind, and no negative population.
    std::string LimitReason(DataParameter parameter, double value, std::string_view text) const {
        if (parameter == DataParameter::Population)
            return value < 0 ? "the population " + Quoted(text) + " is below 0" : std::string();
        const ParameterKind kind = parameter == DataParameter::Fertility   ? ParameterKind::Fertility
                                   : parameter == DataParameter::Mortality ? ParameterKind::Mortality
                                   : parameter == DataParameter::Migration ? ParameterKind::Migration
                                                                           : ParameterKind::Transitions;
        switch (CheckScheduleValue(kind, n_, value)) {
            case ValueCheck::Valid:
            case ValueCheck::NotANumber:
                return {};
            case ValueCheck::BelowZero:
                return "the rate " + Quoted(text) + " is below 0";
            case ValueCheck::MortalityTooLarge:
                return "the mortality rate " + Quoted(text) +
                       " is not below 2/n = " + ShortestNumberText(2.0 / n_);
            case ValueCheck::AboveOne:
                return "the transition rate " + Quoted(text) + " is above 1";
        }
        return {};
    }

    std::string PeriodRange() const {
        if (d_.P <= 0 || n_ <= 0)
            return "the scenario has no periods";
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

    void Refuse(std::size_t line, const std::string& reason) {
        if (result_.Reasons.size() < kShownImportReasons)
            result_.Reasons.push_back(std::string(fileName_) + ":" + std::to_string(line) + ": " + reason);
        else
            ++result_.MoreReasons;
    }

    Dimensions d_;
    long long n_;
    long long start_;
    const ScenarioHeader& header_;
    std::string_view fileName_;
    DataImport& result_;
    std::unordered_map<std::string, int> stateByName_;
    std::array<int, kColumnCount> column_{};
    // The line that named each cell, 0 for none yet.
    std::array<std::vector<uint32_t>, kDataParameterCount> namedOn_;
    bool decimalComma_ = false;
};

}  // namespace

DataImport ImportDataTable(const Scenario& base, std::string_view text, std::string_view fileName) {
    DataImport result;
    {
        TableImport import(base, fileName, result);
        import.Run(text);
    }
    if (!result.Ok())
        DropArrays(result);
    return result;
}

FileResult ReadDataFile(const std::string& path, std::string& text) {
    int error = 0;
    const FileReadStatus status = ReadInput(path, kMaxDataFileBytes, text, error);
    switch (status) {
        case FileReadStatus::Ok:
            return FileResult::Success();
        case FileReadStatus::TooLarge:
            return FileResult::Failure(FileError::InvalidFormat,
                                       "larger than a table may be (" +
                                           FormatNumber(double(kMaxDataFileBytes), "###,###,###,##0") +
                                           " bytes)");
        case FileReadStatus::CannotOpen:
        case FileReadStatus::NotRegularFile:
        case FileReadStatus::Refused:
        case FileReadStatus::ReadError:
        case FileReadStatus::OutOfMemory:
            break;
    }
    return FileResult::Failure(FileError::Unreadable, InputProblem(status, error));
}

}  // namespace roz
