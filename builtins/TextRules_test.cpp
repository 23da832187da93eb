#include "builtins/TextRules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "builtins/CalculatorTestSupport.h"
#include "platform/forms/Controls.h"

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

// A typed frequency is in MHz up to the field's largest; a source that is
// not primary names its own, in its own unit.
TEST(TextRules, ClockFrequenciesTypedOrNamedByTheirSource) {
  Check(ClockFrequencyRule({"7.37", "512", "32.768"}),
        {{"20.0", true, true}, {"40", true, true}, {"0", true, true}, {"512", true, true}, {"7.37", true, true},
         {"41", false, false}, {"512.0", false, false}, {"-1", false, false}, {"\xC8.3728", false, false}});
}

// A baud rate is at least 1 bps in the unit of its instance, the unit its
// list shows when it is bound: the calculator counts whole bits per second.
TEST(TextRules, BaudRatesOfAtLeastOneBitPerSecond) {
  ModelFixture fixture;
  Feature* uart = fixture.AddFeature("UART");
  fixture.AddEdit(uart, "baudRate", "9600");
  fixture.AddChoice(uart, "baudRateUnits", 1, {{"bps", "bps", {}}, {"kbps", "kbps", {}}});
  FeatureInstance* uart1 = fixture.AddInstance(uart, "1");
  const UserControlEdit& rate = *EditOf(uart1, "baudRate");
  const BaudRateRule rule;
  const struct {
    const char* unit;  // the setting's
    const char* shown;  // in the bound list; null: not bound
    const char* text;
    const char* refusal;  // empty: usable
  } cases[] = {
      {"bps", nullptr, "1", ""},
      {"bps", nullptr, "9600", ""},
      {"bps", nullptr, "0.5", "Baud Rate: \"0.5\" cannot be used.\nEnter a number of at least 1."},
      {"bps", nullptr, "0", "Baud Rate: \"0\" cannot be used.\nEnter a number of at least 1."},
      {"kbps", nullptr, "0.5", ""},
      {"kbps", nullptr, "0.001", ""},
      {"kbps", nullptr, "0.0005", "Baud Rate: \"0.0005\" cannot be used.\nEnter a number of at least 0.001."},
      {"kbps", nullptr, "inf", "Baud Rate: \"inf\" cannot be used.\nEnter a number of at least 0.001."},
      {"bps", "kbps", "0.5", ""},  // the unit chosen in the same Apply
      {"kbps", "bps", "0.5", "Baud Rate: \"0.5\" cannot be used.\nEnter a number of at least 1."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.unit) + " " + c.text);
    Select(uart1, "baudRateUnits", c.unit);
    TComboBox list(nullptr);
    list.Items = {"bps", "kbps"};
    if (c.shown) {
      list.SetText(c.shown);
      uart1->FindUserControl("baudRateUnits")->SetControl(&list);
    }
    EXPECT_EQ(rule.Refusal(rate, c.text).value_or(""), c.refusal);
    uart1->FindUserControl("baudRateUnits")->SetControl(nullptr);
  }
}

// A saved rate reads as a rate above 0 or as the "0" of an untouched rate
// saved before the rates had defaults; a zero written any other way is
// damage.
TEST(TextRules, SavedRatesAreAboveZeroOrTheUntouchedZero) {
  const BaudRateRule baud;
  const DciClockRateRule dci;
  const std::pair<const char*, bool> cases[] = {{"0", true},    {"9600", true},  {"0.0005", true}, {"-00", false},
                                                {" 00", false}, {"0.0", false}, {"-1", false},     {"x", false}};
  for (const TextRule* rule : {static_cast<const TextRule*>(&baud), static_cast<const TextRule*>(&dci)})
    for (const auto& [text, readable] : cases) EXPECT_EQ(rule->Readable(text), readable) << text;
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
