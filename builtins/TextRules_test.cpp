#include "builtins/TextRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct RuleCase {
  const char* text;
  bool usable;    // at the edit
  bool readable;  // in a saved configuration
};

void Check(const TextRule& rule, const std::vector<RuleCase>& cases) {
  UserControlEdit setting("s", "g", UserControl::TypeEdit);
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(!rule.Refusal(setting, c.text).has_value(), c.usable);
    EXPECT_EQ(rule.Readable(c.text), c.readable);
  }
}

TEST(TextRules, NumbersInARange) {
  Check(NumberRule("Baud Rate", {0.0, HUGE_VAL, true}), {{"9600", true, true},
                                                {" 1.5e3 ", true, true},
                                                {"0", false, false},
                                                {"-1", false, false},
                                                {"", false, false},
                                                {"abc", false, false},
                                                {"nan", false, false},
                                                {"inf", false, false},
                                                {"1e400", false, false},
                                                {"0x10", false, false},
                                                {"%s%n", false, false}});
  Check(NumberRule("Node Address", {0.0, 1023.0, false, true}),
        {{"0", true, true}, {"1023", true, true}, {"1024", false, false}, {"1.5", false, false}, {"-1", false, false}});
}

TEST(TextRules, HexadecimalDigitsThatFitTheBits) {
  Check(HexRule("Filter 0 SID", 11), {{"", true, true},
                                      {"7FF", true, true},
                                      {"7ff", true, true},
                                      {"800", false, false},
                                      {"FFFFF", false, false},
                                      {"00000000000000000000007FF", true, true},
                                      {"100000000000000000000", false, false},
                                      {"0x1", false, false},
                                      {"G", false, false}});
  Check(HexRule("OC1R", 16, true), {{"0xFFFF", true, true}, {"FFFF", true, true}, {"0x10000", false, false}});
}

TEST(TextRules, MessagesNameTheFieldAndWhatItAccepts) {
  UserControlEdit setting("s", "g", UserControl::TypeEdit);
  EXPECT_EQ(*NumberRule("Baud Rate", {0.0, HUGE_VAL, true}).Refusal(setting, "abc"),
            "Baud Rate: \"abc\" cannot be used.\nEnter a number above 0.");
  EXPECT_EQ(*NumberRule("Sample Period", {0.0, HUGE_VAL}).Refusal(setting, "\x01x"),
            "Sample Period: \"?x\" cannot be used.\nEnter a number of at least 0.");
  EXPECT_EQ(*NumberRule("Timer Period", {-HUGE_VAL, HUGE_VAL}).Refusal(setting, "x"),
            "Timer Period: \"x\" cannot be used.\nEnter a number.");
  EXPECT_EQ(*NumberRule("Node Address", {0.0, 255.0, false, true}).Refusal(setting, "256"),
            "Node Address: \"256\" cannot be used.\nEnter a whole number from 0 to 255.");
  EXPECT_EQ(*HexRule("Filter 0 EID", 18).Refusal(setting, "40000"),
            "Filter 0 EID: \"40000\" cannot be used.\nEnter hexadecimal digits of a value from 0 to 3FFFF.");
}

}  // namespace
