#include "platform/core/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, ParsesOnlyRealDatesAndTimes) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {{"2026-12-26 15:59:26", true}, {"2026-12-26T15:59:26", true}, {"2024-02-29 00:00:00", true},
               {"2023-02-29 00:00:00", false}, {"2026-13-01 00:00:00", false}, {"2026-12-26 24:00:00", false},
               {"2026-12-26 15:60:00", false}, {"2026-12-26", false},          {"2026-12-26 15:59:26Z", false},
               {"2026-1-26 15:59:26 ", false}, {"abcd-12-26 15:59:26", false}, {"2026-12-00 15:59:26", false}};
  for (const auto& c : cases) EXPECT_EQ(ParseDateTime(c.text).has_value(), c.valid) << c.text;
  EXPECT_EQ(*ParseDateTime("2026-12-26 15:59:26"), (TDateTime{2026, 12, 26, 15, 59, 26}));
}

TEST(Clock, TextsOfATime) {
  const struct {
    TDateTime time;
    const char* text;
    const char* iso;
  } cases[] = {{{2026, 12, 26, 15, 59, 26}, "12/26/2026 3:59:26 PM", "2026-12-26T15:59:26"},
               {{2027, 1, 2, 0, 5, 9}, "1/2/2027 12:05:09 AM", "2027-01-02T00:05:09"},
               {{2027, 1, 2, 12, 0, 0}, "1/2/2027 12:00:00 PM", "2027-01-02T12:00:00"}};
  for (const auto& c : cases) {
    EXPECT_EQ(DateTimeText(c.time), c.text);
    EXPECT_EQ(IsoDateTimeText(c.time), c.iso);
  }
}

TEST(Clock, SetStandsStillUntilReset) {
  SystemClock::Set({2026, 12, 26, 15, 59, 26});
  EXPECT_TRUE(SystemClock::IsSet());
  EXPECT_EQ(SystemClock::Now(), (TDateTime{2026, 12, 26, 15, 59, 26}));
  SystemClock::Reset();
  EXPECT_FALSE(SystemClock::IsSet());
  EXPECT_GE(SystemClock::Now().Year, 2024);
}

}  // namespace
