#include "model/RegisterBits.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

const RegisterBits DefaultRegisterBits(16);

namespace {

// The bits of a word below `n` (n from 0 to 64).
std::uint64_t LowBits(std::uint32_t n) { return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1; }

}  // namespace

RegisterBits::RegisterBits(std::uint32_t n) { Allocate(n, 0); }

RegisterBits::RegisterBits(std::uint32_t n, std::uint8_t v) { Allocate(n, v ? 1 : 0); }

RegisterBits::RegisterBits(const RegisterBits& other) { *this = other; }

RegisterBits& RegisterBits::operator=(const RegisterBits& other) {
  if (this == &other) return *this;
  Allocate(other.size_, 0);
  if (size_ == other.size_) {
    if (size_) std::memcpy(words_, other.words_, WordsFor(size_) * sizeof(std::uint64_t));
    lowest_ = other.lowest_;
    highest_ = other.highest_;
  }
  return *this;
}

RegisterBits::~RegisterBits() = default;

void RegisterBits::Allocate(std::uint32_t n, std::uint8_t v) {
  const std::uint32_t words = WordsFor(n);
  if (words <= kInlineWords) {
    heap_.reset();
    words_ = inline_;
    size_ = n;
  } else {
    heap_.reset(new (std::nothrow) std::uint64_t[words]);
    words_ = heap_ ? heap_.get() : inline_;
    size_ = heap_ ? n : 0;
  }
  std::fill(inline_, inline_ + kInlineWords, 0);
  const std::uint32_t used = WordsFor(size_);
  std::fill(words_, words_ + used, v ? ~std::uint64_t{0} : 0);
  if (v && used) words_[used - 1] &= LowBits(size_ - (used - 1) * 64);
  if (v && size_) {
    lowest_ = 0;
    highest_ = size_ - 1;
  } else {
    lowest_ = highest_ = size_;
  }
}

std::uint32_t RegisterBits::FirstSetFrom(std::uint32_t from) const {
  if (from >= size_) return size_;
  std::uint32_t w = from >> 6;
  std::uint64_t word = words_[w] & ~LowBits(from & 63);
  const std::uint32_t used = WordsFor(size_);
  while (!word) {
    if (++w >= used) return size_;
    word = words_[w];
  }
  return w * 64 + static_cast<std::uint32_t>(std::countr_zero(word));
}

std::int64_t RegisterBits::LastSetUpTo(std::int64_t to) const {
  if (to < 0) return -1;
  std::int64_t w = to >> 6;
  std::uint64_t word = words_[w] & LowBits(static_cast<std::uint32_t>(to & 63) + 1);
  while (!word) {
    if (--w < 0) return -1;
    word = words_[w];
  }
  return w * 64 + 63 - std::countl_zero(word);
}

void RegisterBits::Set(std::uint32_t i, std::uint8_t v) {
  if (i >= size_) return;
  const std::uint64_t bit = std::uint64_t{1} << (i & 63);
  if (v) {
    words_[i >> 6] |= bit;
    if (i < lowest_) lowest_ = i;
    if (i > highest_ || highest_ == size_) highest_ = i;
    return;
  }
  words_[i >> 6] &= ~bit;
  if (i != lowest_ && i != highest_) return;
  lowest_ = FirstSetFrom(lowest_);
  std::int64_t h = LastSetUpTo(highest_ == size_ ? static_cast<std::int64_t>(size_) - 1 : highest_);
  highest_ = h < 0 ? size_ : static_cast<std::uint32_t>(h);
}

void RegisterBits::SetRange(std::uint32_t from, std::uint32_t to, std::uint8_t v) {
  for (std::uint64_t i = from; i <= to && i < size_; ++i) Set(static_cast<std::uint32_t>(i), v);
}

void RegisterBits::ClearAll() {
  // What clearing each bit in turn leaves: no bit set, lowest and highest
  // at the size.
  if (!size_) return;
  std::fill(words_, words_ + WordsFor(size_), 0);
  lowest_ = highest_ = size_;
}

void RegisterBits::Resize(std::uint32_t n) { Allocate(n, 0); }

void RegisterBits::OrWith(const RegisterBits& other) { OrWithWords(other.words_, WordsFor(other.size_)); }

