#include "builtins/NumberInput.h"

#include <gtest/gtest.h>

#include "testsupport/ModelFixture.h"

namespace {

TEST(NumberInput, OnlyAFiniteNumberWithinTheRangeIsAccepted) {
  const AcceptedNumbers from0{0.0, 40.0};
  const AcceptedNumbers above0{0.0, 40.0, true};
  const struct {
    const char* text;
    std::optional<double> from, above;
  } cases[] = {
      {"12.5", 12.5, 12.5},
      {" 40 ", 40.0, 40.0},
      {"0", 0.0, std::nullopt},
      {"0.0", 0.0, std::nullopt},
      {"1e-300", 1e-300, 1e-300},
      {"-3", std::nullopt, std::nullopt},
      {"40.0001", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt},
      {"1e400", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"%s%n", std::nullopt, std::nullopt},
      {"\xff\xfe", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseAcceptedNumber(c.text, from0), c.from) << c.text;
    EXPECT_EQ(ParseAcceptedNumber(c.text, above0), c.above) << c.text;
  }
}

TEST(NumberInput, TheMessageNamesTheFieldTheTextAndWhatIsAccepted) {
  EXPECT_EQ(UnusableNumberMessage("Baud Rate", "abc", {0.0, 1e6, true}),
            "Baud Rate: \"abc\" cannot be used.\nEnter a number above 0 up to 1000000.");
  EXPECT_EQ(UnusableNumberMessage("Period", "-1", {0.5, 2.25}),
            "Period: \"-1\" cannot be used.\nEnter a number from 0.5 to 2.25.");
  EXPECT_EQ(UnusableNumberMessage("Clock", "0.0", {1e-6, 40}),
            "Clock: \"0.0\" cannot be used.\nEnter a number from 0.000001 to 40.");
  // A range without its maximum says so, and takes what lies just below.
  const AcceptedNumbers below{0.0, 6.4, false, false, true};
  EXPECT_EQ(UnusableNumberMessage("Sample", "6.4", below),
            "Sample: \"6.4\" cannot be used.\nEnter a number from 0 to below 6.4.");
  EXPECT_EQ(UnusableNumberMessage("Sample", "x", {0.0, 6.4, true, false, true}),
            "Sample: \"x\" cannot be used.\nEnter a number above 0 up to below 6.4.");
  EXPECT_EQ(ParseAcceptedNumber("6.39", below), 6.39);
  EXPECT_EQ(ParseAcceptedNumber("6.4", below), std::nullopt);
  // What no one could read is quoted by its printable start.
  EXPECT_EQ(UnusableNumberMessage("F", "a\x01\xff" + std::string(50, '9'), {0, 1}),
            "F: \"a??" + std::string(37, '9') + "...\" cannot be used.\nEnter a number from 0 to 1.");
}

TEST(NumberInput, AnUnusableTextIsSaidInAnErrorBox) {
  ModelFixture fx;
  EXPECT_EQ(AcceptNumber("Clock", "7.5", {0, 10}), 7.5);
  EXPECT_TRUE(fx.MessageTexts().empty());
  EXPECT_EQ(AcceptNumber("Clock", "inf", {0, 10}), std::nullopt);
  ASSERT_EQ(fx.Messages().Messages().size(), 1u);
  EXPECT_EQ(fx.Messages().Messages()[0].caption, "Error");
  EXPECT_EQ(fx.Messages().Messages()[0].text, "Clock: \"inf\" cannot be used.\nEnter a number from 0 to 10.");
}

}  // namespace
