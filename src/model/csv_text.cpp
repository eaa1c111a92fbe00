/*
 * Splits separated text into records of fields and writes single fields back in quoted form. Next
 * collects one record by calling ReadField for each field; ReadField looks at bytes through Peek
 * and leaves the separator or line end to EndOfField. When the window data_ is used up, Peek calls
 * More, which takes another piece from the DecodedText into buffer_. Both constructors settle the
 * separator before a record is read. The reader keeps only a view or a pointer to its input, which
 * must outlive it.
 */
#include "csv_text.h"

#include "decoded_text.h"

namespace roz {

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    // Bytes of multi-byte UTF-8 characters are all 0x80 or above, so they pass through unchanged.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The header line is looked at for its separator within this many bytes.
constexpr std::size_t kHeaderScanBytes = 64 * 1024;

// The separator of the header line: the one of ",", ";" and tab that it
// holds most often outside quotes, "," on a tie or when it holds none.
char SeparatorOf(std::string_view text) {
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char c : text) {
        // A doubled quote flips the state twice and so changes nothing. The header "a,b";c;d
        // counts no comma and two semicolons.
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\n' || c == '\r')
            break;
        else if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
        else if (c == '\t')
            ++tabs;
    }
    // Semicolons win a tie with tabs: no comma, two semicolons and two tabs give ";". Both tests
    // need strictly more than the commas.
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

// Whether the text holds a line end outside quotes.
bool HoldsHeaderEnd(std::string_view text) {
    // The quote state is not kept between calls, so each call must be given the text from its
    // start.
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            return true;
    }
    return false;
}

}  // namespace

std::string_view WithoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

