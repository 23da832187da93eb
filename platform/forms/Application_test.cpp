#include "platform/forms/Application.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Timer.h"

namespace {

TApplication& App() { return TApplication::Instance(); }

struct ClockCase {
  const char* what;
  std::vector<std::uint32_t> intervals;
  std::vector<std::uint64_t> advances;
  std::string expected;  // timer indices in firing order
};

class ClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTest, TimersFireInDueOrderOnlyWhenTimeMoves) {
  const ClockCase& c = GetParam();
  std::string fired;
  std::vector<std::unique_ptr<TTimer>> timers;
  for (std::size_t i = 0; i < c.intervals.size(); ++i) {
    timers.push_back(std::make_unique<TTimer>(nullptr));
    timers.back()->SetInterval(c.intervals[i]);
    timers.back()->OnTimer = [&fired, i](TObject*) { fired += static_cast<char>('0' + i); };
  }
  EXPECT_EQ(fired, "") << "nothing fires before time moves";
  for (std::uint64_t ms : c.advances) App().AdvanceClock(ms);
  EXPECT_EQ(fired, c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClockTest,
    ::testing::Values(ClockCase{"short of one interval", {50}, {49}, ""},
                      ClockCase{"exactly one interval", {50}, {50}, "0"},
                      ClockCase{"partial steps add up", {50}, {20, 20, 10}, "0"},
                      ClockCase{"one long step fires every tick in it", {50}, {175}, "000"},
                      ClockCase{"two timers interleave by due time", {50, 20}, {100}, "1101101"},
                      ClockCase{"equal due times: older first", {30, 30}, {60}, "0101"},
                      ClockCase{"interval zero never fires", {0}, {1000}, ""}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return "case" + std::to_string(info.index); });

TEST(ApplicationTest, DisabledTimerWaitsAndRestartsItsCountWhenEnabled) {
  TTimer t(nullptr);
  t.SetInterval(50);
  int n = 0;
  t.OnTimer = [&](TObject*) { ++n; };
  t.SetEnabled(false);
  App().AdvanceClock(500);
  EXPECT_EQ(n, 0);
  App().AdvanceClock(30);
  t.SetEnabled(true);
  App().AdvanceClock(49);
  EXPECT_EQ(n, 0) << "the count starts when the timer is switched on";
  App().AdvanceClock(1);
  EXPECT_EQ(n, 1);
}

TEST(ApplicationTest, TimeAdvancedInsideATickFiresNoNestedTick) {
  TTimer a(nullptr), b(nullptr);
  a.SetInterval(50);
  b.SetInterval(50);
  std::string log;
  bool advanced = false;
  a.OnTimer = [&](TObject*) {
    log += "a(";
    EXPECT_TRUE(App().InTick());
    if (!advanced) {
      advanced = true;
      EXPECT_EQ(App().AdvanceClock(100), 0u);  // e.g. a modal loop run by the handler
    }
    log += ")";
  };
  b.OnTimer = [&](TObject*) {
    EXPECT_EQ(log.back(), ')') << "b must not run inside a's tick";
    log += "b";
  };
  App().AdvanceClock(50);
  // a and b are due at 50; the time a's handler advanced makes both due twice more
  EXPECT_EQ(log, "a()ba()ba()b");
  EXPECT_FALSE(App().InTick());
}

TEST(ApplicationTest, IdleTicksPassAtOnceWhileBusyTicksRunOneByOne) {
  TTimer t(nullptr);
  t.SetInterval(50);
  int pending = 3;  // ticks with work to do
  int ran = 0;
  t.IsIdle = [&] { return pending == 0; };
  t.OnTimer = [&](TObject*) {
    ++ran;
    if (pending > 0) --pending;
  };
  const std::uint64_t start = App().Now();
  // Ten billion ticks of which three do something.
  EXPECT_EQ(App().AdvanceClock(500'000'000'000ull), 10'000'000'000ull);
  EXPECT_EQ(ran, 3);
  EXPECT_EQ(App().Now(), start + 500'000'000'000ull);
  // The skipped ticks keep the timer's rhythm: the next one is due 50 ms on.
  pending = 1;
  EXPECT_EQ(App().AdvanceClock(49), 0u);
  EXPECT_EQ(App().AdvanceClock(1), 1u);
  EXPECT_EQ(ran, 4);
}

TEST(ApplicationTest, TimeThatWouldRunTheClockPastItsEndDoesNotPass) {
  App().AdvanceClock(1);
  const std::uint64_t now = App().Now();
  EXPECT_TRUE(App().CanAdvance(1000));
  EXPECT_FALSE(App().CanAdvance(std::numeric_limits<std::uint64_t>::max()));
  EXPECT_FALSE(App().CanAdvance(std::numeric_limits<std::uint64_t>::max() / 2));
  EXPECT_EQ(App().AdvanceClock(std::numeric_limits<std::uint64_t>::max()), 0u);
  EXPECT_EQ(App().Now(), now);
}

TEST(ApplicationTest, TickMaySwitchItsTimerOffOrDestroyIt) {
  auto t = std::make_unique<TTimer>(nullptr);
  t->SetInterval(50);
  int n = 0;
  t->OnTimer = [&](TObject* sender) {
    ++n;
    static_cast<TTimer*>(sender)->SetEnabled(false);
  };
  App().AdvanceClock(500);
  EXPECT_EQ(n, 1);
  t->SetEnabled(true);
  t->OnTimer = [&](TObject*) {
    ++n;
    t.reset();
  };
  App().AdvanceClock(500);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(t, nullptr);
}

TEST(ApplicationTest, HintHandlersSeeEveryHintWhileTheyAreAdded) {
  int owner = 0;
  App().AddShowHintHandler(&owner, [](THintInfo& h) { h.maxWidth = 160; });
  THintInfo shown = App().ShowHint("RA0");
  EXPECT_EQ(shown.text, "RA0");
  EXPECT_EQ(shown.maxWidth, 160);
  App().RemoveShowHintHandlers(&owner);
  EXPECT_EQ(App().ShowHint("RA0").maxWidth, 0);
}

TEST(ApplicationTest, BeepIsCounted) {
  int before = App().BeepCount();
  App().Beep();
  EXPECT_EQ(App().BeepCount(), before + 1);
}

}  // namespace

TEST(Application, ContextHelpRequestsAreRecorded) {
  const int before = App().HelpRequestCount();
  App().HelpContext(4);
  App().HelpContext(0);  // a form without a help context asks for 0
  EXPECT_EQ(App().LastHelpContext(), 0);
  EXPECT_EQ(App().HelpRequestCount(), before + 2);
}
