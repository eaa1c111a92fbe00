#pragma once
// The progress line of a long run, as text: how much is done of how much,
// the rate and the time left ("12,800 of 45,000 paths (28 %), 410 paths/s,
// 1:43 left"). No terminal here: the caller says how far the run is and
// when, and shows the text it gets (TerminalProgress).
//
// A line is given only for a run that looks like taking more than a second
// (from its rate so far, or because a second has passed), and at most ten
// times a second, so that a fast run stays silent and a slow one does not
// spend its time writing to the terminal.

#include <optional>
#include <string>

namespace roz::cli {

// What the run counts, and how it is written.
struct ProgressMeasure {
    const char* Unit;     // "paths", "MB"
    double Divisor;       // the count per unit (bytes: 1e6)
    const char* Pattern;  // FormatNumber's pattern of an amount
};
inline constexpr ProgressMeasure kPathCount{"paths", 1, "###,###,###,##0"};
inline constexpr ProgressMeasure kMegabytes{"MB", 1e6, "###,###,##0.0"};

class ProgressLine {
  public:
    // `total` in counts; 0 when not known (standard input): then neither
    // the share nor the time left is shown.
    ProgressLine(ProgressMeasure measure, double total);

    // The line for `done` counts at `seconds` since the start, or nothing
    // when none is due.
    std::optional<std::string> Update(double done, double seconds);
    // The text of a duration: "0:07", "12:30", "2:05:09".
    static std::string Duration(double seconds);

    static constexpr double kMinimumRunSeconds = 1.0;
    static constexpr double kInterval = 0.1;

  private:
    std::string Text(double done, double seconds) const;

    ProgressMeasure measure_;
    double total_;
    std::optional<double> last_;  // when the last line was given
};

}  // namespace roz::cli
