// Texts read piece by piece: the decoding of every encoding a table may come
// in, across the edges of the pieces the source gives, and the CSV reader on
// such a source giving the records of the text read whole.

#include "decoded_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "csv_text.h"

namespace roz {
namespace {

// A source that hands out one byte a read, so that every character and
// every line end falls across the edge of a piece.
class ByteByByte : public ByteSource {
  public:
    explicit ByteByByte(std::string bytes) : bytes_(std::move(bytes)) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        // Zero bytes mean the end of the source, and every further read gives zero again until
        // Rewind.
        if (position_ >= bytes_.size() || size == 0)
            return 0;
        *buffer = bytes_[position_++];
        return 1;
    }
    bool Rewind() override {
        position_ = 0;
        return true;
    }

  private:
    std::string bytes_;
    std::size_t position_ = 0;
};

// An empty piece ends the loop, so a decoder that gave one while still waiting for the rest of a
// character would cut the text short here.
std::string DecodeAll(DecodedText& text) {
    std::string out;
    for (std::string_view piece = text.Next(); !piece.empty(); piece = text.Next())
        out += piece;
    return out;
}

std::string Utf16(std::u16string_view text, bool little) {
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        // "Å" (U+00C5) becomes the bytes C5 00 in little-endian order and 00 C5 in big-endian
        // order.
        const char low = char(unit & 0xFF), high = char(unit >> 8);
        out += little ? std::string{low, high} : std::string{high, low};
    }
    return out;
}

std::string Utf32(std::u32string_view text, bool little) {
    // The lengths are given because the marks hold zero bytes: read as C strings, the first would
    // end after two bytes and the second would be empty.
    std::string out = little ? std::string("\xFF\xFE\0\0", 4) : std::string("\0\0\xFE\xFF", 4);
    // The shift picks one byte a turn: "𝔸" (U+1D538) gives 38 D5 01 00 in little-endian order and
    // 00 01 D5 38 in big-endian order.
    for (const char32_t code : text)
        for (int b = 0; b < 4; ++b)
            out += char(code >> (8 * (little ? b : 3 - b)));
    return out;
}

TEST(DecodedText, EveryEncodingComesOutAsUtf8AcrossThePieces) {
    // The text mixes characters of one, two and four UTF-8 bytes; "𝔸" is also a surrogate pair in
    // UTF-16, so its halves arrive in separate reads.
    const std::string utf8 = "state\tÅland 𝔸\r\n";
    struct Case {
        const char* Name;
        std::string Bytes;
        TextEncoding Encoding;
    };
    const Case cases[] = {
        {"UTF-8", utf8, TextEncoding::Utf8},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8, TextEncoding::Utf8},
        {"UTF-16LE", Utf16(u"state\tÅland 𝔸\r\n", true), TextEncoding::Utf16LittleEndian},
        {"UTF-16BE", Utf16(u"state\tÅland 𝔸\r\n", false), TextEncoding::Utf16BigEndian},
        {"UTF-32LE", Utf32(U"state\tÅland 𝔸\r\n", true), TextEncoding::Utf32LittleEndian},
        {"UTF-32BE", Utf32(U"state\tÅland 𝔸\r\n", false), TextEncoding::Utf32BigEndian},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ByteByByte source(c.Bytes);
        DecodedText text(source);
        // The expected text has no mark in front: a mark only tells the encoding and must not come
        // out as a character.
        EXPECT_EQ(DecodeAll(text), utf8);
        EXPECT_EQ(text.Encoding(), c.Encoding);
        EXPECT_FALSE(text.InvalidUtf8());
    }
}

TEST(DecodedText, AByteThatIsNoUtf8MakesItWindows1252FromTheStart) {
    // The mark promises UTF-8, but the byte FC can never occur in it.
    ByteByByte source("\xEF\xBB\xBFM\xFCnchen;\x80 5\n");
    DecodedText text(source);
    // The text itself is dropped; this pass is needed because the bad byte is only met by reading
    // up to it.
    DecodeAll(text);
    EXPECT_TRUE(text.InvalidUtf8());
    ASSERT_TRUE(text.RestartAsWindows1252());
    // FC is "ü" and 80 is "€" in Windows-1252. The mark is still left out, not decoded as three
    // letters.
    EXPECT_EQ(DecodeAll(text), "München;€ 5\n");
    EXPECT_EQ(text.Encoding(), TextEncoding::Windows1252);
    EXPECT_FALSE(text.InvalidUtf8());
}

TEST(DecodedText, BrokenWideCharactersBecomeReplacementCharacters) {
    // A high surrogate without its low half, and an odd last byte.
    std::string bytes = Utf16(u"a", true);
    // 3D D8 is the unit D83D, a high surrogate. The "b" after it is no low half and must survive,
    // and the single "c" is half a unit.
    bytes += std::string("\x3D\xD8", 2) + "b" + std::string(1, '\0') + "c";
    ByteByByte source(bytes);
    DecodedText text(source);
    EXPECT_EQ(DecodeAll(text), "a\uFFFDb\uFFFD");
}

TEST(CsvReaderPieceByPiece, GivesTheRecordsOfTheWholeText) {
    // The semicolon wins although "1,5" holds a comma. The text also has a quoted separator,
    // doubled quotes, a line end inside quotes, and a lone carriage return as its last byte.
    const std::string table = "a;b;c\r\n \"x;\"\"y\"\"\" ; 1,5 ;\r\n\r\n\"two\nlines\";;\"\"\nlast;row;\r";
    std::vector<std::vector<std::string>> whole, pieces;
    std::vector<std::size_t> wholeLines, pieceLines;
    std::vector<std::string> fields;
    CsvReader all(table);
    while (all.Next(fields)) {
        whole.push_back(fields);
        wholeLines.push_back(all.Line());
    }
    ByteByByte source(table);
    DecodedText text(source);
    CsvReader streamed(text);
    EXPECT_EQ(streamed.Separator(), ';');
    while (streamed.Next(fields)) {
        pieces.push_back(fields);
        pieceLines.push_back(streamed.Line());
    }
    EXPECT_EQ(all.Error(), "");
    EXPECT_EQ(streamed.Error(), "");
    EXPECT_EQ(pieces, whole);
    EXPECT_EQ(pieceLines, wholeLines);
    // Two empty results would also be equal, so the count is fixed: the blank line gives no
    // record.
    EXPECT_EQ(whole.size(), 4u);
}

TEST(CsvReaderPieceByPiece, KeepsABoundedPartOfHugeFieldsAndRecords) {
    std::string table = "a,b\n\"" + std::string(100000, 'x') + "\",2\n";
    for (int i = 0; i < 3000; ++i)
        table += "1,";
    table += "1\n";
    MemoryBytes bytes(table);
    DecodedText text(bytes);
    CsvReader reader(text);
    std::vector<std::string> fields;
    ASSERT_TRUE(reader.Next(fields));
    ASSERT_TRUE(reader.Next(fields));
    EXPECT_EQ(fields[0].size(), kMaxCsvFieldBytes);
    EXPECT_TRUE(reader.Cut(0));
    EXPECT_TRUE(reader.Quoted(0));
    EXPECT_FALSE(reader.Cut(1));
    EXPECT_FALSE(reader.Quoted(1));
    ASSERT_TRUE(reader.Next(fields));
    // The count covers the whole record, 3000 fields from the loop and the last "1", while the
    // vector holds only the part that is kept.
    EXPECT_EQ(reader.FieldCount(), 3001u);
    EXPECT_EQ(fields.size(), kMaxCsvFields);
    EXPECT_EQ(reader.Line(), 3u);
}

}  // namespace
}  // namespace roz
