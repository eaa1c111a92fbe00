#pragma once
// Comma-separated text as RFC 4180 describes it, for tables exchanged with
// other programs.
//
// Writing: "," between fields, LF after every record, a field in double
// quotes (its quotes doubled) when it holds the separator, a quote or a line
// break.
//
// Reading: UTF-8 with or without a byte-order mark; the separator ",", ";"
// or a tab, whichever the header line holds most of outside quotes (","
// when it holds none); LF or CR LF line ends; quoted fields may hold
// separators, doubled quotes and line breaks; blanks around a field (and
// around its quotes) are dropped; empty lines are skipped. Each record
// knows the line it starts on, so that messages can name it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace roz {

// A header's column name as the readers compare it: ASCII letters in lower
// case ("AgeGrpStart" and "agegrpstart" name the same column).
std::string LowerAscii(std::string_view text);

// Appends one field, quoted when it must be.
void AppendCsvField(std::string& out, std::string_view field);

class CsvReader {
  public:
    explicit CsvReader(std::string_view text);

    char Separator() const { return separator_; }

    // The next record into fields (resized to its field count); false at
    // the end of the text or on a malformed record, which Error() then
    // describes (the reader stops there, since where the next record
    // starts cannot be known after an unclosed quote).
    bool Next(std::vector<std::string>& fields);
    // The line the last record read starts on, from 1.
    std::size_t Line() const { return recordLine_; }
    // Empty unless Next stopped on a malformed record.
    const std::string& Error() const { return error_; }

  private:
    bool ReadField(std::string& field, bool& recordEnds);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t recordLine_ = 0;
    char separator_ = ',';
    std::string error_;
};

}  // namespace roz
