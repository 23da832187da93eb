#include "platform/core/Text.h"

#include <gtest/gtest.h>

TEST(Text, IntegerParsingAcceptsOnlyWholeNumbers) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  } cases[] = {
      {"0", 0},        {"  42 ", 42},   {"+7", 7},         {"-13", -13},      {"", std::nullopt},
      {"12a", std::nullopt}, {"0x10", std::nullopt}, {"1.5", std::nullopt}, {"99999999999", std::nullopt},
      {"- 1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(TryStrToInt(c.text), c.expected) << c.text;
  EXPECT_EQ(StrToIntDef("x", -1), -1);
}

TEST(Text, FloatParsingRefusesWhatIsNotADecimalNumber) {
  EXPECT_DOUBLE_EQ(*TryStrToFloat("7.3728"), 7.3728);
  EXPECT_DOUBLE_EQ(*TryStrToFloat(" -2e3 "), -2000.0);
  for (const char* bad : {"", "abc", "1,5", "inf", "nan", "0x1p3", "1e999", "1.2.3"})
    EXPECT_FALSE(TryStrToFloat(bad).has_value()) << bad;
}

TEST(Text, HexParsing) {
  EXPECT_EQ(TryHexToUInt("1F"), 0x1Fu);
  EXPECT_EQ(TryHexToUInt("ffff"), 0xFFFFu);
  EXPECT_FALSE(TryHexToUInt("0x1F").has_value());
  EXPECT_FALSE(TryHexToUInt("-1").has_value());
  EXPECT_FALSE(TryHexToUInt("").has_value());
}

TEST(Text, FixedFormattingNeverShowsNegativeZero) {
  EXPECT_EQ(FormatFixed(-0.0, 2), "0.00");
  EXPECT_EQ(FormatFixed(-0.004, 2), "0.00");
  EXPECT_EQ(FormatFixed(-0.005001, 2), "-0.01");
  EXPECT_EQ(FormatFixed(3.14159, 3), "3.142");
}

TEST(Text, FixedFormattingRoundsAnExactHalfAwayFromZero) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {78.125, 2, "78.13"},  {0.625, 2, "0.63"},       {2.5, 0, "3"},          {-2.5, 0, "-3"},
      {0.5, 0, "1"},         {1.5, 0, "2"},            {0.16, 2, "0.16"},      {1.005, 2, "1.01"},
      {0.005, 2, "0.01"},    {0.0049, 2, "0.00"},      {999.995, 2, "1000.00"}, {12345.678, 0, "12346"},
      {0.0, 2, "0.00"},      {-0.625, 2, "-0.63"},     {1e20, 2, "100000000000000000000.00"},
      {0.1280, 4, "0.1280"}, {1.84249, 2, "1.84"},     {-999.5, 0, "-1000"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

// Precision and decimals round once, at the tighter limit; rounding first at
// one and then at the other would give the second column's neighbour.
TEST(Text, FixedFormattingWithAPrecisionRoundsOnce) {
  const struct {
    double value;
    int decimals;
    int precision;
    const char* text;
  } cases[] = {
      {3.25, 2, 2, "3.30"},        {32.5, 2, 2, "33.00"},      {0.65, 2, 2, "0.65"},
      {2.6, 2, 2, "2.60"},         {-3.25, 2, 2, "-3.30"},     {325.0, 2, 2, "330.00"},
      {9.96, 2, 2, "10.00"},       {0.004, 2, 2, "0.00"},      {0.0651, 2, 2, "0.07"},
      {1.23499975, 2, 7, "1.23"},  {1.2345675, 2, 7, "1.23"},  {0.0012345675, 7, 7, "0.0012346"},
      {1234.56785, 4, 7, "1234.5680"}, {7.3728, 2, 7, "7.37"}, {5.0, 2, 7, "5.00"},
      {131072.0, 0, 5, "131070"},  {2.5, 0, 5, "3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFixed(c.value, c.decimals, c.precision), c.text)
        << c.value << " " << c.decimals << " " << c.precision;
}

TEST(Text, HelpersOfTheClassLibrary) {
  EXPECT_EQ(IntToAnsiString(-42), "-42");
  EXPECT_EQ(Trim(" \tab c\r\n"), "ab c");
  EXPECT_EQ(Pos("lo", "hello"), 4);
  EXPECT_EQ(Pos("x", "hello"), 0);
  EXPECT_TRUE(SameText("Uart.BMP", "uart.bmp"));
  EXPECT_EQ(Format("%s-%04X", "R", 0x2A), "R-002A");
}
