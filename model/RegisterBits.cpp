#include "model/RegisterBits.h"

#include <algorithm>
#include <cstring>
#include <new>

const RegisterBits DefaultRegisterBits(16);

RegisterBits::RegisterBits(std::uint32_t n) { Allocate(n, 0); }

RegisterBits::RegisterBits(std::uint32_t n, std::uint8_t v) { Allocate(n, v ? 1 : 0); }

RegisterBits::RegisterBits(const RegisterBits& other) { *this = other; }

RegisterBits& RegisterBits::operator=(const RegisterBits& other) {
  if (this == &other) return *this;
  Allocate(other.size_, 0);
  if (size_ == other.size_) {
    if (size_) std::memcpy(bits_.get(), other.bits_.get(), size_);
    lowest_ = other.lowest_;
    highest_ = other.highest_;
  }
  return *this;
}

RegisterBits::~RegisterBits() = default;

void RegisterBits::Allocate(std::uint32_t n, std::uint8_t v) {
  bits_.reset(n ? new (std::nothrow) std::uint8_t[n] : nullptr);
  size_ = bits_ ? n : 0;
  if (size_) std::memset(bits_.get(), v, size_);
  if (v && size_) {
    lowest_ = 0;
    highest_ = size_ - 1;
  } else {
    lowest_ = highest_ = size_;
  }
}

std::uint8_t RegisterBits::Get(std::uint32_t i) const { return i < size_ ? bits_[i] : 0; }

void RegisterBits::Set(std::uint32_t i, std::uint8_t v) {
  if (i >= size_) return;
  v = v ? 1 : 0;
  bits_[i] = v;
  if (v) {
    if (i < lowest_) lowest_ = i;
    if (i > highest_ || highest_ == size_) highest_ = i;
    return;
  }
  if (i != lowest_ && i != highest_) return;
  while (lowest_ < size_ && bits_[lowest_] == 0) ++lowest_;
  std::int64_t h = highest_ == size_ ? static_cast<std::int64_t>(size_) - 1 : highest_;
  while (h >= 0 && bits_[h] == 0) --h;
  highest_ = h < 0 ? size_ : static_cast<std::uint32_t>(h);
}

void RegisterBits::SetRange(std::uint32_t from, std::uint32_t to, std::uint8_t v) {
  for (std::uint64_t i = from; i <= to && i < size_; ++i) Set(static_cast<std::uint32_t>(i), v);
}

void RegisterBits::ClearAll() {
  if (size_) SetRange(0, size_ - 1, 0);
}

void RegisterBits::Resize(std::uint32_t n) { Allocate(n, 0); }

void RegisterBits::OrWith(const RegisterBits& other) {
  std::uint32_t n = std::min(size_, other.size_);
  for (std::uint32_t i = 0; i < n; ++i)
    if (other.bits_[i]) Set(i, 1);
}

void RegisterBits::And(RegisterBits& result, const RegisterBits& b) const {
  std::uint32_t n = std::min({size_, b.size_, result.size_});
  for (std::uint32_t i = 0; i < n; ++i) result.Set(i, bits_[i] & b.bits_[i]);
}

bool RegisterBits::EqualUnderMask(const RegisterBits& a, const RegisterBits& b, const RegisterBits& mask) {
  if (a.size_ != b.size_) return false;
  std::uint32_t n = std::min(a.size_, mask.size_);
  for (std::uint32_t i = 0; i < n; ++i)
    if (mask.bits_[i] && a.bits_[i] != b.bits_[i]) return false;
  return true;
}

bool RegisterBits::operator==(const RegisterBits& other) const {
  return size_ == other.size_ && (size_ == 0 || std::memcmp(bits_.get(), other.bits_.get(), size_) == 0);
}

std::uint32_t RegisterBits::GetField(std::uint32_t from, std::uint32_t to) const {
  if (from >= size_ || to < from) return 0;
  std::uint64_t last = std::min<std::uint64_t>({to, static_cast<std::uint64_t>(from) + 31, size_ - 1});
  std::uint32_t value = 0;
  for (std::uint64_t i = from; i <= last; ++i)
    if (bits_[i]) value |= 1u << (i - from);
  return value;
}

void RegisterBits::setFromInteger(std::uint32_t value) {
  std::uint32_t n = std::min<std::uint32_t>(32, size_);
  for (std::uint32_t i = 0; i < n; ++i) Set(i, (value >> i) & 1u);
}

void RegisterBits::Recompute() {
  lowest_ = 0;
  highest_ = size_;
  for (std::uint32_t i = 0; i < size_; ++i)
    if (bits_[i]) {
      lowest_ = i;
      break;
    }
  for (std::uint32_t i = size_; i-- > 0;)
    if (bits_[i]) {
      highest_ = i;
      break;
    }
}
