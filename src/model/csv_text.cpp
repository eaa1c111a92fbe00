#include "csv_text.h"

#include <algorithm>

namespace roz {

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The separator of the header line: the one of ",", ";" and tab that it
// holds most often outside quotes, "," on a tie or when it holds none.
char FindSeparator(std::string_view text) {
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const char c : text) {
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
    if (semicolons > commas && semicolons >= tabs)
        return ';';
    if (tabs > commas && tabs > semicolons)
        return '\t';
    return ',';
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view field) {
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

CsvReader::CsvReader(std::string_view text) : text_(text) {
    if (text_.starts_with(kByteOrderMark))
        text_.remove_prefix(kByteOrderMark.size());
    separator_ = FindSeparator(text_);
}

bool CsvReader::Next(std::vector<std::string>& fields) {
    if (!error_.empty())
        return false;
    // Empty lines between records (and at the end) hold no record.
    while (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == '\r')) {
        if (text_[pos_] == '\n')
            ++line_;
        ++pos_;
    }
    if (pos_ >= text_.size())
        return false;
    recordLine_ = line_;
    std::size_t count = 0;
    bool recordEnds = false;
    while (!recordEnds) {
        if (count == fields.size())
            fields.emplace_back();
        if (!ReadField(fields[count], recordEnds))
            return false;
        ++count;
    }
    fields.resize(count);
    return true;
}

bool CsvReader::ReadField(std::string& field, bool& recordEnds) {
    field.clear();
    const std::size_t size = text_.size();
    const char sep = separator_;
    auto blank = [sep](char c) { return (c == ' ' || c == '\t') && c != sep; };
    auto endOfField = [&]() {
        // At a separator, a line end or the end of the text.
        if (pos_ >= size) {
            recordEnds = true;
            return true;
        }
        const char c = text_[pos_];
        if (c == sep) {
            ++pos_;
            return true;
        }
        if (c == '\n' || (c == '\r' && pos_ + 1 < size && text_[pos_ + 1] == '\n') ||
            (c == '\r' && pos_ + 1 == size)) {
            pos_ += c == '\r' ? std::min<std::size_t>(2, size - pos_) : 1;
            ++line_;
            recordEnds = true;
            return true;
        }
        return false;
    };

    while (pos_ < size && blank(text_[pos_]))
        ++pos_;
    if (pos_ < size && text_[pos_] == '"') {
        const std::size_t openedOn = line_;
        ++pos_;
        for (;;) {
            const std::size_t quote = text_.find('"', pos_);
            if (quote == std::string_view::npos) {
                error_ = "the quote opened on line " + std::to_string(openedOn) + " is never closed";
                return false;
            }
            const std::string_view piece = text_.substr(pos_, quote - pos_);
            for (const char c : piece)
                if (c == '\n')
                    ++line_;
            field += piece;
            pos_ = quote + 1;
            if (pos_ < size && text_[pos_] == '"') {
                field.push_back('"');
                ++pos_;
                continue;
            }
            break;
        }
        while (pos_ < size && blank(text_[pos_]))
            ++pos_;
        if (!endOfField()) {
            error_ = "text after the closing quote of a field";
            return false;
        }
        return true;
    }
    const std::size_t start = pos_;
    while (pos_ < size) {
        const char c = text_[pos_];
        if (c == sep || c == '\n' || c == '\r' || c == '"')
            break;
        ++pos_;
    }
    std::size_t end = pos_;
    while (end > start && blank(text_[end - 1]))
        --end;
    field.assign(text_.substr(start, end - start));
    if (pos_ < size && text_[pos_] == '"') {
        error_ = "a quote inside a field that does not start with one";
        return false;
    }
    if (!endOfField()) {
        // A lone carriage return inside a record.
        error_ = "a carriage return without a line feed";
        return false;
    }
    return true;
}

}  // namespace roz
