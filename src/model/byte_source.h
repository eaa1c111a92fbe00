#pragma once
// Bytes read piece by piece, so that a reader holds a bounded buffer rather
// than a whole file: from memory, or from a regular file (opened as the
// bounded reader opens one: never waiting on a FIFO, refusing devices).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "bounded_read.h"

namespace roz {

class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 at the end or on an error.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    // Starts again from the first byte; false when the source cannot.
    virtual bool Rewind() = 0;
    // An I/O error ended the reading (errno as it was then, or 0).
    virtual int Error() const { return 0; }
    // The size when known beforehand (a regular file's), else 0.
    virtual std::uint64_t SizeHint() const { return 0; }
};

class MemoryBytes : public ByteSource {
  public:
    explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}
    std::size_t Read(char* buffer, std::size_t size) override;
    bool Rewind() override {
        position_ = 0;
        return true;
    }
    std::uint64_t SizeHint() const override { return bytes_.size(); }

  private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

class FileBytes : public ByteSource {
  public:
    FileBytes() = default;
    ~FileBytes() override;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    // Ok, CannotOpen (errno tells why) or NotRegularFile.
    FileReadStatus Open(const std::string& path);
    std::size_t Read(char* buffer, std::size_t size) override;
    bool Rewind() override;
    int Error() const override { return error_; }
    std::uint64_t SizeHint() const override { return size_; }

  private:
    int fd_ = -1;
    int error_ = 0;
    std::uint64_t size_ = 0;
};

}  // namespace roz
