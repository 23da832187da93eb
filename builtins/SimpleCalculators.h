#pragma once
// The simple calculators: a hexadecimal text, a shifted and masked part of
// another source's value, a bounded address, and the value that the 12-bit
// A/D dependency stores for its sample-time claim.
#include <cstdint>

#include "model/Constraints.h"
#include "platform/core/Text.h"

// Hexadecimal digits (0-9, a-f, A-F) only, accumulated in 32 bits (digits
// beyond eight push the high ones out). An empty text gives 0. Any other
// character fails and leaves the value untouched.
bool ParseHexString(const AnsiString& text, std::uint32_t& value);
// The value of a hexadecimal digit (either case), or -1 for any other
// character.
int HexDigitValue(char c);

// (hexadecimal edit text >> shift) & mask; 0 for a text that is not
// hexadecimal or a setting that is not an edit setting.
class HexToIntCSM : public RegisterConfigSourceMethod {
 public:
  HexToIntCSM(std::uint32_t shift, std::uint32_t mask) : shift_(shift), mask_(mask) {}
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new HexToIntCSM(*this); }
  AnsiString Describe() const override { return "HexToIntCSM"; }

 private:
  std::uint32_t shift_;
  std::uint32_t mask_;
};

// (inner source's value >> shift) & mask. Owns the inner source.
class ShiftAndMaskCSM : public RegisterConfigSourceMethod {
 public:
  ShiftAndMaskCSM(RegisterConfigSource* inner, std::uint32_t shift, std::uint32_t mask)
      : inner_(inner), shift_(shift), mask_(mask) {}
  ~ShiftAndMaskCSM() override;
  ShiftAndMaskCSM(const ShiftAndMaskCSM&) = delete;
  ShiftAndMaskCSM& operator=(const ShiftAndMaskCSM&) = delete;

  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override;
  AnsiString Describe() const override { return "ShiftAndMaskCSM"; }
  RegisterConfigSource* GetInner() const { return inner_; }

 private:
  RegisterConfigSource* inner_;
  std::uint32_t shift_;
  std::uint32_t mask_;
};

// A decimal address for a field of the given number of bits: at most
// 2^bits - 1 (a negative number also gives that), 0 for a text that is no
// integer.
class AddressCSM : public RegisterConfigSourceMethod {
 public:
  AddressCSM() = default;
  explicit AddressCSM(std::uint32_t bits) : bits_(bits) {}
  void SetBitCount(std::uint32_t bits) { bits_ = bits; }
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new AddressCSM(*this); }
  AnsiString Describe() const override { return "AddressCSM"; }

 private:
  std::uint32_t bits_ = 8;
};

// A stored value, the same whatever the setting.
class CalcA2D12BitRegConfigSource : public RegisterConfigSource {
 public:
  explicit CalcA2D12BitRegConfigSource(std::uint32_t value = 0) : value_(value) {}
  std::uint32_t GetValue(UserControl*) override { return value_; }
  std::uint32_t Value() const { return value_; }
  void SetValue(std::uint32_t value) { value_ = value; }
  RegisterConfigSource* Clone() const override { return new CalcA2D12BitRegConfigSource(*this); }
  AnsiString Describe() const override { return "CalcA2D12BitConfigSource"; }

 private:
  std::uint32_t value_;
};
