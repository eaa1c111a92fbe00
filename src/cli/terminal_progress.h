#pragma once
// A ProgressLine shown on standard error when it is a terminal (and not
// --quiet), rewritten in place with a carriage return and cleared at the
// end, so that nothing of it stays in the terminal or reaches a file.

#include <chrono>
#include <cstddef>

#include "progress_line.h"

namespace roz::cli {

class TerminalProgress {
  public:
    TerminalProgress(ProgressMeasure measure, double total);
    ~TerminalProgress();  // clears the line
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void Update(double done);
    void Clear();

  private:
    bool enabled_;
    ProgressLine line_;
    std::chrono::steady_clock::time_point start_;
    std::size_t shown_ = 0;  // the length of the line on screen
};

}  // namespace roz::cli
