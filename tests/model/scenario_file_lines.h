#pragma once
// A scenario file's text as the tests take it apart into lines (each ended
// by CR LF) and put it together again.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "file_lines.h"

namespace roz::test {

inline test::FileLines Lines(const std::string& text) {
    test::FileLines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::string Join(const std::vector<std::string>& lines, const char* eol = "\r\n") {
    std::string text;
    for (const std::string& l : lines)
        text += l + eol;
    return text;
}

}  // namespace roz::test
