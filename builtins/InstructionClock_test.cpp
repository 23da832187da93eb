#include "builtins/InstructionClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/MessageBox.h"

namespace {

TEST(InstructionClock, StartsAtOneMegahertz) {
  EXPECT_DOUBLE_EQ(GetFcy(), 1.0);
  EXPECT_DOUBLE_EQ(GetTcy(), 1.0);
}

TEST(InstructionClock, CycleTimeIsTheReciprocalInMicroseconds) {
  RecordingMessageSink sink;
  const struct {
    double fcy;
    double tcy;
  } cases[] = {{5.0, 0.2}, {20.0, 0.05}, {7.3728, 1.0 / 7.3728}, {0.032, 31.25}, {1.0, 1.0}};
  for (const auto& c : cases) {
    EXPECT_TRUE(SetFcy(c.fcy));
    EXPECT_DOUBLE_EQ(GetFcy(), c.fcy);
    EXPECT_DOUBLE_EQ(GetTcy(), c.tcy);
  }
  EXPECT_TRUE(sink.Messages().empty());
}

TEST(InstructionClock, RefusesAClockWithoutAFiniteCycleTime) {
  RecordingMessageSink sink;
  ASSERT_TRUE(SetFcy(10.0));
  const double bad[] = {0.0, -0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (double f : bad) {
    sink.Clear();
    EXPECT_FALSE(SetFcy(f)) << f;
    EXPECT_DOUBLE_EQ(GetFcy(), 10.0);
    EXPECT_DOUBLE_EQ(GetTcy(), 0.1);
    ASSERT_EQ(sink.Messages().size(), 1u) << f;
    EXPECT_EQ(sink.Messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(sink.Messages()[0].caption, "Warning");
    EXPECT_NE(sink.Messages()[0].text.find("Keeping 10 MHz."), std::string::npos) << sink.Messages()[0].text;
  }
  EXPECT_TRUE(std::isfinite(GetTcy()));
  SetFcy(1.0);
}

}  // namespace
