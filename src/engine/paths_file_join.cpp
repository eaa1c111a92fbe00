/*
 * Joins paths files row by row into one set of samples, from which a single quantile file is
 * written. Read resets what belongs to one file and hands the rows to ReadRows, which passes each
 * to Take; Take closes the path before with EndPath when the number changes. Path 0 of the first
 * file fixes the keys and their positions, and the rows of random paths are placed by key,
 * whatever their order. Keys, samples and the numbers seen last from one Read to the next, so Text
 * covers the files together. Text needs at least one random path, as samples_ does not exist
 * before.
 */
#include "paths_file_join.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

#include "data_numbers.h"
#include "file_result.h"
#include "number_text.h"
#include "text_encoding.h"

namespace roz {

namespace {

// The lines of a source, each at most kMaxPathLineBytes long.
class BoundedLines {
  public:
    explicit BoundedLines(ByteSource& bytes) : bytes_(bytes) {}

    enum class Status { Line, End, TooLong, Unterminated };
    // The next line without its LF or CR LF.
    Status Next(std::string& line) {
        line.clear();
        for (;;) {
            if (position_ >= size_) {
                size_ = bytes_.Read(buffer_, sizeof buffer_);
                position_ = 0;
                if (size_ == 0)
                    return line.empty() ? Status::End : Status::Unterminated;
            }
            const char* start = buffer_ + position_;
            const std::size_t rest = size_ - position_;
            const void* found = std::memchr(start, '\n', rest);
            const std::size_t take = found ? std::size_t(static_cast<const char*>(found) - start) : rest;
            // Tested before appending, so the line never grows past the limit even without a line
            // end in sight. A CR counts towards it: 4096 bytes ending in CR LF pass only if the CR
            // is among the 4096.
            if (line.size() + take > kMaxPathLineBytes)
                return Status::TooLong;
            line.append(start, take);
            position_ += take + (found ? 1 : 0);
            if (found) {
                // Removed only once the line is whole, so a CR LF split between two buffers is
                // still recognised.
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                return Status::Line;
            }
        }
    }

