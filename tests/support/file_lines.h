#pragma once
// The lines of a file a test reads back. Indexing past the last line fails
// the test instead of crashing it: a writer with other line ends (or none)
// gives fewer lines than the test expects, and that is a failure to report.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace roz::test {

class FileLines : public std::vector<std::string> {
  public:
    using std::vector<std::string>::vector;
    FileLines(std::vector<std::string> lines) : std::vector<std::string>(std::move(lines)) {}

    std::string& operator[](std::size_t k) {
        if (k < size())
            return std::vector<std::string>::operator[](k);
        return Missing(k);
    }
    const std::string& operator[](std::size_t k) const {
        if (k < size())
            return std::vector<std::string>::operator[](k);
        return Missing(k);
    }

  private:
    std::string& Missing(std::size_t k) const {
        ADD_FAILURE() << "line " << k << " asked for, but there are only " << size();
        missing_.clear();
        return missing_;
    }
    mutable std::string missing_;
};

}  // namespace roz::test
