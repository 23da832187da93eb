#include "platform/core/Stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

HRESULT MemoryStream::Read(void* buffer, std::uint32_t count, std::uint32_t* done) {
  std::size_t n = std::min<std::size_t>(count, data_.size() - position_);
  if (n > 0) std::memcpy(buffer, data_.data() + position_, n);
  position_ += n;
  if (done) *done = static_cast<std::uint32_t>(n);
  return n == count ? S_OK : S_FALSE;
}

HRESULT MemoryStream::Write(const void* buffer, std::uint32_t count, std::uint32_t* done) {
  if (count > 0 && buffer == nullptr) return E_POINTER;
  if (position_ + count > data_.size()) data_.resize(position_ + count);
  if (count > 0) std::memcpy(data_.data() + position_, buffer, count);
  position_ += count;
  if (done) *done = count;
  return S_OK;
}

FileStream::FileStream(const std::string& path, Mode mode) : mode_(mode) {
  file_ = std::fopen(path.c_str(), mode == Mode::Read ? "rb" : "wb");
  if (!file_) why_ = std::strerror(errno);
}

FileStream::FileStream(int descriptor) : mode_(Mode::Write) {
  file_ = ::fdopen(descriptor, "wb");
  if (file_) return;
  why_ = std::strerror(errno);
  ::close(descriptor);
}

void FileStream::Fail() {
  if (!failed_ && errno != 0) why_ = std::strerror(errno);
  failed_ = true;
}

FileStream::~FileStream() {
  if (file_) std::fclose(file_);
}

HRESULT FileStream::Read(void* buffer, std::uint32_t count, std::uint32_t* done) {
  if (done) *done = 0;
  if (!file_ || mode_ != Mode::Read) return STG_E_READFAULT;
  std::size_t n = std::fread(buffer, 1, count, file_);
  if (done) *done = static_cast<std::uint32_t>(n);
  if (n < count && std::ferror(file_)) return STG_E_READFAULT;
  return n == count ? S_OK : S_FALSE;
}

HRESULT FileStream::Write(const void* buffer, std::uint32_t count, std::uint32_t* done) {
  if (done) *done = 0;
  if (!file_ || mode_ != Mode::Write) return STG_E_WRITEFAULT;
  errno = 0;
  std::size_t n = std::fwrite(buffer, 1, count, file_);
  if (done) *done = static_cast<std::uint32_t>(n);
  if (n != count) {
    Fail();
    return STG_E_WRITEFAULT;
  }
  return S_OK;
}

std::optional<std::uint64_t> FileStream::Remaining() const {
  if (!file_ || mode_ != Mode::Read) return std::nullopt;
  long here = std::ftell(file_);
  if (here < 0 || std::fseek(file_, 0, SEEK_END) != 0) return std::nullopt;
  long end = std::ftell(file_);
  std::fseek(file_, here, SEEK_SET);
  if (end < here) return std::nullopt;
  return static_cast<std::uint64_t>(end - here);
}

HRESULT FileStream::Commit() {
  if (!file_ || mode_ != Mode::Write) return STG_E_WRITEFAULT;
  errno = 0;
  if (std::fflush(file_) != 0 || std::ferror(file_) || ::fsync(::fileno(file_)) != 0) Fail();
  return failed_ ? STG_E_WRITEFAULT : S_OK;
}

HRESULT FileStream::Close() {
  if (!file_) return failed_ ? STG_E_WRITEFAULT : S_OK;
  errno = 0;
  bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
  if (!ok) Fail();
  ok = (std::fclose(file_) == 0) && ok;
  file_ = nullptr;
  if (!ok) Fail();
  return failed_ ? STG_E_WRITEFAULT : S_OK;
}

HRESULT FaultyStream::Read(void* buffer, std::uint32_t count, std::uint32_t* done) {
  std::uint32_t allowed = count;
  if (cutAt_) allowed = static_cast<std::uint32_t>(std::min<std::uint64_t>(count, *cutAt_ > read_ ? *cutAt_ - read_ : 0));
  std::uint32_t got = 0;
  HRESULT hr = allowed > 0 ? inner_.Read(buffer, allowed, &got) : S_OK;
  read_ += got;
  if (done) *done = got;
  if (FAILED(hr)) return hr;
  return got == count ? S_OK : S_FALSE;
}

HRESULT FaultyStream::Write(const void* buffer, std::uint32_t count, std::uint32_t* done) {
  if (done) *done = 0;
  int call = writeCalls_++;
  if (failCall_ && call == *failCall_) return STG_E_WRITEFAULT;
  std::uint32_t allowed = count;
  bool fail = false;
  if (failAt_ && written_ + count > *failAt_) {
    allowed = static_cast<std::uint32_t>(*failAt_ > written_ ? *failAt_ - written_ : 0);
    fail = true;
  }
  std::uint32_t put = 0;
  HRESULT hr = allowed > 0 ? inner_.Write(buffer, allowed, &put) : S_OK;
  written_ += put;
  if (done) *done = put;
  if (FAILED(hr)) return hr;
  return fail ? STG_E_MEDIUMFULL : S_OK;
}

HRESULT FaultyStream::Commit() {
  const int call = writeCalls_++;
  if (failCall_ && call == *failCall_) return STG_E_WRITEFAULT;
  return inner_.Commit();
}

std::optional<std::uint64_t> FaultyStream::Remaining() const {
  auto inner = inner_.Remaining();
  if (!cutAt_) return inner;
  std::uint64_t left = *cutAt_ > read_ ? *cutAt_ - read_ : 0;
  return inner ? std::min(*inner, left) : left;
}
