#pragma once
// A bit vector of a given width with its lowest and highest set bit: the
// bits of a register value, of a claim's mask and of a named bit field.
// Bit 0 is the least significant bit. Reads beyond the size give 0 and
// writes beyond it are ignored. The bits are kept 64 to a word, in the
// object itself up to 128 bits (every register and field is narrower), on
// the heap beyond that; bits above the size are always 0.
#include <cstdint>
#include <memory>

class RegisterBits {
 public:
  explicit RegisterBits(std::uint32_t n = 0);
  RegisterBits(std::uint32_t n, std::uint8_t v);
  RegisterBits(const RegisterBits& other);
  RegisterBits& operator=(const RegisterBits& other);
  ~RegisterBits();

  std::uint32_t GetSize() const { return size_; }
  std::uint32_t GetLowestSet() const { return lowest_; }
  std::uint32_t GetHighestSet() const { return highest_; }

  std::uint8_t Get(std::uint32_t i) const {
    return i < size_ ? static_cast<std::uint8_t>((words_[i >> 6] >> (i & 63)) & 1u) : 0;
  }
  void Set(std::uint32_t i, std::uint8_t v);
  void SetRange(std::uint32_t from, std::uint32_t to, std::uint8_t v);
  void ClearAll();
  // n bits, all 0; a failed allocation leaves no bits and size 0.
  void Resize(std::uint32_t n);

  // The bits 64w to 64w + 63, bit 64w lowest; 0 beyond the size.
  std::uint64_t GetWord(std::uint32_t w) const { return w < WordsFor(size_) ? words_[w] : 0; }

  void OrWith(const RegisterBits& other);
  // OrWith of a vector holding these words of bits, bit 0 first.
  void OrWithWords(const std::uint64_t* words, std::uint32_t count);
  // result = this AND b, for every bit below all three sizes.
  void And(RegisterBits& result, const RegisterBits& b) const;
  static bool EqualUnderMask(const RegisterBits& a, const RegisterBits& b, const RegisterBits& mask);
  // EqualUnderMask under maskA AND maskB, taken a word at a time.
  static bool EqualUnderMasks(const RegisterBits& a, const RegisterBits& b, const RegisterBits& maskA,
                              const RegisterBits& maskB);
  bool operator==(const RegisterBits& other) const;

  // Bits from..min(to, from + 31, size - 1), bit `from` as bit 0; 0 when
  // from >= size or to < from.
  std::uint32_t GetField(std::uint32_t from, std::uint32_t to) const;
  void setFromInteger(std::uint32_t value);
  // Lowest = first 1 (0 when none), highest = last 1 (size when none).
  void Recompute();

 private:
  static constexpr std::uint32_t kInlineWords = 2;
  static std::uint32_t WordsFor(std::uint32_t n) { return (n + 63) / 64; }

  void Allocate(std::uint32_t n, std::uint8_t v);
  // Index of the first 1 at or above `from`, size when none.
  std::uint32_t FirstSetFrom(std::uint32_t from) const;
  // Index of the last 1 at or below `to`, -1 when none.
  std::int64_t LastSetUpTo(std::int64_t to) const;

  std::uint32_t size_ = 0;
  std::uint32_t lowest_ = 0;
  std::uint32_t highest_ = 0;
  std::uint64_t* words_ = inline_;
  std::uint64_t inline_[kInlineWords] = {};
  std::unique_ptr<std::uint64_t[]> heap_;
};

// The width of every register value and total claimed mask: 16 bits, all 0.
extern const RegisterBits DefaultRegisterBits;
