#include "shell/OscillatorClock.h"

#include <gtest/gtest.h>

namespace {

TEST(OscillatorClockTest, FrequencyTextsGiveNumberAndUnit) {
  struct Case {
    const char* text;
    const char* number;
    double unit;
  };
  const Case cases[] = {
      {"FRC (7.37 MHz)", "7.37", kMHzFactor},     {"LPRC (512 kHz)", "512", kKHzFactor},
      {"Primary Oscillator", "0.0", kMHzFactor},  {"Ext (32768 Hz)", "32768", kHzFactor},
      {"Odd (5 GHz)", "5", 1.0},                  {"()", "0.0", kMHzFactor},
  };
  for (const Case& c : cases) {
    AnsiString number;
    double unit = 0;
    ParseFrequencyText(c.text, number, unit);
    EXPECT_EQ(number, c.number) << c.text;
    EXPECT_EQ(unit, c.unit) << c.text;
  }
}

TEST(OscillatorClockTest, MultiplierAndDivider) {
  const std::pair<const char*, double> pll[] = {{"XT w/PLL x8", 8}, {"XT", 1}, {"x4", 1}, {"HS w/PLL x16", 16}};
  for (auto [text, value] : pll) EXPECT_EQ(ParsePllMultiplier(text), value) << text;
  const std::pair<const char*, double> div[] = {{"divide by 4", 4}, {"divide by 1", 1}, {"none", 1}, {"by 16", 16}};
  for (auto [text, value] : div) EXPECT_EQ(ParseTrailingNumber(text), value) << text;
}

}  // namespace