void RegisterBits::OrWithWords(const std::uint64_t* words, std::uint32_t count) {
  // Setting each of the other's 1s in turn: the lowest can only fall, the
  // highest only rise (or leave the all-zero state).
  const std::uint32_t used = std::min(count, WordsFor(size_));
  std::uint32_t first = size_, last = size_;
  for (std::uint32_t w = 0; w < used; ++w) {
    std::uint64_t add = words[w];
    if (w == WordsFor(size_) - 1) add &= LowBits(size_ - w * 64);
    if (!add) continue;
    words_[w] |= add;
    if (first == size_) first = w * 64 + static_cast<std::uint32_t>(std::countr_zero(add));
    last = w * 64 + 63 - static_cast<std::uint32_t>(std::countl_zero(add));
  }
  if (first == size_) return;
  if (first < lowest_) lowest_ = first;
  if (last > highest_ || highest_ == size_) highest_ = last;
}

void RegisterBits::And(RegisterBits& result, const RegisterBits& b) const {
  std::uint32_t n = std::min({size_, b.size_, result.size_});
  for (std::uint32_t i = 0; i < n; ++i) result.Set(i, Get(i) & b.Get(i));
}

bool RegisterBits::EqualUnderMask(const RegisterBits& a, const RegisterBits& b, const RegisterBits& mask) {
  if (a.size_ != b.size_) return false;
  // Bits above a size are 0, so the words below both sizes say it all.
  const std::uint32_t words = WordsFor(std::min(a.size_, mask.size_));
  for (std::uint32_t w = 0; w < words; ++w)
    if ((a.words_[w] ^ b.words_[w]) & mask.words_[w]) return false;
  return true;
}

bool RegisterBits::EqualUnderMasks(const RegisterBits& a, const RegisterBits& b, const RegisterBits& maskA,
                                   const RegisterBits& maskB) {
  if (a.size_ != b.size_) return false;
  // Above its size a vector's bits are 0, so the words below the smallest
  // size hold every bit that counts.
  const std::uint32_t words = WordsFor(std::min({a.size_, maskA.size_, maskB.size_}));
  for (std::uint32_t w = 0; w < words; ++w)
    if ((a.words_[w] ^ b.words_[w]) & maskA.words_[w] & maskB.words_[w]) return false;
  return true;
}

bool RegisterBits::operator==(const RegisterBits& other) const {
  return size_ == other.size_ &&
         (size_ == 0 || std::memcmp(words_, other.words_, WordsFor(size_) * sizeof(std::uint64_t)) == 0);
}

std::uint32_t RegisterBits::GetField(std::uint32_t from, std::uint32_t to) const {
  if (from >= size_ || to < from) return 0;
  std::uint64_t last = std::min<std::uint64_t>({to, static_cast<std::uint64_t>(from) + 31, size_ - 1});
  const std::uint32_t width = static_cast<std::uint32_t>(last - from + 1);
  const std::uint32_t w = from >> 6, shift = from & 63;
  std::uint64_t value = words_[w] >> shift;
  if (shift && shift + width > 64) value |= words_[w + 1] << (64 - shift);
  return static_cast<std::uint32_t>(value & LowBits(width));
}

void RegisterBits::setFromInteger(std::uint32_t value) {
  const std::uint32_t n = std::min<std::uint32_t>(32, size_);
  if (n == 0) return;
  words_[0] = (words_[0] & ~LowBits(n)) | (value & LowBits(n));
  // Setting bit by bit from bit 0 up leaves the lowest and highest set bit
  // exact, also from the state Recompute leaves when no bit is set.
  lowest_ = FirstSetFrom(0);
  const std::int64_t h = LastSetUpTo(static_cast<std::int64_t>(size_) - 1);
  highest_ = h < 0 ? size_ : static_cast<std::uint32_t>(h);
}

void RegisterBits::Recompute() {
  std::uint32_t first = FirstSetFrom(0);
  lowest_ = first == size_ ? 0 : first;
  std::int64_t last = LastSetUpTo(static_cast<std::int64_t>(size_) - 1);
  highest_ = last < 0 ? size_ : static_cast<std::uint32_t>(last);
}
