#pragma once
// An output written piece by piece as it is made (the paths of a simulation
// may be far larger than memory), so not atomically: standard output for "-"
// (or /dev/stdout on a pipe or a terminal), otherwise a regular file created
// or truncated. A FIFO or a device is refused as every output of roz-cli is
// (RefusedOutputTarget) before anything is written. The first failure is
// kept; every write after it is skipped, so that the caller can stop its
// work at once (Failed) and report it at the end (Close).

#include <string>

#include "file_result.h"

namespace roz::cli {

class StreamingOutput {
  public:
    explicit StreamingOutput(const std::string& path);
    ~StreamingOutput();
    StreamingOutput(const StreamingOutput&) = delete;
    StreamingOutput& operator=(const StreamingOutput&) = delete;

    // Writes `text` and empties it.
    void Write(std::string& text);
    bool Failed() const { return !failure_.Ok; }
    // Closes the file (never standard output); the first failure, if any.
    FileResult Close();

  private:
    int fd_ = -1;
    bool standardOutput_ = false;
    FileResult failure_;
};

}  // namespace roz::cli