  private:
    ByteSource& bytes_;
    char buffer_[1 << 16];
    std::size_t position_ = 0, size_ = 0;
};

std::string Excerpt(std::string_view text) {
    return QuotedExcerpt(text);
}

}  // namespace

// Only the state of one file is reset here. Paths joined before a problem is found stay in
// samples_ and seen_, so a refused file is not undone.
std::optional<std::string> PathsFileJoin::Read(ByteSource& bytes, std::string_view name) {
    const std::string file(name);
    long long lineNumber = 1, pathsInFile = 0;
    bool ended = false;
    firstFile_ = keys_.empty();
    ownSeen_.assign(keys_.size(), 0);
    current_ = -1;
    lastPath_ = -1;
    ownFinished_ = false;
    if (auto problem = ReadRows(bytes, lineNumber, pathsInFile, ended))
        return file + *problem;
    if (bytes.Error() != 0)
        return file + ": " + SystemReason(bytes.Error());
    // Does nothing after a closing row, which has already ended the last path. Without one, a path
    // cut off midway is reported with its row count before the general message about the missing
    // row.
    if (const auto problem = EndPath())
        return file + ": " + *problem;
    if (keys_.empty())
        return file + ": the file has no rows of path 0, the scenario's own projection";
    if (!ended)
        return file + ": the file ends " +
               (lastPath_ > 0 ? "after path " + FormatInteger(lastPath_) : std::string("within path 0")) +
               " without its closing row \"0,paths,,,,,N,,\": it is incomplete";
    // TakeOwn refuses rows that are foreign, different or repeated; rows that are absent can only
    // be found once the file has ended.
    if (!firstFile_)
        for (std::size_t v = 0; v < ownSeen_.size(); ++v)
            if (!ownSeen_[v])
                return file + ": its path 0 lacks the row " + Excerpt(keys_[v]) + " of the first file";
    return std::nullopt;
}

std::optional<std::string> PathsFileJoin::ReadRows(ByteSource& bytes, long long& lineNumber,
                                                   long long& pathsInFile, bool& ended) {
    BoundedLines lines(bytes);
    std::string line;
    // Holds lineNumber by reference, so a message names the line reached when it is made. The text
    // starts with its own punctuation because Read puts the file name directly before it.
    auto at = [&lineNumber](const std::string& problem) {
        return ", line " + FormatInteger(lineNumber) + ": " + problem;
    };
    const std::string tooLong = "the line is longer than " + FormatInteger((long long)kMaxPathLineBytes) +
                                " bytes: not a row of a paths file";
    BoundedLines::Status status = lines.Next(line);
    if (status == BoundedLines::Status::End)
        return std::string(": the file is empty");
    if (status == BoundedLines::Status::TooLong)
        return at(tooLong);
    if (status == BoundedLines::Status::Unterminated)
        return std::string(": its last line has no line end: the file is incomplete");
    if (line.starts_with("\xEF\xBB\xBF"))
        line.erase(0, 3);
    if (line != kPathFileHeader)
        return ": not a paths file of roz-cli simulate (its first line is not \"" +
               std::string(kPathFileHeader) + "\")";
    PathFileRow row;
    while ((status = lines.Next(line)) == BoundedLines::Status::Line) {
        ++lineNumber;
        if (line.empty())
            continue;
        if (ended)
            return at("a row after the closing row \"0,paths,,,,,N,,\"");
        if (const auto problem = ParsePathFileRow(line, row))
            return at(*problem);
        // Caught before Take, which would treat it as a row of path 0 and look for its key among
        // the values.
        if (row.Path == 0 && row.Key == kPathFileEndKey) {
            if (const auto problem = EndPath())
                return at(*problem);
            // Compared as doubles, so a fractional count or a NaN equals no number of paths and is
            // refused.
            if (row.Value != double(pathsInFile))
                return at("the closing row counts " + ShortestNumberText(row.Value) +
                          " paths, but the file holds " + FormatInteger(pathsInFile));
            ended = true;
            continue;
        }
        // Take changes current_, so the old number is kept to count a path at its first row only:
        // rows of paths 0, 0, 5, 5, 7 give 2.
        const long long before = current_;
        if (const auto problem = Take(row))
            return at(*problem);
        if (row.Path != before && row.Path != 0)
            ++pathsInFile;
    }
    ++lineNumber;  // the line that ended the reading
    if (status == BoundedLines::Status::TooLong)
        return at(tooLong);
    if (status == BoundedLines::Status::Unterminated)
        return std::string(": its last line has no line end: the file is incomplete");
    return std::nullopt;
}

std::string PathsFileJoin::Summary() const {
    long long low = 0, high = 0;
    for (const long long path : seen_) {
        low = low == 0 || path < low ? path : low;
        high = std::max(high, path);
    }
    const long long count = (long long)seen_.size();
    std::string text =
        FormatInteger(count) + " paths (" + FormatInteger(low) + " to " + FormatInteger(high) + ")";
    // Paths 1 to 400 and 501 to 600 span 600 numbers but count 500, so 100 are missing.
    if (high - low + 1 != count)
        text += "; " + FormatInteger(high - low + 1 - count) + " numbers between them are missing";
    return text;
}

std::string PathsFileJoin::Text() const {
    const std::vector<std::string> keys(keys_.begin(), keys_.end());
    // Only the first joined_ runs are used, since samples_ may have room for more than were set.
    return QuantileFileText(keys, samples_->Bands(joined_, 0), ages_);
}

std::optional<std::string> PathsFileJoin::Take(const PathFileRow& row) {
    if (row.Path != current_) {
        if (current_ == 0)
            ownFinished_ = true;
        if (row.Path == 0 && ownFinished_)
            return std::string("path 0 appears a second time");
        // Must come before StartPath, which clears the values and marks of the path being closed.
        if (const auto problem = EndPath())
            return problem;
        // seen_ spans all files, so this refuses a path found in two files as well as one whose
        // rows resume after another path's (5, 6, 5).
        if (row.Path != 0 && !seen_.insert(row.Path).second)
            return "path " + FormatInteger(row.Path) + " appears a second time";
        if (row.Path != 0 && keys_.empty())
            return "the rows of path 0, the scenario's own projection, must come first";
        current_ = row.Path;
        if (row.Path != 0) {
            lastPath_ = row.Path;
            StartPath();
        }
    }
    if (row.Path == 0)
        return TakeOwn(row);
    const auto found = index_.find(row.Key);
    if (found == index_.end())
        return "the row " + Excerpt(row.Key) + " is not in path 0";
    if (filled_[found->second])
        return "path " + FormatInteger(row.Path) + " has the row " + Excerpt(row.Key) + " twice";
    filled_[found->second] = 1;
    values_[found->second] = row.Value;
    return std::nullopt;
}

// Path 0 of the first file defines the values; that of every other file
// must repeat it.
std::optional<std::string> PathsFileJoin::TakeOwn(const PathFileRow& row) {
    // Once samples_ exists the keys are fixed, since its size follows from them.
    if (firstFile_ && !samples_) {
        if (index_.contains(row.Key))
            return "path 0 has the row " + Excerpt(row.Key) + " twice";
        if (keys_.size() >= kMaxPathValues)
            return "path 0 has more than " + FormatInteger((long long)kMaxPathValues) +
                   " rows, more than any scenario gives";
        keys_.push_back(row.Key);
        // The view must point at the stored key, not at row, which is refilled for the next line.
        index_.emplace(keys_.back(), keys_.size() - 1);
        ages_.push_back(row.Ages);
        own_.push_back(row.Value);
        return std::nullopt;
    }
    const auto found = index_.find(row.Key);
    if (found == index_.end())
        return "the row " + Excerpt(row.Key) +
               " of path 0 is not in the first file: the files come from different scenarios";
    const double first = own_[found->second];
    // NaN equals nothing, itself included, so two undefined values need their own test to match.
    const bool same = std::isnan(first) ? std::isnan(row.Value) : first == row.Value;
    if (!same || ownSeen_[found->second])
        return std::string(
            "path 0 differs from that of the first file: the files come from different scenarios or "
            "settings");
    ownSeen_[found->second] = 1;
    return std::nullopt;
}

void PathsFileJoin::StartPath() {
    // Created at the first random path, when path 0 is complete and own_ holds its full set of
    // levels.
    if (!samples_)
        samples_.emplace(own_);
    values_.assign(keys_.size(), std::numeric_limits<double>::quiet_NaN());
    // Marks are kept apart from the values because NaN may also be a value that was read.
    filled_.assign(keys_.size(), 0);
}

std::optional<std::string> PathsFileJoin::EndPath() {
    // Path 0 (0) and no open path (-1) have nothing to store.
    if (current_ <= 0)
        return std::nullopt;
    // simulate writes every row of a path (undefined values as empty
    // fields), so a path with fewer rows was cut off.
    const std::size_t rows = std::size_t(std::count(filled_.begin(), filled_.end(), char(1)));
    if (rows != keys_.size())
        return "path " + FormatInteger(current_) + " has " + FormatInteger((long long)rows) + " of the " +
               FormatInteger((long long)keys_.size()) + " rows of path 0: the file is incomplete";
    const long long runs = joined_ + 1;
    if (const auto problem = PathSamplesProblem(runs, keys_.size()))
        return problem;
    // Room for a thousand paths more at a time: a resize walks every block.
    if (runs > samples_->Runs()) {
        const long long room = std::min(runs + 1023, kMaxPathRuns);
        // At run 1025 with room for 1024, this makes room for 2048. If that much would pass the
        // memory ceiling, it grows by just the one path already found to fit.
        samples_->Resize(PathSamplesProblem(room, keys_.size()) ? runs : room);
    }
    // The slot follows the order of reading, not the path's number.
    samples_->Set(runs - 1, values_);
    joined_ = runs;
    // Marks the path as closed, so that a further EndPath cannot store it twice.
    current_ = -1;
    return std::nullopt;
}

}  // namespace roz
