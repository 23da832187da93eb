#include "builtins/SimpleCalculators.h"

#include <gtest/gtest.h>

#include <memory>

#include "builtins/BaudRate.h"
#include "builtins/CalculatorTestSupport.h"
#include "builtins/CompareCalculators.h"
#include "builtins/Dependencies.h"
#include "builtins/MotorPwm.h"
#include "builtins/TimerPeriod.h"
#include "testsupport/ModelFixture.h"

namespace {

TEST(ParseHexString, AcceptsOnlyHexadecimalDigits) {
  const struct {
    const char* text;
    bool ok;
    std::uint32_t value;
  } cases[] = {
      {"", true, 0},          {"0", true, 0},         {"7FF", true, 0x7FF},  {"7ff", true, 0x7FF},
      {"aBcD", true, 0xABCD}, {"FFFFFFFF", true, 0xFFFFFFFF},
      {"123456789", true, 0x23456789},  // the ninth digit pushes the first out
      {"0x10", false, 0},     {"12 ", false, 0},      {" 12", false, 0},     {"-1", false, 0},
      {"g", false, 0},        {"1.0", false, 0},
  };
  for (const auto& c : cases) {
    std::uint32_t value = 0xDEAD;
    EXPECT_EQ(ParseHexString(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : 0xDEADu) << c.text;
  }
}

class SimpleCalculators : public ::testing::Test {
 protected:
  void SetUp() override {
    Feature* feature = fixture.AddFeature("CAN");
    fixture.AddEdit(feature, "id", "");
    fixture.AddChoice(feature, "list", 1, {{"a", "A", {}}});
    instance = fixture.AddInstance(feature, "1");
  }
  std::uint32_t ValueFor(RegisterConfigSource& source, const std::string& text) {
    SetText(instance, "id", text);
    return source.GetValue(instance->FindUserControl("id"));
  }

  ModelFixture fixture;
  FeatureInstance* instance = nullptr;
};

TEST_F(SimpleCalculators, HexToIntShiftsThenMasks) {
  const struct {
    std::uint32_t shift, mask;
    const char* text;
    std::uint32_t value;
  } cases[] = {
      {6, 0x1F, "7FF", 0x1F},     {0, 0x3F, "7FF", 0x3F},   {16, 0x3, "3FFFF", 0x3},  {14, 0x3, "3FFFF", 0x3},
      {6, 0xFF, "3FFFF", 0xFF},   {6, 0x3FF, "2AAAA", 0x2AA}, {0, 0x7FF, "FFFF", 0x7FF}, {32, 0xF, "A5", 0x5},
      {6, 0x1F, "", 0},           {6, 0x1F, "7FG", 0},      {0, 0x7FF, "0x7FF", 0},
  };
  for (const auto& c : cases) {
    HexToIntCSM calc(c.shift, c.mask);
    EXPECT_EQ(ValueFor(calc, c.text), c.value) << c.text << " >> " << c.shift;
  }
  HexToIntCSM calc(0, 0xFF);
  EXPECT_EQ(calc.GetValue(instance->FindUserControl("list")), 0u);  // not an edit setting
  EXPECT_EQ(calc.GetValue(nullptr), 0u);
}

TEST_F(SimpleCalculators, AddressIsBoundedByTheLargestValueOfItsField) {
  const struct {
    std::uint32_t bits;
    const char* text;
    std::uint32_t value;
  } cases[] = {
      {8, "255", 255},  {8, "256", 255},   {8, "300", 255},  {8, "-1", 255},        {8, "abc", 0}, {8, "", 0},
      {8, "0", 0},      {8, "12.5", 0},    {10, "1023", 1023}, {10, "1024", 1023}, {10, "5", 5},
      {8, "99999999999", 255},
  };
  for (const auto& c : cases) {
    AddressCSM calc(c.bits);
    EXPECT_EQ(ValueFor(calc, c.text), c.value) << c.bits << " bits, " << c.text;
  }
}

TEST_F(SimpleCalculators, ShiftAndMaskTakesItsPartOfTheInnerValue) {
  const std::uint32_t inner = (3u << 16) | 5u;
  const struct {
    std::uint32_t shift, mask, value;
  } cases[] = {{16, 0xFFFF, 3}, {0, 0xFFFF, 5}, {0, 0x3, 1}, {2, 0xFF, 1}, {48, 0xFFFF, 3}};
  for (const auto& c : cases) {
    ShiftAndMaskCSM calc(new AbsoluteRegisterConfigSource(inner), c.shift, c.mask);
    EXPECT_EQ(calc.GetValue(nullptr), c.value) << c.shift;
    // A clone owns a copy of the inner source and computes the same.
    std::unique_ptr<RegisterConfigSource> clone(calc.Clone());
    EXPECT_EQ(clone->GetValue(nullptr), c.value);
    EXPECT_NE(static_cast<ShiftAndMaskCSM*>(clone.get())->GetInner(), calc.GetInner());
  }
}

TEST(CalcA2D12BitRegConfigSource, GivesTheStoredValueWhateverTheSetting) {
  CalcA2D12BitRegConfigSource source;
  EXPECT_EQ(source.GetValue(nullptr), 0u);
  source.SetValue(17);
  std::unique_ptr<RegisterConfigSource> clone(source.Clone());
  EXPECT_EQ(clone->GetValue(nullptr), 17u);
}

TEST(Calculators, DescribeThemselvesByName) {
  ScopedDspFamily family(true);
  const struct {
    std::unique_ptr<RegisterConfigSource> source;
    const char* text;
  } cases[] = {
      {std::make_unique<HexToIntCSM>(0, 1), "HexToIntCSM"},
      {std::make_unique<ShiftAndMaskCSM>(new AddressCSM(8), 0, 1), "ShiftAndMaskCSM"},
      {std::make_unique<AddressCSM>(8), "AddressCSM"},
      {std::make_unique<CalcA2D12BitRegConfigSource>(), "CalcA2D12BitConfigSource"},
      {std::make_unique<BaudRateCSM>(), "BaudRateCSM"},
      {std::make_unique<FrequencyFromPeriodCSM>(), "FrequencyFromPeriodCSM"},
      {std::make_unique<Timer16FrequencyFromPeriodCSM>(), "FrequencyFromPeriodCSM"},
      {std::make_unique<Timer32FrequencyFromPeriodCSM>(), "FrequencyFromPeriodCSM"},
      {std::make_unique<PWMDesiredPeriodCSM>(), "PWMDesiredPeriodCSM"},
      {std::make_unique<PWMDesiredDutyCSM>("e"), "PWMDesiredDutyCSM"},
      {std::make_unique<PWMDeadTimeCSM>("p", "e"), "PWMDeadTimeCSM"},
      {std::make_unique<PWMSETriggerPointCSM>(), "PWMSETriggerPointCSM"},
      {std::make_unique<OCxRCSM>(), "OCPeriodCSM"},
      {std::make_unique<OCxRSCSM>(), "OCPeriodCSM"},
      {std::make_unique<CCPRegisterCSM>("a", "b", true), "CCPRegisterCSM"},
      {std::make_unique<CCPRegisterCSM_field2>("a", "b", true), "CCPRegisterCSM_field2"},
      {std::make_unique<CCPOCCompareValueCSM>(), "CCPOCCompareValueCSM"},
      {std::make_unique<CCPPWMDesiredDutyCSM>(), "CCPPWMDesiredDutyCSM"},
      {std::make_unique<CalcClockGeneratorCSM>(), "CalcClockGeneratorCSM"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.source->Describe(), c.text);
    std::unique_ptr<RegisterConfigSource> clone(c.source->Clone());
    EXPECT_EQ(clone->Describe(), c.text);
  }
  EXPECT_EQ(CalcCANDependancy().Describe(), "CalcCANDependancy");
  EXPECT_EQ(CalcSPIDependancy().Describe(), "CalcSPIDependancy");
  EXPECT_EQ(CalcA2D12BitDependancy().Describe(), "CalculateA2D12BitDependancy");
}

TEST(Calculators, ClonesKeepTheirSettings) {
  ScopedDspFamily family(false);
  BaudRateCSM baud(16);
  std::unique_ptr<RegisterConfigSource> baudClone(baud.Clone());
  EXPECT_EQ(static_cast<BaudRateCSM*>(baudClone.get())->GetMultiplier(), 16u);
  EXPECT_EQ(BaudRateCSM().GetMultiplier(), 8u);

  Timer16FrequencyFromPeriodCSM timer(8);
  std::unique_ptr<RegisterConfigSource> timerClone(timer.Clone());
  EXPECT_EQ(static_cast<FrequencyFromPeriodCSM*>(timerClone.get())->GetRegisterBits(), 8u);
  EXPECT_EQ(Timer32FrequencyFromPeriodCSM().GetRegisterBits(), 32u);

  CCPRegisterCSM_field2 ccp("a", "b", true);
  std::unique_ptr<RegisterConfigSource> ccpClone(ccp.Clone());
  EXPECT_TRUE(static_cast<CCPRegisterCSM*>(ccpClone.get())->UsesTimer3());
  EXPECT_EQ(ccpClone->Describe(), "CCPRegisterCSM_field2");
}

}  // namespace
