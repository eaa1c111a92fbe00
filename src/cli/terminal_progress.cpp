/*
 * Keeps one progress line on standard error, each new text written over the one before and the
 * last one blanked out.
 */
#include "terminal_progress.h"

#include <unistd.h>

#include <string>

#include "cli_output.h"

namespace roz::cli {

TerminalProgress::TerminalProgress(ProgressMeasure measure, double total)
    : enabled_(!Quiet() && ::isatty(STDERR_FILENO) == 1),
      line_(measure, total),
      start_(std::chrono::steady_clock::now()) {}

TerminalProgress::~TerminalProgress() {
    Clear();
}

void TerminalProgress::Update(double done) {
    if (!enabled_)
        return;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const auto text = line_.Update(done, seconds);
    if (!text)
        return;
    // Blanks over what is left of a longer line before.
    std::string out = "\r" + *text;
    // With 20 characters on screen and a new text of 17, three blanks cover the old tail.
    if (text->size() < shown_)
        out += std::string(shown_ - text->size(), ' ');
    shown_ = text->size();
    PrintError(out);
}

void TerminalProgress::Clear() {
    // Without a terminal shown_ stays 0, so the destructor writes nothing either.
    if (shown_ == 0)
        return;
    // For 5 characters shown this is a return, five blanks and a return, which leaves the cursor
    // at the line's start.
    std::string blank(shown_ + 2, ' ');
    blank.front() = blank.back() = '\r';
    PrintError(blank);
    shown_ = 0;
}

}  // namespace roz::cli
