/*
 * Checks the CSV writer and reader against each other and against fixed texts. The writer tests
 * look at which fields get quotes; most reader tests go through one helper that drains a reader
 * and keeps the records, their starting lines, the separator and the error, so that a test can
 * compare whole results. The separator is found from the header line alone, before a record is
 * read.
 */
#include "csv_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roz {
namespace {

using Rows = std::vector<std::vector<std::string>>;

struct ReadOutcome {
    Rows Records;
    std::vector<std::size_t> Lines;
    std::string Error;
    std::size_t ErrorLine = 0;
    char Separator = 0;
};

// Next returns false both at the end of the text and at a malformed record, so the loop cannot
// tell them apart. The error text does: it is empty after a clean end, and otherwise the line
// belongs to the record that failed.
ReadOutcome ReadAll(std::string_view text) {
    ReadOutcome out;
    CsvReader reader(text);
    out.Separator = reader.Separator();
    std::vector<std::string> fields;
    while (reader.Next(fields)) {
        out.Records.push_back(fields);
        out.Lines.push_back(reader.Line());
    }
    out.Error = reader.Error();
    out.ErrorLine = reader.Line();
    return out;
}

TEST(CsvText, QuotesAFieldOnlyWhenItMust) {
    struct Case {
        const char* Field;
        const char* Written;
    };
    const Case cases[] = {
        {"North", "North"},
        {"", ""},
        {"A, B", "\"A, B\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"semi;colon", "semi;colon"},
        {" blank ", " blank "},
    };
    for (const Case& c : cases) {
        std::string out;
        AppendCsvField(out, c.Field);
        EXPECT_EQ(out, c.Written) << c.Field;
    }
}

TEST(CsvText, WrittenFieldsReadBack) {
    const std::vector<std::string> fields = {"A, B", "say \"hi\"", "two\nlines", "", "Åland"};
    // The header decides the separator, so it must hold commas for the fields below to be split as
    // they were joined.
    std::string text = "a,b,c,d,e\n";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += ',';
        AppendCsvField(text, fields[i]);
    }
    text += "\nnext,1,2,3,4\n";
    const ReadOutcome out = ReadAll(text);
    ASSERT_EQ(out.Error, "");
    ASSERT_EQ(out.Records.size(), 3u);
    EXPECT_EQ(out.Records[1], fields);
    // The quoted line break counts: the record after it starts on line 4.
    EXPECT_EQ(out.Lines, (std::vector<std::size_t>{1, 2, 4}));
}

TEST(CsvText, FindsTheSeparatorFromTheHeader) {
    struct Case {
        const char* Text;
        char Separator;
    };
    // Separators inside quotes do not count, so "a;b",c is split at the comma, and a;b,c;d goes to
    // the semicolon by two to one. The comma in 1,5 is below the header and has no say. With no
    // separator at all the comma is taken.
    const Case cases[] = {
        {"a,b,c\n1;2;3\n", ','}, {"a;b;c\n1,5;2;3\n", ';'}, {"a\tb\tc\n", '\t'}, {"value\n1\n", ','},
        {"\"a;b\",c\n", ','},    {"a;b,c;d\n", ';'},        {"", ','},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvReader(c.Text).Separator(), c.Separator) << c.Text;
}

TEST(CsvText, ReadsByteOrderMarkCrLfBlanksAndEmptyLines) {
    const ReadOutcome out = ReadAll("\xEF\xBB\xBFparameter ; value\r\n\r\n  mortality ;  \"1,5\"  \r\n;\n\n");
    ASSERT_EQ(out.Error, "");
    EXPECT_EQ(out.Separator, ';');
    EXPECT_EQ(out.Records, (Rows{{"parameter", "value"}, {"mortality", "1,5"}, {"", ""}}));
    EXPECT_EQ(out.Lines, (std::vector<std::size_t>{1, 3, 4}));
}

TEST(CsvText, TabSeparatedFieldsKeepNoTabAsBlank) {
    const ReadOutcome out = ReadAll("a\tb\n x \t\ty\n");
    ASSERT_EQ(out.Error, "");
    EXPECT_EQ(out.Records, (Rows{{"a", "b"}, {"x", "", "y"}}));
}

TEST(CsvText, StopsAtAMalformedRecordWithItsLine) {
    struct Case {
        const char* Text;
        std::size_t Line;
        const char* Error;
    };
    const Case cases[] = {
        {"a,b\n1,\"open\n2,3\n", 2, "the quote opened on line 2 is never closed"},
        {"a,b\n1,2\n\"x\"y,2\n", 3, "text after the closing quote of a field"},
        {"a,b\n1,x\"y\"\n", 2, "a quote inside a field that does not start with one"},
        {"a,b\n1,2\r3,4\n", 2, "a carriage return without a line feed"},
    };
    for (const Case& c : cases) {
        const ReadOutcome out = ReadAll(c.Text);
        EXPECT_EQ(out.Error, c.Error) << c.Text;
        EXPECT_EQ(out.ErrorLine, c.Line) << c.Text;
    }
}

}  // namespace
}  // namespace roz
