#include "builtins/CalculatorSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(CalculatorSupport, ConversionsToIntegersSaturate) {
  const struct {
    double value;
    std::uint32_t u32;
    std::int64_t i64;
  } cases[] = {
      {12.9, 12, 12},
      {-3.5, 0, -3},
      {4294967296.0, 4294967295u, 4294967296LL},
      {1e300, 4294967295u, std::numeric_limits<std::int64_t>::max()},
      {-1e300, 0, std::numeric_limits<std::int64_t>::min()},
      {kInf, 4294967295u, std::numeric_limits<std::int64_t>::max()},
      {kNan, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pxcalc::SaturateU32(c.value), c.u32) << c.value;
    EXPECT_EQ(pxcalc::SaturateI64(c.value), c.i64) << c.value;
  }
}

TEST(CalculatorSupport, CalculatedFieldsShowNoInfNanOrMoreThanFifteenDigits) {
  const struct {
    double value;
    const char* fixed2;
    const char* general;
  } cases[] = {
      {0.16, "0.16", "0.16"},
      {78.125, "78.13", "78.125"},
      {-0.001, "0.00", "-0.001"},
      {1234567890123.456, "1234567890123.46", "1234567890123.46"},
      {1e13, "10000000000000", "10000000000000"},
      {-1e300, "-1e+300", "-1e+300"},
      {kInf, "1.79769313486232e+308", "1.79769313486232e+308"},
      {-kInf, "-1.79769313486232e+308", "-1.79769313486232e+308"},
      {kNan, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pxcalc::Fixed2(c.value), c.fixed2) << c.value;
    EXPECT_EQ(pxcalc::General(c.value), c.general) << c.value;
  }
}

TEST(CalculatorSupport, AnErrorAgainstNothingIsOneHundredPercent) {
  const struct {
    double actual, desired, divisor, error;
  } cases[] = {
      {0, 0, 0, 100}, {5, 0, 0, 100}, {0, 5, 0, 100}, {10, 8, 10, 20}, {8, 10, 10, -20}, {3, 3, 3, 0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(pxcalc::ErrorPercent(c.actual, c.desired, c.divisor), c.error) << c.actual << " " << c.desired;
}

}  // namespace
