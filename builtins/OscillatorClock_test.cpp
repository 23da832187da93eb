#include "builtins/OscillatorClock.h"

#include <gtest/gtest.h>

namespace {

TEST(OscillatorParsers, FrequencyTextsGiveNumberAndUnit) {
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

TEST(OscillatorParsers, MultiplierAndDivider) {
  const std::pair<const char*, double> pll[] = {{"XT w/PLL x8", 8}, {"XT", 1}, {"x4", 1}, {"HS w/PLL x16", 16}};
  for (auto [text, value] : pll) EXPECT_EQ(ParsePllMultiplier(text), value) << text;
  const std::pair<const char*, double> div[] = {{"divide by 4", 4}, {"divide by 1", 1}, {"none", 1}, {"by 16", 16}};
  for (auto [text, value] : div) EXPECT_EQ(ParseTrailingNumber(text), value) << text;
}

TEST(OscillatorClock, TheSameTextsGiveTheSameClockOrSayWhyNot) {
  struct Case {
    const char* freq;
    const char* source;
    const char* mode;
    const char* divide;
    bool ok;
    double fcy;
  };
  const Case cases[] = {
      {"20.0", "FRC (7.37 MHz)", "XT w/PLL x8", "divide by 1", true, 7.37 / 4},  // the source fixes f, x1
      {"20.0", "LPRC (512 kHz)", "", "divide by 1", true, 0.128},
      {"10.0", "Primary Oscillator", "XT w/PLL x8", "divide by 1", true, 20.0},
      {"16", "Primary Oscillator", "XT", "divide by 4", true, 1.0},
      {"40", "Primary Oscillator", "XT", "none", true, 10.0},
      {"0.000001", "Primary Oscillator", "XT", "divide by 1", true, 0.00000025},  // 1 Hz
      {"abc", "Primary Oscillator", "XT", "none", false, 0},
      {"nan", "Primary Oscillator", "XT", "none", false, 0},
      {"inf", "Primary Oscillator", "XT", "none", false, 0},
      {"", "Primary Oscillator", "XT", "none", false, 0},
      {"1e-300", "Primary Oscillator", "XT", "divide by 1", false, 0},  // below 1 Hz
      {"-3", "Primary Oscillator", "XT", "divide by 1", false, 0},
      {"55", "Primary Oscillator", "XT", "divide by 1", false, 0},  // more than the field takes
      {"10.0", "Primary Oscillator", "XT", "divide by 0", false, 0},
      {"0.0", "Primary Oscillator", "XT w/PLL x8", "divide by 1", false, 0},
      {"1e308", "Primary Oscillator (1e308 MHz)", "XT w/PLL x16", "divide by 1", false, 0},
      {"20.0", "FRC", "XT", "divide by 1", false, 0},             // a source that names no frequency
      {"20.0", "Slow (0.5 Hz)", "XT", "divide by 1", false, 0},   // nor one below 1 Hz
  };
  for (const Case& c : cases) {
    const FcyResult result = ComputeFcy({c.freq, c.source, c.mode, c.divide});
    EXPECT_EQ(result.ok, c.ok) << c.source << " " << c.freq << " " << c.divide;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(result.fcy, c.fcy) << c.source;
    } else {
      EXPECT_FALSE(result.why.empty());
    }
  }
}

TEST(OscillatorClock, AnUnusableTypedFrequencyIsNamedWithWhatTheFieldTakes) {
  const FcyResult result = ComputeFcy({"abc", "Primary Oscillator", "XT", "divide by 1"});
  EXPECT_EQ(result.why,
            "Hardware Clock Frequency (MHz): \"abc\" cannot be used.\nEnter a number from 0.000001 to 40.");
}

TEST(OscillatorClock, FcyIsShownWithTheDecimalsOfItsUnit) {
  const std::pair<FcyResult, const char*> cases[] = {
      {{true, 7.3728 * 4 / 4, kMHzFactor, ""}, "7.37"},
      {{true, 0.128, kKHzFactor, ""}, "0.1280"},
      {{true, 0.008192, kHzFactor, ""}, "0.0081920"},
      {{true, 1.8425, kMHzFactor, ""}, "1.84"},
      {{true, 2.5, kMHzFactor, ""}, "2.50"},
      {{true, 0.625, kMHzFactor, ""}, "0.63"},  // an exact half rounds away from zero
  };
  for (const auto& [clock, text] : cases) EXPECT_EQ(FcyText(clock), text) << clock.fcy;
}

// Seven significant digits and two decimals round the clock once: 4.939999
// MHz gives Fcy 1.23499975, which a first rounding to seven digits would
// carry up to 1.235 and then to 1.24.
TEST(OscillatorClock, FcyFromTheTypedFrequencyIsRoundedOnce) {
  const struct {
    const char* freq;
    const char* mode;
    const char* shown;
  } cases[] = {
      {"4.939999", "XT", "1.23"},
      {"4.94", "XT", "1.24"},  // 1.235 exactly, half away from zero
      {"39.99998", "XT", "10.00"},
      {"7.3728", "XT w/PLL x4", "7.37"},
  };
  for (const auto& c : cases) {
    const FcyResult result = ComputeFcy({c.freq, "Primary Oscillator", c.mode, "divide by 1"});
    ASSERT_TRUE(result.ok) << c.freq;
    EXPECT_EQ(FcyText(result), c.shown) << c.freq;
  }
}


}  // namespace
