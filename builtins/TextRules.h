#pragma once
// The rules of the edit texts that the calculators and register fields
// read: a typed text they cannot use (no number, not finite, outside the
// field's range, too wide for its bits) is refused with a message naming the
// field and what it accepts, so that the setting keeps its last usable text;
// a saved text loads only when it could have been typed.
#include <cstdint>
#include <optional>
#include <vector>

#include "builtins/NumberInput.h"
#include "model/UserControl.h"
#include "platform/core/Text.h"

// A decimal number in a range; a whole one when the range asks for it.
class NumberRule : public TextRule {
 public:
  NumberRule(AnsiString field, AcceptedNumbers range);
  std::optional<AnsiString> Refusal(const UserControlEdit& setting, const AnsiString& text) const override;
  bool Readable(const AnsiString& text) const override;

 private:
  AnsiString field_;
  AcceptedNumbers range_;
};

// A baud rate of at least 1 bps in the unit its instance's "baudRateUnits"
// names (as its bound list shows it, which a write-back in list order has
// not yet read): a rate below that divides by no whole rate.
class BaudRateRule : public TextRule {
 public:
  std::optional<AnsiString> Refusal(const UserControlEdit& setting, const AnsiString& text) const override;
  bool Readable(const AnsiString& text) const override;
  // The unit: a rate left as it was is judged again when the unit changes.
  UserControl* JudgedIn(const UserControlEdit& setting) const override;
};

// The oscillator's frequency: typed in MHz from 0 to the field's largest,
// or the frequency a source that is not primary names in its own unit (the
// "512" of a 512 kHz source), which the source puts into the field.
class ClockFrequencyRule : public TextRule {
 public:
  explicit ClockFrequencyRule(std::vector<AnsiString> sourceFrequencies);
  std::optional<AnsiString> Refusal(const UserControlEdit& setting, const AnsiString& text) const override;
  bool Readable(const AnsiString& text) const override;

 private:
  std::vector<AnsiString> sourceFrequencies_;
};

// A DCI bit-clock rate in kHz that the clock generator's divider reaches at
// the instruction clock in effect: a divider from 0 to the largest its field
// holds. A faster rate would clear the divider, a slower one wrap it.
class DciClockRateRule : public TextRule {
 public:
  std::optional<AnsiString> Refusal(const UserControlEdit& setting, const AnsiString& text) const override;
  bool Readable(const AnsiString& text) const override;
};

// Hexadecimal digits (the empty text is 0) of a value that fits the bits;
// with the prefix allowed, "0x" may come first.
class HexRule : public TextRule {
 public:
  HexRule(AnsiString field, std::uint32_t bits, bool prefixAllowed = false);
  std::optional<AnsiString> Refusal(const UserControlEdit& setting, const AnsiString& text) const override;
  bool Readable(const AnsiString& text) const override;

 private:
  // The digits' value, capped above 2^bits; none when a character is no
  // hexadecimal digit.
  std::optional<std::uint64_t> Value(const AnsiString& text) const;

  AnsiString field_;
  std::uint32_t bits_;
  bool prefixAllowed_;
};

// Gives every calculator-fed edit setting of the loaded device its rule.
void InstallTextRules();
