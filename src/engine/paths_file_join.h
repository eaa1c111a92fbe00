#pragma once
// The paths files of "simulate --paths" joined into one quantile file, so
// that a run split over several jobs (--first-run) gives the file one run
// would have written.
//
// Path 0, the scenario's own projection, gives every value its key, its
// place in the output and the level the paths are kept against; every file
// must have the same path 0. A random path may appear in one file only, and
// every random path must have every row of path 0. A file ends with the row
// "0,paths,,,,,N,," that counts its N random paths (simulation_csv.h): a file
// without it was cut off while it was written, even at a path's end.
//
// Whatever a file holds, the join keeps bounded memory: a line is at most
// kMaxPathLineBytes long, and path 0 at most kMaxPathValues rows, the most
// a valid scenario gives; the values of the random paths are kept as
// PathSamples keeps them, within its ceiling.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "byte_source.h"
#include "dimensions.h"
#include "path_samples.h"
#include "simulation_csv.h"

namespace roz {

// Far longer than any row simulate writes (a key with a state name of 255
// characters of four bytes each, the path's number and a value).
inline constexpr std::size_t kMaxPathLineBytes = 4096;
// The most values a path of a valid scenario has (simulation_layout.h):
// (S + 1)·(5·T + 4·P) + 2·A·T with every array below kMaxArrayCells cells
// (S·T < 4096 and A·T < 8192 as A ≥ 4, 2·S·A·T < kMaxArrayCells) stays
// below 9·4095 + 9·4095 + 32767.
inline constexpr std::size_t kMaxPathValues = 9 * 4095 + 9 * 4095 + (kMaxArrayCells - 1);

class PathsFileJoin {
  public:
    // Reads one file (its name for the messages); the reason, naming the
    // file and where in it, when it cannot be joined.
    std::optional<std::string> Read(ByteSource& bytes, std::string_view name);

    // No random path was read.
    bool Empty() const { return joined_ == 0; }
    // "400 paths (1 to 400)", and whether numbers are missing between them.
    std::string Summary() const;
    // The quantile file of every path read.
    std::string Text() const;

  private:
    std::optional<std::string> ReadRows(ByteSource& bytes, long long& lineNumber, long long& pathsInFile,
                                        bool& ended);
    std::optional<std::string> Take(const PathFileRow& row);
    std::optional<std::string> TakeOwn(const PathFileRow& row);
    void StartPath();
    std::optional<std::string> EndPath();

    std::deque<std::string> keys_;   // stable, so that index_ may view them
    std::vector<std::string> ages_;  // the age columns of each key
    std::unordered_map<std::string_view, std::size_t> index_;
    std::vector<double> own_;
    std::vector<char> ownSeen_;
    bool firstFile_ = true;
    bool ownFinished_ = false;  // path 0 of the file being read is complete
    std::optional<PathSamples> samples_;
    long long joined_ = 0;  // the paths set in samples_
    std::unordered_set<long long> seen_;
    long long current_ = -1;
    long long lastPath_ = -1;
    std::vector<double> values_;
    std::vector<char> filled_;
};

}  // namespace roz
