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
//
// The reader holds a bounded buffer whatever the text's size: it reads a
// DecodedText piece by piece, keeps of a field its first kMaxCsvFieldBytes
// bytes and of a record its first kMaxCsvFields fields (counting the rest).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace roz {

// A header's column name as the readers compare it: ASCII letters in lower
// case ("AgeGrpStart" and "agegrpstart" name the same column).
std::string LowerAscii(std::string_view text);
class DecodedText;

inline constexpr std::size_t kMaxCsvFieldBytes = 4096;
inline constexpr std::size_t kMaxCsvFields = 1024;

// A text without the blanks (spaces and tabs) around it, as fields and the
// names compared with them are read.
std::string_view WithoutBlanks(std::string_view text);

// Appends one field, quoted when it must be.
void AppendCsvField(std::string& out, std::string_view field);

class CsvReader {
  public:
    // A text held whole in memory.
    explicit CsvReader(std::string_view text);
    // A text read piece by piece.
    explicit CsvReader(DecodedText& text);

    char Separator() const { return separator_; }

    // The next record into fields (resized to its stored field count); false
    // at the end of the text or on a malformed record, which Error() then
    // describes (the reader stops there, since where the next record
    // starts cannot be known after an unclosed quote).
    bool Next(std::vector<std::string>& fields);
    // The line the last record read starts on, from 1.
    std::size_t Line() const { return recordLine_; }
    // Empty unless Next stopped on a malformed record.
    const std::string& Error() const { return error_; }

    // The last record's number of fields, also those beyond kMaxCsvFields.
    std::size_t FieldCount() const { return fieldCount_; }
    // Field i of the last record stood in quotes.
    bool Quoted(std::size_t i) const { return i < quoted_.size() && quoted_[i]; }
    // Field i of the last record was longer than kMaxCsvFieldBytes and
    // holds only its first bytes.
    bool Cut(std::size_t i) const { return i < cut_.size() && cut_[i]; }

  private:
    int Peek();
    bool More();
    void FindSeparator();
    bool EndOfField(bool& recordEnds);
    bool ReadField(std::string& field, bool& recordEnds, bool& quoted, bool& cut);

    DecodedText* source_ = nullptr;
    std::string buffer_;     // the pieces read and not yet passed (piece by piece)
    std::string_view data_;  // the text, or buffer_
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t recordLine_ = 0;
    std::size_t fieldCount_ = 0;
    std::vector<char> quoted_, cut_;
    std::string overflow_;
    char separator_ = ',';
    std::string error_;
};

}  // namespace roz
