#pragma once
// The import of a large data table on a thread of its own, without widgets:
// the job works on a copy of the scenario, reports the bytes read and stops
// at Cancel. Its result is handed back to the window's thread, where the
// document applies it as one edit; the job itself never touches the
// document or a widget.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "data_import.h"
#include "scenario.h"

namespace roz {

class DataImportJob {
  public:
    // Starts reading at once.
    DataImportJob(Scenario base, std::string path, std::string fileName);
    // Cancels a job still running and waits for its thread.
    ~DataImportJob();
    DataImportJob(const DataImportJob&) = delete;
    DataImportJob& operator=(const DataImportJob&) = delete;

    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    std::uint64_t BytesRead() const { return bytesRead_.load(std::memory_order_relaxed); }
    // The file's size when the job started (0 when unknown).
    std::uint64_t Size() const { return size_; }
    // 0 … 1000, for a progress bar.
    int Permille() const;

    // From any thread: the reading stops at its next check.
    void Cancel() { cancel_.store(true, std::memory_order_relaxed); }
    // Waits for the thread and hands the outcome over (Cancelled after a
    // cancel that came in time).
    DataFileImport Take();

  private:
    Scenario base_;
    std::string path_, fileName_;
    std::uint64_t size_ = 0;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    std::atomic<std::uint64_t> bytesRead_{0};
    DataFileImport outcome_;
    std::thread thread_;
};

}  // namespace roz
