#pragma once
// Reading the tidy tables the program writes back in the tests: lines split
// at "," (the tests' names hold none), numbers by std::from_chars.

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roz::test {

inline std::vector<std::vector<std::string>> TidyRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        std::vector<std::string> fields;
        std::size_t from = 0;
        while (true) {
            const std::size_t comma = line.find(',', from);
            fields.push_back(
                line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos)
                break;
            from = comma + 1;
        }
        rows.push_back(fields);
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return rows;
}

// The number of a field; nullopt for an empty field or one that is no number.
inline std::optional<double> FieldNumber(std::string_view field) {
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

}  // namespace roz::test
