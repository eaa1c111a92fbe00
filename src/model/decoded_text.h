#pragma once
// A text read piece by piece and handed on as UTF-8, whatever it was
// written in: UTF-8 (with or without a byte-order mark), UTF-16 or UTF-32
// with their byte-order marks (a spreadsheet's "Unicode text"), and a text
// that is not valid UTF-8 read as Windows-1252, as scenario files from older
// systems are. Whether a text without a byte-order mark is valid UTF-8 is
// known only once it has all been read: InvalidUtf8() tells the reader,
// which then starts again with RestartAsWindows1252().

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "byte_source.h"

namespace roz {

enum class TextEncoding {
    Utf8,
    Windows1252,
    Utf16LittleEndian,
    Utf16BigEndian,
    Utf32LittleEndian,
    Utf32BigEndian
};

// "UTF-8", "Windows-1252", "UTF-16LE", ...
const char* TextEncodingName(TextEncoding encoding);

class DecodedText {
  public:
    explicit DecodedText(ByteSource& source) : source_(source) {}

    // The next piece of the text as UTF-8; empty at the end.
    std::string_view Next();

    TextEncoding Encoding() const { return encoding_; }
    // Read as UTF-8, the text held a byte sequence that is no UTF-8 (false
    // once it is read as Windows-1252).
    bool InvalidUtf8() const { return invalidUtf8_; }
    // Reads the text again from its first byte as Windows-1252; false when
    // the source cannot start again.
    bool RestartAsWindows1252();
    // Bytes taken from the source so far.
    std::uint64_t BytesRead() const { return bytesRead_; }

  private:
    bool Fill();
    void DetectByteOrderMark();
    void DecodeUtf8(bool atEnd);
    void DecodeWide(bool atEnd);

    ByteSource& source_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    bool started_ = false;
    bool ended_ = false;
    bool invalidUtf8_ = false;
    std::uint64_t bytesRead_ = 0;
    std::string raw_;      // bytes read and not yet decoded
    std::string decoded_;  // the piece handed out last
};

}  // namespace roz
