// roz-cli quantiles: the quantile file of one or more paths files written by
// "simulate --paths", so that a run split over several jobs (--first-run) is
// joined into the file one run would have written.
//
// Path 0, the scenario's own projection, gives every value its key, its
// place in the output and the level the paths are kept against; every file
// must have the same path 0. A random path may appear in one file only.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "atomic_file.h"
#include "cli_commands.h"
#include "cli_output.h"
#include "cli_output_file.h"
#include "cli_usage.h"
#include "input_file.h"
#include "number_text.h"
#include "path_samples.h"
#include "simulation_csv.h"
#include "terminal_progress.h"
#include "text_encoding.h"

namespace roz::cli {

namespace {

// Reads a file ("-": standard input) line by line without holding it whole;
// a FIFO or a device is refused when it is opened.
class LineReader {
  public:
    explicit LineReader(const std::string& path, TerminalProgress& progress, double& bytesRead)
        : input_(path), progress_(progress), bytesRead_(bytesRead) {}
    bool Open() const { return input_.IsOpen(); }
    std::string Problem() const { return InputProblem(input_.Status(), input_.Error()); }
    // The next line without its LF or CR LF; false at the end.
    bool Next(std::string& line) {
        line.clear();
        while (true) {
            if (position_ >= buffer_.size()) {
                if (!Fill()) {
                    if (!line.empty())
                        unterminated_ = true;
                    return !line.empty();
                }
            }
            const std::size_t end = buffer_.find('\n', position_);
            if (end == std::string::npos) {
                line.append(buffer_, position_, std::string::npos);
                position_ = buffer_.size();
                continue;
            }
            line.append(buffer_, position_, end - position_);
            position_ = end + 1;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
    }
    bool Failed() const { return failed_; }
    // Whether the last line had no line end: a file cut off while written.
    bool Unterminated() const { return unterminated_; }

  private:
    bool Fill() {
        buffer_.resize(1 << 16);
        const long long got = input_.Read(buffer_.data(), buffer_.size());
        failed_ = got < 0;
        buffer_.resize(got > 0 ? std::size_t(got) : 0);
        position_ = 0;
        bytesRead_ += double(buffer_.size());
        progress_.Update(bytesRead_);
        return got > 0;
    }

    InputFile input_;
    TerminalProgress& progress_;
    double& bytesRead_;
    bool failed_ = false;
    std::string buffer_;
    std::size_t position_ = 0;
    bool unterminated_ = false;
};

// The paths of all files, path by path.
class PathJoin {
  public:
    // Reads one file; the reason when it cannot be joined.
    std::optional<std::string> Read(const std::string& file, TerminalProgress& progress, double& bytesRead) {
        // The name in the messages.
        const std::string path = file == "-" ? std::string("(standard input)") : file;
        LineReader reader(file, progress, bytesRead);
        if (!reader.Open())
            return path + ": " + reader.Problem();
        std::string line;
        long long lineNumber = 1;
        if (!reader.Next(line))
            return path + ": the file is empty";
        if (line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        const bool withAges = line == kPathFileHeader;
        if (!withAges && line != kPathFileHeaderWithoutAges)
            return path + ": not a paths file of roz-cli simulate (its first line is not \"" +
                   std::string(kPathFileHeader) + "\")";
        firstFile_ = keys_.empty();
        ownSeen_.assign(keys_.size(), 0);
        current_ = -1;
        ownFinished_ = false;
        PathFileRow row;
        while (reader.Next(line)) {
            ++lineNumber;
            if (line.empty())
                continue;
            if (const auto problem = ParsePathFileRow(line, row, withAges))
                return path + ", line " + FormatInteger(lineNumber) + ": " + *problem;
            if (const auto problem = Take(row))
                return path + ", line " + FormatInteger(lineNumber) + ": " + *problem;
        }
        if (reader.Failed())
            return path + ": " + reader.Problem();
        if (reader.Unterminated())
            return path + ": its last line has no line end: the file is incomplete";
        if (const auto problem = EndPath())
            return path + ": " + *problem;
        if (keys_.empty())
            return path + ": the file has no rows of path 0, the scenario's own projection";
        if (!firstFile_)
            for (std::size_t v = 0; v < ownSeen_.size(); ++v)
                if (!ownSeen_[v])
                    return path + ": its path 0 lacks the row " + keys_[v] + " of the first file";
        return std::nullopt;
    }

    bool Empty() const { return !samples_ || samples_->Runs() == 0; }
    // "400 paths (1 to 400)", and whether numbers are missing between them.
    std::string Summary() const {
        long long low = 0, high = 0;
        for (const long long path : seen_) {
            low = low == 0 || path < low ? path : low;
            high = std::max(high, path);
        }
        const long long count = (long long)seen_.size();
        std::string text =
            FormatInteger(count) + " paths (" + FormatInteger(low) + " to " + FormatInteger(high) + ")";
        if (high - low + 1 != count)
            text += "; " + FormatInteger(high - low + 1 - count) + " numbers between them are missing";
        return text;
    }
    std::string Text() const { return QuantileFileText(keys_, samples_->Bands(samples_->Runs(), 0), ages_); }

  private:
    std::optional<std::string> Take(const PathFileRow& row) {
        if (row.Path != current_) {
            if (current_ == 0)
                ownFinished_ = true;
            if (row.Path == 0 && ownFinished_)
                return std::string("path 0 appears a second time");
            if (const auto problem = EndPath())
                return problem;
            if (row.Path != 0 && !seen_.insert(row.Path).second)
                return "path " + FormatInteger(row.Path) + " appears a second time";
            if (row.Path != 0 && keys_.empty())
                return "the rows of path 0, the scenario's own projection, must come first";
            current_ = row.Path;
            if (row.Path != 0)
                StartPath();
        }
        if (row.Path == 0)
            return TakeOwn(row);
        const auto found = index_.find(row.Key);
        if (found == index_.end())
            return "the row " + row.Key + " is not in path 0";
        if (filled_[found->second])
            return "path " + FormatInteger(row.Path) + " has the row " + row.Key + " twice";
        filled_[found->second] = 1;
        values_[found->second] = row.Value;
        return std::nullopt;
    }

    // Path 0 of the first file defines the values; that of every other file
    // must repeat it.
    std::optional<std::string> TakeOwn(const PathFileRow& row) {
        if (firstFile_ && !samples_) {
            if (!index_.emplace(row.Key, keys_.size()).second)
                return "path 0 has the row " + row.Key + " twice";
            keys_.push_back(row.Key);
            ages_.push_back(row.Ages);
            own_.push_back(row.Value);
            return std::nullopt;
        }
        const auto found = index_.find(row.Key);
        if (found == index_.end())
            return "the row " + row.Key +
                   " of path 0 is not in the first file: the files come from different scenarios";
        const double first = own_[found->second];
        const bool same = std::isnan(first) ? std::isnan(row.Value) : first == row.Value;
        if (!same || ownSeen_[found->second])
            return "path 0 differs from that of the first file: the files come from different scenarios or "
                   "settings";
        ownSeen_[found->second] = 1;
        return std::nullopt;
    }

    void StartPath() {
        if (!samples_)
            samples_.emplace(own_);
        values_.assign(keys_.size(), std::numeric_limits<double>::quiet_NaN());
        filled_.assign(keys_.size(), 0);
    }

    std::optional<std::string> EndPath() {
        if (current_ <= 0)
            return std::nullopt;
        // simulate writes every row of a path (undefined values as empty
        // fields), so a path with fewer rows was cut off.
        const std::size_t rows = std::size_t(std::count(filled_.begin(), filled_.end(), char(1)));
        if (rows != keys_.size())
            return "path " + FormatInteger(current_) + " has " + FormatInteger((long long)rows) + " of the " +
                   FormatInteger((long long)keys_.size()) + " rows of path 0: the file is incomplete";
        const long long runs = samples_->Runs() + 1;
        if (const auto problem = PathSamplesProblem(runs, keys_.size()))
            return problem;
        samples_->Resize(runs);
        samples_->Set(runs - 1, values_);
        current_ = -1;
        return std::nullopt;
    }

    std::vector<std::string> keys_;
    std::vector<std::string> ages_;  // the age columns of each key
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<double> own_;
    std::vector<char> ownSeen_;
    bool firstFile_ = true;
    bool ownFinished_ = false;  // path 0 of the file being read is complete
    std::optional<PathSamples> samples_;
    std::unordered_set<long long> seen_;
    long long current_ = -1;
    std::vector<double> values_;
    std::vector<char> filled_;
};

}  // namespace

int RunQuantiles(const Arguments& args) {
    for (const std::string& arg : args)
        if (arg.rfind("--", 0) == 0)
            return UsageError("unknown option " + QuotedExcerpt(arg));
    if (args.size() < 2)
        return UsageError("quantiles needs one or more paths files and an output file");
    const std::vector<std::string> inputs(args.begin(), args.end() - 1);
    if (std::count(inputs.begin(), inputs.end(), "-") > 1)
        return UsageError("standard input (\"-\") can be read only once");
    // Every input is looked at before the first is read: a FIFO or a device
    // among them is refused at once, not after the files before it.
    double totalBytes = 0;
    for (const std::string& path : inputs) {
        const InputFile input(path);
        if (!input.IsOpen()) {
            PrintError("quantiles: " + path + ": " + InputProblem(input.Status(), input.Error()) + "\n");
            return kExitFileError;
        }
        // Standard input has no size: then the share read is not known.
        totalBytes = input.IsStandardInput() || totalBytes < 0 ? -1 : totalBytes + double(input.Size());
    }
    if (!AcceptOutput(FileTask::SaveResults, args.back()))
        return kExitFileError;
    PathJoin join;
    {
        TerminalProgress progress(kMegabytes, std::max(totalBytes, 0.0));
        double bytesRead = 0;
        for (const std::string& path : inputs) {
            if (const auto problem = join.Read(path, progress, bytesRead)) {
                progress.Clear();
                PrintError("quantiles: " + *problem + "\n");
                return kExitFileError;
            }
        }
    }
    if (join.Empty()) {
        PrintError("quantiles: the files hold no random paths, only the scenario's own projection\n");
        return kExitFileError;
    }
    const FileResult written = WriteOutputFile(args.back(), join.Text());
    if (!written.Ok) {
        PrintFailure(FileTask::SaveResults, written, args.back());
        return kExitFileError;
    }
    Status("quantiles of " + join.Summary() + "\n");
    return kExitOk;
}

}  // namespace roz::cli
