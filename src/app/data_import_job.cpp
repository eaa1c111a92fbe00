/*
 * Runs one import on a thread of its own: the constructor starts it, atomics carry the progress
 * and the cancel request across, and Take joins before moving the outcome out.
 */
#include "data_import_job.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace roz {

DataImportJob::DataImportJob(Scenario base, std::string path, std::string fileName)
    : base_(std::move(base)), path_(std::move(path)), fileName_(std::move(fileName)) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path_, error);
    size_ = error ? 0 : std::uint64_t(size);
    thread_ = std::thread([this] {
        ImportControl control;
        control.Cancel = &cancel_;
        control.Progress = [this](std::uint64_t bytes) {
            bytesRead_.store(bytes, std::memory_order_relaxed);
        };
        outcome_ = ImportDataFile(base_, path_, fileName_, control);
        // Stored after outcome_ with release order, so whoever sees Finished() true also sees the
        // complete outcome.
        finished_.store(true, std::memory_order_release);
    });
}

DataImportJob::~DataImportJob() {
    Cancel();
    if (thread_.joinable())
        thread_.join();
}

int DataImportJob::Permille() const {
    if (size_ == 0)
        return 0;
    // Multiplying first keeps the fraction: 3 bytes of 8 give 375. The cap holds if the file grew.
    return int(std::min<std::uint64_t>(1000, BytesRead() * 1000 / size_));
}

DataFileImport DataImportJob::Take() {
    if (thread_.joinable())
        thread_.join();
    return std::move(outcome_);
}

}  // namespace roz
