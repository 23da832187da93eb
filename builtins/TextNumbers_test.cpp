#include "builtins/TextNumbers.h"

#include <gtest/gtest.h>

namespace {

TEST(TextNumbers, ReadTheDigitsWhereEachExpectsThem) {
  const struct {
    const char* text;
    std::optional<int> trailing, leading, paren;
    double fcy;
  } cases[] = {
      {"timer3", 3, std::nullopt, std::nullopt, 1.0},
      {"Timer 34", 34, std::nullopt, std::nullopt, 1.0},
      {"3 TQ", std::nullopt, 3, std::nullopt, 1.0},
      {"1:4", 4, 1, std::nullopt, 1.0},
      {"TQ = 2 * (1 + 1) / Fcy", std::nullopt, std::nullopt, 1, 1.0},
      {"(12)", std::nullopt, std::nullopt, 12, 1.0},
      {"4Fcy", std::nullopt, 4, std::nullopt, 4.0},
      {"x 16Fcy", std::nullopt, std::nullopt, std::nullopt, 16.0},
      {"", std::nullopt, std::nullopt, std::nullopt, 1.0},
      {"none", std::nullopt, std::nullopt, std::nullopt, 1.0},
      {"99999999999", std::nullopt, std::nullopt, std::nullopt, 1.0},  // too long for a number
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrailingNumber(c.text), c.trailing) << c.text;
    EXPECT_EQ(LeadingNumber(c.text), c.leading) << c.text;
    EXPECT_EQ(ParenNumber(c.text), c.paren) << c.text;
    EXPECT_DOUBLE_EQ(FcyMultiple(c.text), c.fcy) << c.text;
  }
}

}  // namespace
