#include "loader/LoadSupport.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The integers of the device files: decimal with an optional sign, or
// hexadecimal after "0x", blanks around either; nothing beyond 64 bits.
TEST(ParseIntegerTest, AcceptsTheWrittenFormsAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> value;  // nullopt: not a number
  };
  const Case cases[] = {
      {"0", 0},
      {"32768", 32768},
      {" \t42\r\n", 42},
      {"007", 7},
      {"-7", -7},
      {"-0", 0},
      {"+5", 5},
      {"+-5", -5},  // a "+" may stand before the "-"
      {"4294967295", 4294967295},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"111111111111111111111111111111111", std::nullopt},
      {"0x30", 0x30},
      {" 0X1f ", 0x1F},
      {"0xAbCdEf", 0xABCDEF},
      {"0x 1F", 0x1F},  // blanks may stand between "0x" and the digits
      {"0x00000000000000000001", 1},
      {"0x7FFFFFFFFFFFFFFF", INT64_MAX},
      {"0x8000000000000000", std::nullopt},
      {"0x10000000000000000", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-", std::nullopt},
      {"-+5", std::nullopt},
      {"++5", std::nullopt},
      {"--5", std::nullopt},
      {"+ 5", std::nullopt},
      {"1 2", std::nullopt},
      {"12a", std::nullopt},
      {"1e3", std::nullopt},
      {"2k", std::nullopt},
      {"0x", std::nullopt},
      {"0x-1", std::nullopt},
      {"0x+1", std::nullopt},
      {"0x1G", std::nullopt},
      {"0x0x1", std::nullopt},
      {"-0x1", std::nullopt},
      {"+0x1", std::nullopt},
      {"0b110000", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(pxloader::ParseInteger(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
