#include "platform/core/Clock.h"

#include <cstdio>
#include <ctime>

namespace {

std::optional<TDateTime>& Fixed() {
  static std::optional<TDateTime> fixed;
  return fixed;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Exactly `count` decimal digits at `at`.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

namespace SystemClock {

TDateTime Now() {
  if (Fixed()) return *Fixed();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void Set(const TDateTime& time) { Fixed() = time; }
void Reset() { Fixed().reset(); }
bool IsSet() { return Fixed().has_value(); }

}  // namespace SystemClock

std::optional<TDateTime> ParseDateTime(std::string_view text) {
  TDateTime t;
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') ||
      text[13] != ':' || text[16] != ':')
    return std::nullopt;
  if (!Digits(text, 0, 4, t.Year) || !Digits(text, 5, 2, t.Month) || !Digits(text, 8, 2, t.Day) ||
      !Digits(text, 11, 2, t.Hour) || !Digits(text, 14, 2, t.Minute) || !Digits(text, 17, 2, t.Second))
    return std::nullopt;
  if (t.Year < 1 || t.Month < 1 || t.Month > 12 || t.Day < 1 || t.Day > DaysIn(t.Year, t.Month) || t.Hour > 23 ||
      t.Minute > 59 || t.Second > 59)
    return std::nullopt;
  return t;
}

std::string DateTimeText(const TDateTime& t) {
  const int hour12 = t.Hour % 12 == 0 ? 12 : t.Hour % 12;
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d:%02d %s", t.Month, t.Day, t.Year, hour12, t.Minute, t.Second,
                t.Hour < 12 ? "AM" : "PM");
  return text;
}

std::string IsoDateTimeText(const TDateTime& t) {
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute,
                t.Second);
  return text;
}
