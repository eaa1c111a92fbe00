/*
 * Turns the bytes of a ByteSource into pieces of UTF-8. The first call of Next looks for a
 * byte-order mark; every call then tops up raw_ through Fill, decodes it by encoding_ and returns
 * a view of decoded_ that holds only until the next call. Bytes of a character cut off at a
 * piece's end stay in raw_ for the following round. InvalidUtf8() is final only after Next has
 * returned an empty piece, and RestartAsWindows1252 then resets the shared state for a second
 * pass.
 */
#include "decoded_text.h"

#include "text_encoding.h"

namespace roz {

namespace {

constexpr std::size_t kPieceBytes = 64 * 1024;

void AppendCodePoint(std::string& out, std::uint32_t code) {
    // Surrogate halves and values past the last code point have no valid UTF-8 form.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;  // the replacement character
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | (code >> 6)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        // 0x20AC, the euro sign, becomes E2 82 AC: four bits, then six, then six.
        out.push_back(char(0xE0 | (code >> 12)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (code >> 18)));
        out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}

// Where the last complete UTF-8 character of `bytes` ends: a lead byte
// among the last three whose sequence runs past the end starts the rest.
std::size_t CompleteUtf8Length(std::string_view bytes) {
    const std::size_t size = bytes.size();
    // Three bytes back are enough, as a sequence has at most four and an unfinished one lacks at
    // least one. For a text ending in E2 82 the lead byte is two back and needs three, so both
    // bytes are held over.
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto c = static_cast<unsigned char>(bytes[size - back]);
        if ((c & 0xC0) == 0x80)
            continue;  // a continuation byte: look further back
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? size - back : size;
    }
    // Nothing is held back when the last three are all continuation bytes: they end a four-byte
    // character or belong to no valid one.
    return size;
}

}  // namespace

const char* TextEncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return "UTF-8";
        case TextEncoding::Windows1252:
            return "Windows-1252";
        case TextEncoding::Utf16LittleEndian:
            return "UTF-16LE";
        case TextEncoding::Utf16BigEndian:
            return "UTF-16BE";
        case TextEncoding::Utf32LittleEndian:
            return "UTF-32LE";
        case TextEncoding::Utf32BigEndian:
            return "UTF-32BE";
    }
    return "";
}

bool DecodedText::Fill() {
    if (ended_)
        return false;
    const std::size_t have = raw_.size();
    // The string grows first so that the source can write straight into it, and is then cut to
    // what arrived.
    raw_.resize(have + kPieceBytes);
    const std::size_t got = source_.Read(raw_.data() + have, kPieceBytes);
    raw_.resize(have + got);
    bytesRead_ += got;
    // Zero bytes mean the end or a read error alike; only the source's Error() tells them apart.
    if (got == 0)
        ended_ = true;
    return got > 0;
}

void DecodedText::DetectByteOrderMark() {
    started_ = true;
    // A source may hand over fewer than four bytes at a time, and a shorter text ends the loop
    // when Fill fails.
    while (raw_.size() < 4 && Fill()) {
    }
    const std::string_view start(raw_);
    std::size_t mark = 0;
    // The UTF-32LE mark must be tested before the UTF-16LE one, which is its first two bytes.
    // Marks with zero bytes need an explicit length, or the view would stop at the first zero.
    if (start.starts_with("\xEF\xBB\xBF")) {
        mark = 3;
    } else if (start.starts_with(std::string_view("\xFF\xFE\0\0", 4))) {
        encoding_ = TextEncoding::Utf32LittleEndian;
        mark = 4;
    } else if (start.starts_with(std::string_view("\0\0\xFE\xFF", 4))) {
        encoding_ = TextEncoding::Utf32BigEndian;
        mark = 4;
    } else if (start.starts_with("\xFF\xFE")) {
        encoding_ = TextEncoding::Utf16LittleEndian;
        mark = 2;
    } else if (start.starts_with("\xFE\xFF")) {
        encoding_ = TextEncoding::Utf16BigEndian;
        mark = 2;
    }
    raw_.erase(0, mark);
}

