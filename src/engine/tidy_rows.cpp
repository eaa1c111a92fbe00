/*
 * Builds CSV rows in the caller's string: each field first calls Separate, which puts a comma
 * before all but the row's first, and End closes the row.
 */
#include "tidy_rows.h"

#include "csv_text.h"
#include "data_numbers.h"
#include "number_text.h"

namespace roz {

TidyRow& TidyRow::Text(std::string_view field) {
    Separate();
    AppendCsvField(out_, field);
    return *this;
}

TidyRow& TidyRow::Name(std::string_view field) {
    if (field != "NA")
        return Text(field);
    Separate();
    out_ += "\"NA\"";
    return *this;
}

TidyRow& TidyRow::Integer(long long value) {
    Separate();
    out_ += FormatInteger(value);
    return *this;
}

TidyRow& TidyRow::Number(double value) {
    Separate();
    AppendShortestNumber(out_, value);
    return *this;
}

TidyRow& TidyRow::Empty() {
    // Even an empty field ends the row's beginning, so the next one gets its comma.
    Separate();
    return *this;
}

TidyRow& TidyRow::AgeColumns(const ScenarioHeader& header, int a) {
    // With 18 groups of 5 years, a = 16 writes 5 and a = 17, the open group, an empty span.
    if (a + 1 < header.AgeGroupCount)
        Integer(header.AgeGroupSize);
    else
        Empty();
    return Text(AgeLabel(header, a));
}

void TidyRow::End() {
    out_.push_back('\n');
    first_ = true;
}

void TidyRow::Separate() {
    if (!first_)
        out_.push_back(',');
    first_ = false;
}

}  // namespace roz
