#pragma once
// The rules of the edit texts that the calculators and register fields
// read: a typed text they cannot use (no number, not finite, outside the
// field's range, too wide for its bits) is refused with a message naming the
// field and what it accepts, so that the setting keeps its last usable text;
// a saved text must at least be of the rule's kind to load.
#include <cstdint>
#include <limits>
#include <optional>

#include "model/UserControl.h"
#include "platform/core/Text.h"

// A range of numbers, each end included or not.
struct NumberRange {
  double lowest = -std::numeric_limits<double>::infinity();
  bool lowestIncluded = true;
  double highest = std::numeric_limits<double>::infinity();
  bool highestIncluded = true;
};

// The finite decimal number that the text holds, when it lies in the range.
std::optional<double> NumberInRange(const AnsiString& text, const NumberRange& range);
// What the range accepts, as a message says it: "a number", "a number
// greater than 0", "a number of at least 0", "a number from 0 to 1023".
AnsiString AcceptedNumbers(const NumberRange& range);
// The message of a refused text: field + " accepts " + accepted + ", not "
// + the typed text in quotes + ".".
AnsiString RefusalMessage(const AnsiString& field, const AnsiString& accepted, const AnsiString& typed);

// A decimal number in a range; an integer one when asked.
class NumberRule : public TextRule {
 public:
  NumberRule(AnsiString field, NumberRange range, bool integer = false);
  std::optional<AnsiString> Refusal(const UserControlEdit& setting, const AnsiString& text) const override;
  bool Readable(const AnsiString& text) const override;

 private:
  AnsiString field_;
  NumberRange range_;
  bool integer_;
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
