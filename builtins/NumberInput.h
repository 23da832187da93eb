#pragma once
// What an edit that a calculator reads accepts: a finite decimal number
// within a range. A text outside it is refused with a message that names
// the field, quotes what was typed and says what the field accepts, so that
// the setting can keep its last usable text.
#include <optional>

#include "platform/core/Text.h"

struct AcceptedNumbers {
  double min;
  double max;
  bool aboveMin = false;  // min itself is not accepted ("above 0")
  bool whole = false;     // only a whole number ("Enter a whole number")
  bool belowMax = false;  // max itself is not accepted ("to below 6.4")
};

// The number of a finite decimal text within the range (of a whole-number
// text when the range asks for one); none otherwise (not a number, "nan",
// "inf", out of range, bytes that are no text).
std::optional<double> ParseAcceptedNumber(const AnsiString& text, const AcceptedNumbers& range);

// "<field>: "<text>" cannot be used.\nEnter a number from <min> to <max>."
// ("above <min> up to <max>" for a range that excludes its minimum, "to
// below <max>" and "up to below <max>" for one that excludes its maximum;
// without
// a finite maximum "of at least <min>" or "above <min>", without a finite
// minimum either just "a number"). A long text is quoted by its start, and
// bytes that are no printable text as "?".
AnsiString UnusableNumberMessage(const AnsiString& field, const AnsiString& text, const AcceptedNumbers& range);
// The typed text in quotes as those messages show it.
AnsiString QuotedInput(const AnsiString& text);

// The number, or none after showing the message in an error box ("Error").
std::optional<double> AcceptNumber(const AnsiString& field, const AnsiString& text, const AcceptedNumbers& range);