void DecodedText::DecodeUtf8(bool atEnd) {
    // At the end a cut-off sequence is taken too, so that the validity check sees it.
    const std::size_t complete = atEnd ? raw_.size() : CompleteUtf8Length(raw_);
    decoded_.assign(raw_, 0, complete);
    raw_.erase(0, complete);
    if (!invalidUtf8_ && !IsValidUtf8(decoded_))
        invalidUtf8_ = true;
}

void DecodedText::DecodeWide(bool atEnd) {
    const bool wide32 =
        encoding_ == TextEncoding::Utf32LittleEndian || encoding_ == TextEncoding::Utf32BigEndian;
    const bool little =
        encoding_ == TextEncoding::Utf16LittleEndian || encoding_ == TextEncoding::Utf32LittleEndian;
    const std::size_t unit = wide32 ? 4 : 2;
    auto unitAt = [&](std::size_t i) {
        std::uint32_t value = 0;
        for (std::size_t b = 0; b < unit; ++b) {
            // The value is built from its highest byte down, so little-endian units are read
            // backwards: 41 00 gives 0x0041.
            const auto byte = static_cast<unsigned char>(raw_[i + (little ? unit - 1 - b : b)]);
            value = (value << 8) | byte;
        }
        return value;
    };
    decoded_.clear();
    std::size_t i = 0;
    while (i + unit <= raw_.size()) {
        std::uint32_t code = unitAt(i);
        if (!wide32 && code >= 0xD800 && code <= 0xDBFF) {
            if (i + 2 * unit > raw_.size()) {
                if (!atEnd)
                    break;  // the pair's second half comes with the next piece
            } else if (const std::uint32_t low = unitAt(i + unit); low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step passes the
                // second half; the common step below passes the first.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += unit;
            }
        }
        // A first half without its partner, or a lone second half, arrives here unchanged and
        // comes out as the replacement character.
        AppendCodePoint(decoded_, code);
        i += unit;
    }
    raw_.erase(0, i);
    // Without the clearing, each later call of Next would produce this character again and the
    // text would never end.
    if (atEnd && !raw_.empty()) {
        AppendCodePoint(decoded_, 0xFFFD);  // a cut-off last character
        raw_.clear();
    }
}

std::string_view DecodedText::Next() {
    if (!started_)
        DetectByteOrderMark();
    for (;;) {
        // The search for a mark may have left a full piece in raw_ already, which is decoded
        // before more is read.
        const bool more = raw_.size() >= kPieceBytes || Fill();
        const bool atEnd = !more && ended_;
        switch (encoding_) {
            case TextEncoding::Utf8:
                DecodeUtf8(atEnd);
                break;
            case TextEncoding::Windows1252:
                decoded_ = Windows1252ToUtf8(raw_);
                raw_.clear();
                break;
            case TextEncoding::Utf16LittleEndian:
            case TextEncoding::Utf16BigEndian:
            case TextEncoding::Utf32LittleEndian:
            case TextEncoding::Utf32BigEndian:
                DecodeWide(atEnd);
                break;
        }
        // An empty piece tells the caller that the text is over, so a round that only gathered
        // part of a character must read on.
        if (!decoded_.empty() || atEnd)
            return decoded_;
    }
}

bool DecodedText::RestartAsWindows1252() {
    // Done first, so that a refusal leaves the encoding and the invalid flag as they were.
    if (!source_.Rewind())
        return false;
    encoding_ = TextEncoding::Windows1252;
    invalidUtf8_ = false;  // every byte is a character of Windows-1252
    // Keeps Next from looking for a mark again, which could switch the encoding back to UTF-16 or
    // UTF-32.
    started_ = true;
    // Fill would refuse to read while this is still set from the first pass.
    ended_ = false;
    bytesRead_ = 0;
    raw_.clear();
    decoded_.clear();
    // A UTF-8 byte-order mark before invalid bytes is still only a mark.
    while (raw_.size() < 3 && Fill()) {
    }
    if (std::string_view(raw_).starts_with("\xEF\xBB\xBF"))
        raw_.erase(0, 3);
    return true;
}

}  // namespace roz
