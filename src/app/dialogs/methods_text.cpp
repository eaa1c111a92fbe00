/*
 * Reads the whole methods file, converts it to UTF-8, splits it into lines and joins those from
 * the wanted line on.
 */
#include "methods_text.h"

#include <vector>

#include "atomic_file.h"
#include "text_encoding.h"

namespace roz {

namespace {

// A final line feed adds no empty line, but an empty line in between counts: "A\r\n\nB\n" gives
// "A", "" and "B".
std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        const bool last = end == std::string::npos;
        if (last)
            end = content.size();
        std::size_t stop = end;
        if (stop > start && content[stop - 1] == '\r')
            --stop;
        lines.push_back(content.substr(start, stop - start));
        start = last ? content.size() : end + 1;
    }
    return lines;
}

}  // namespace

int ShowMethodsFrom(const std::string& path, int v, std::string& text) {
    // Set first, so that both early returns below leave the message in text.
    text = kMethodsNotFound;
    std::string content;
    if (!ReadWholeFile(path, content))
        return 0;
    const std::vector<std::string> lines = SplitLines(ToUtf8(content));
    const int count = static_cast<int>(lines.size());
    if (v < 1)
        v = 1;
    // An empty file ends here too: its count is 0 and v is at least 1.
    if (v > count)
        return count;
    std::string shown;
    for (int i = v; i <= count; ++i) {
        shown += lines[i - 1];
        shown += '\n';
    }
    text = std::move(shown);
    return count;
}

}  // namespace roz