void AppendCsvField(std::string& out, std::string_view field) {
    // The field say "hi" is written as "say ""hi""".
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out.push_back('"');
    for (const char c : field) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

CsvReader::CsvReader(std::string_view text) : data_(text) {
    if (data_.starts_with(kByteOrderMark))
        data_.remove_prefix(kByteOrderMark.size());
    separator_ = SeparatorOf(data_);
}

CsvReader::CsvReader(DecodedText& text) : source_(&text) {
    while (buffer_.size() < kHeaderScanBytes && !HoldsHeaderEnd(buffer_) && More()) {
    }
    // The mark is passed by moving pos_ rather than by shortening data_, because More sets data_
    // to the whole buffer_ again.
    if (std::string_view(buffer_).starts_with(kByteOrderMark))
        pos_ = kByteOrderMark.size();
    separator_ = SeparatorOf(data_.substr(pos_));
}

bool CsvReader::More() {
    // A text held in memory is in data_ from the start, so the end of data_ is the end of the
    // text.
    if (!source_)
        return false;
    const std::string_view piece = source_->Next();
    if (piece.empty())
        return false;
    // What was passed is dropped once it is most of the buffer.
    if (pos_ > 0 && pos_ >= buffer_.size() / 2) {
        // With 100 bytes buffered and pos_ at 60, the last 40 move to the front and pos_ becomes
        // 0. Any call of Peek or More can therefore shift pos_, and a position saved before it is
        // stale afterwards.
        buffer_.erase(0, pos_);
        pos_ = 0;
    }
    buffer_.append(piece);
    // Erasing and appending can move the string's storage, so the view must be taken anew.
    data_ = buffer_;
    return true;
}

int CsvReader::Peek() {
    if (pos_ >= data_.size() && !More())
        return -1;
    // Going through unsigned char keeps bytes from 0x80 up positive and apart from the -1 that
    // marks the end.
    return static_cast<unsigned char>(data_[pos_]);
}

bool CsvReader::Next(std::vector<std::string>& fields) {
    if (!error_.empty())
        return false;
    // Empty lines between records (and at the end) hold no record.
    for (int c = Peek(); c == '\n' || c == '\r'; c = Peek()) {
        // Only the line feed counts, so that CR LF is one line and not two.
        if (c == '\n')
            ++line_;
        ++pos_;
    }
    if (Peek() < 0)
        return false;
    // Taken before the fields are read, since line breaks inside quotes advance line_ further.
    recordLine_ = line_;
    std::size_t count = 0;
    bool recordEnds = false;
    quoted_.clear();
    cut_.clear();
    while (!recordEnds) {
        bool quoted = false, cut = false;
        // Fields past the limit still have to be parsed to find the record's end, so they go into
        // overflow_. A record of 1030 fields stores 1024, and FieldCount() gives 1030.
        if (count < kMaxCsvFields) {
            if (count == fields.size())
                fields.emplace_back();
            if (!ReadField(fields[count], recordEnds, quoted, cut))
                return false;
            quoted_.push_back(quoted);
            cut_.push_back(cut);
        } else if (!ReadField(overflow_, recordEnds, quoted, cut)) {
            return false;
        }
        ++count;
    }
    fieldCount_ = count;
    fields.resize(std::min(count, kMaxCsvFields));
    return true;
}

// Returns false without moving on when anything else follows; ReadField then words the error.
// recordEnds is only ever set to true here, so Next starts it as false.
bool CsvReader::EndOfField(bool& recordEnds) {
    // At a separator, a line end or the end of the text.
    const int c = Peek();
    if (c < 0) {
        recordEnds = true;
        return true;
    }
    // The record goes on after a separator even at the end of the text: "a," gives two fields, the
    // second empty.
    if (c == separator_) {
        ++pos_;
        return true;
    }
    if (c == '\n') {
        ++pos_;
        ++line_;
        recordEnds = true;
        return true;
    }
    if (c == '\r') {
        // A piece may end between CR and LF, so the byte after the CR is fetched before deciding.
        // More can change pos_, hence the fresh test each time.
        while (pos_ + 1 >= data_.size() && More()) {
        }
        const int next = pos_ + 1 < data_.size() ? static_cast<unsigned char>(data_[pos_ + 1]) : -1;
        if (next >= 0 && next != '\n')
            return false;
        pos_ += next == '\n' ? 2 : 1;
        ++line_;
        recordEnds = true;
        return true;
    }
    return false;
}

bool CsvReader::ReadField(std::string& field, bool& recordEnds, bool& quoted, bool& cut) {
    field.clear();
    const char sep = separator_;
    // In a tab-separated text a tab must not count as a blank, or empty fields would vanish along
    // with their separators.
    auto blank = [sep](int c) { return (c == ' ' || c == '\t') && c != sep; };
    auto add = [&](char c) {
        if (field.size() < kMaxCsvFieldBytes)
            field.push_back(c);
        else
            cut = true;
    };

    while (blank(Peek()))
        ++pos_;
    if (Peek() == '"') {
        quoted = true;
        const std::size_t openedOn = line_;
        ++pos_;
        for (;;) {
            const int c = Peek();
            if (c < 0) {
                error_ = "the quote opened on line " + std::to_string(openedOn) + " is never closed";
                return false;
            }
            ++pos_;
            if (c == '"') {
                // One quote has been passed already: a second one right behind it stands for a
                // quote in the field, anything else means the field is closed. "a""b" is stored as
                // a"b.
                if (Peek() != '"')
                    break;
                ++pos_;
            } else if (c == '\n') {
                ++line_;
            }
            add(char(c));
        }
        while (blank(Peek()))
            ++pos_;
        if (!EndOfField(recordEnds)) {
            error_ = "text after the closing quote of a field";
            return false;
        }
        return true;
    }
    for (int c = Peek(); c >= 0 && c != sep && c != '\n' && c != '\r' && c != '"'; c = Peek()) {
        add(char(c));
        ++pos_;
    }
    while (!field.empty() && blank(static_cast<unsigned char>(field.back())))
        field.pop_back();
    // Blanks in front were skipped earlier, so a quote found here follows other text, as in 5"
    // pipe.
    if (Peek() == '"') {
        error_ = "a quote inside a field that does not start with one";
        return false;
    }
    if (!EndOfField(recordEnds)) {
        // A lone carriage return inside a record.
        error_ = "a carriage return without a line feed";
        return false;
    }
    return true;
}

}  // namespace roz
