#pragma once
// The date and time of day the system reads, as a calendar date and a time
// of day. It is the machine's local time unless a test or the host has set
// it: a set clock stands still at the time given, so that the same input
// prints the same pages on every run.
#include <optional>
#include <string>
#include <string_view>

struct TDateTime {
  int Year = 1970, Month = 1, Day = 1;
  int Hour = 0, Minute = 0, Second = 0;
  bool operator==(const TDateTime&) const = default;
};

namespace SystemClock {
TDateTime Now();
// Stops the clock at the time given.
void Set(const TDateTime& time);
// Back to the machine's time.
void Reset();
bool IsSet();
}  // namespace SystemClock

// "YYYY-MM-DD hh:mm:ss" (or "YYYY-MM-DDThh:mm:ss") with a real date and
// time of day; none otherwise.
std::optional<TDateTime> ParseDateTime(std::string_view text);
// The date and time as a report prints them: "12/26/2026 3:59:26 PM".
std::string DateTimeText(const TDateTime& time);
// "2026-12-26T15:59:26", as document metadata holds it.
std::string IsoDateTimeText(const TDateTime& time);
