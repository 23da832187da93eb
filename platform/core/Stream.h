#pragma once
// Byte streams with the results the persistence code expects: a read that
// delivers fewer bytes than asked is S_FALSE, a failed read or write is a
// failure code. Streams over memory and over a file, and a fault-injecting
// stream for tests of saving and loading.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Result.h"

class Stream {
 public:
  virtual ~Stream() = default;
  // Reads up to count bytes; *done (when given) receives the number read.
  // S_OK when all were read, S_FALSE when fewer were available.
  virtual HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* done) = 0;
  // Writes count bytes; *done receives the number written. S_OK or a failure.
  virtual HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* done) = 0;
  // Bytes left to read from the current position, when the stream knows it.
  virtual std::optional<std::uint64_t> Remaining() const = 0;
  // Makes what was written lasting (a file's bytes reach the disk); S_OK for
  // a stream that keeps nothing beyond itself.
  virtual HRESULT Commit() { return S_OK; }
};

// A stream over a byte vector it owns; reads and writes share one position.
class MemoryStream : public Stream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<std::uint8_t> data) : data_(std::move(data)) {}

  HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* done) override;
  HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* done) override;
  std::optional<std::uint64_t> Remaining() const override { return data_.size() - position_; }

  const std::vector<std::uint8_t>& Data() const { return data_; }
  std::size_t Position() const { return position_; }
  void Rewind() { position_ = 0; }

 private:
  std::vector<std::uint8_t> data_;
  std::size_t position_ = 0;
};

// A stream over a file, opened for reading or for writing (truncating).
class FileStream : public Stream {
 public:
  enum class Mode { Read, Write };
  FileStream(const std::string& path, Mode mode);
  // A stream writing to a file already open for writing; it takes over the
  // descriptor and closes it.
  explicit FileStream(int descriptor);
  ~FileStream() override;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* done) override;
  HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* done) override;
  std::optional<std::uint64_t> Remaining() const override;
  // Flushes the written bytes to the disk.
  HRESULT Commit() override;
  // Flushes and closes; S_OK only when every byte reached the file.
  HRESULT Close();
  // The system's reason for the first failure to open or write ("No space
  // left on device"); empty while nothing failed.
  const std::string& Why() const { return why_; }

 private:
  // Records the failure and the reason errno gives for it.
  void Fail();

  std::FILE* file_ = nullptr;
  Mode mode_;
  bool failed_ = false;
  std::string why_;
};

// Wraps another stream and misbehaves at a chosen byte: reads see the data
// cut at cutAt (as if the stream ended there), writes fail once the total
// written would pass failAt (the bytes before it are written). A commit
// counts as a write call.
class FaultyStream : public Stream {
 public:
  explicit FaultyStream(Stream& inner) : inner_(inner) {}

  void CutReadsAt(std::uint64_t offset) { cutAt_ = offset; }
  void FailWritesAt(std::uint64_t offset) { failAt_ = offset; }
  // The k-th call of Write or Commit (counting from 0) fails and writes
  // nothing.
  void FailWriteCall(int k) { failCall_ = k; }
  int WriteCalls() const { return writeCalls_; }

  HRESULT Read(void* buffer, std::uint32_t count, std::uint32_t* done) override;
  HRESULT Write(const void* buffer, std::uint32_t count, std::uint32_t* done) override;
  std::optional<std::uint64_t> Remaining() const override;
  HRESULT Commit() override;

 private:
  Stream& inner_;
  std::optional<std::uint64_t> cutAt_;
  std::optional<std::uint64_t> failAt_;
  std::optional<int> failCall_;
  std::uint64_t read_ = 0;
  std::uint64_t written_ = 0;
  int writeCalls_ = 0;
};
