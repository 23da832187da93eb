#include "builtins/CompareCalculators.h"

#include <gtest/gtest.h>

#include "builtins/CalculatorSupport.h"
#include "builtins/CalculatorTestSupport.h"
#include "builtins/InstallBuiltIns.h"

namespace {

// The claim of a setting's value with the given position in its list.
RegisterConfigSource* SourceOf(UserAction* value, int index = 0) {
  auto it = value->GetConstraints().begin();
  for (int i = 0; i < index; ++i) ++it;
  return dynamic_cast<ClaimRegister*>(*it)->GetValueSource();
}

TEST(OutputCompare, CompareValuesAreHexadecimal) {
  const struct {
    bool primary;
    const char* text;
    std::uint32_t value;
    const char* textAfter;
    bool message;
  } cases[] = {
      {true, "ff", 255, "00ff", false},       {true, "0x1234", 0x1234, "1234", false},
      {true, "0X1F", 31, "001f", false},      {true, "12345", 0x2345, "2345", false},
      {true, "FFFF", 0xFFFF, "ffff", false},  {true, "zz", 0, "0000", true},
      {true, "", 0, "0000", true},            {true, "-1", 0, "0000", true},
      {false, "ff", 255, "ff", false},        {false, "0x1234", 0x1234, "0x1234", false},
      {false, "zz", 0, "zz", true},
  };
  for (const auto& c : cases) {
    ModelFixture fixture;
    Feature* oc = fixture.AddFeature("OC");
    for (int k = 0; k <= 8; ++k) {
      fixture.AddEdit(oc, "setOCxR" + std::to_string(k), "")->SetCaption("Compare " + std::to_string(k));
      fixture.AddEdit(oc, "setOCxRS" + std::to_string(k), "")->SetCaption("Second " + std::to_string(k));
    }
    FeatureInstance* oc1 = fixture.AddInstance(oc, "1");
    InstallOutputCompareCalculators();
    EXPECT_EQ(TextOf(oc1, "setOCxR1"), "0000");
    EXPECT_EQ(TextOf(oc1, "setOCxRS1"), "0000");

    const std::string name = c.primary ? "setOCxR1" : "setOCxRS1";
    UserControlEdit* edit = EditOf(oc1, name);
    TEdit control(nullptr);
    edit->SetControl(&control);
    edit->SetText(c.text);
    fixture.Repo().SetModified(false);
    EXPECT_EQ(SourceOf(edit->GetAction())->GetValue(edit), c.value) << c.text;
    EXPECT_EQ(edit->GetText(), c.textAfter) << c.text;
    EXPECT_EQ(control.Text, c.textAfter) << c.text;
    EXPECT_FALSE(fixture.Repo().IsModified()) << c.text;
    const std::string prefixed = std::string(c.text).rfind("0x", 0) == 0 ? c.text : "0x" + std::string(c.text);
    const std::string caption = c.primary ? "Compare 1" : "Second 1";
    EXPECT_EQ(fixture.MessageTexts(),
              c.message ? std::vector<std::string>{"Error: Couldn't convert value '" + prefixed +
                                                   "' to as a 16 bit hex value in " + caption + "."}
                        : std::vector<std::string>{})
        << c.text;
    edit->SetControl(nullptr);
  }
}

TEST(CcpCompare, ValueIsADecimalSixteenBitNumber) {
  ModelFixture fixture;
  fixture.SetRegisters({Register16("CCPR1H", {{"i1_CCPR1H", 0xFF}}), Register16("CCPR1L", {{"i1_CCPR1L", 0xFF}})});
  Feature* ccp = fixture.AddFeature("CCPOC");
  fixture.AddEdit(ccp, "compareValue", "0");
  FeatureInstance* ccp1 = fixture.AddInstance(ccp, "1");
  InstallCcpCompareValue("CCPOC");
  const struct {
    const char* text;
    std::uint32_t value;
  } cases[] = {{"1000", 1000}, {"4660", 0x1234}, {"65535", 65535}, {"65536", 65535}, {"700000", 65535},
               {"-1", 65535},  {"abc", 0},       {"12.5", 0},      {"", 0}};
  for (const auto& c : cases) {
    SetText(ccp1, "compareValue", c.text);
    EXPECT_EQ(CCPOCCompareValueCSM().GetValue(ccp1->FindUserControl("compareValue")), c.value) << c.text;
    ccp1->Apply();
    EXPECT_EQ(FieldValue("i1_CCPR1H"), c.value >> 8) << c.text;
    EXPECT_EQ(FieldValue("i1_CCPR1L"), c.value & 0xFF) << c.text;
  }
  EXPECT_TRUE(fixture.MessageTexts().empty());
}

// A POR text of 16 bits with the time-base bits A (bit 3) and B (bit 6).
std::string TimeBasePor(int a, int b) {
  std::string por(16, '0');
  por[15 - 3] = a ? '1' : '0';
  por[15 - 6] = b ? '1' : '0';
  return por;
}

TEST(CcpTimeBase, BitsFollowTheModuleAndTheBitsInForce) {
  const struct {
    bool timer3;
    const char* module;
    int a, b;        // present bits
    int newA, newB;  // computed bits
  } cases[] = {
      {true, "1", 0, 0, 1, 1},  {true, "2", 0, 0, 1, 0},  {true, "2", 0, 1, 1, 1},  {true, "3", 0, 0, 1, 0},
      {true, "5", 0, 1, 0, 1},  {true, "3", 1, 0, 1, 0},  {true, "6", 0, 0, 0, 0},  {true, "x", 0, 0, 0, 0},
      {false, "1", 1, 1, 0, 1}, {false, "1", 1, 0, 1, 0}, {false, "2", 1, 1, 0, 1}, {false, "4", 1, 1, 0, 0},
      {false, "6", 1, 1, 1, 1},
  };
  for (const auto& c : cases) {
    ModelFixture fixture;
    fixture.SetRegisters({Register16("T3CON", {{"i3_T3CCP1", 0x08}, {"i3_T3CCP2", 0x40}}, TimeBasePor(c.a, c.b))});
    Feature* ccp = fixture.AddFeature("CCPIC");
    fixture.AddEdit(ccp, "x", "");
    FeatureInstance* instance = fixture.AddInstance(ccp, c.module);
    UserControl* setting = instance->FindUserControl("x");
    CCPRegisterCSM fieldA("i3_T3CCP1", "i3_T3CCP2", c.timer3);
    CCPRegisterCSM_field2 fieldB("i3_T3CCP1", "i3_T3CCP2", c.timer3);
    SCOPED_TRACE(std::string(c.timer3 ? "timer 3" : "timer 1") + " for module " + c.module);
    EXPECT_EQ(fieldA.GetValue(setting), static_cast<std::uint32_t>(c.newA));
    EXPECT_EQ(fieldB.GetValue(setting), static_cast<std::uint32_t>(c.newB));
    EXPECT_EQ(fieldA.GetBitB(), c.newB);
  }
}

TEST(CcpTimeBase, TheInstallerMakesEveryValueClaimBothBits) {
  ModelFixture fixture;
  fixture.SetRegisters({Register16("T3CON", {{"i3_T3CCP1", 0x08}, {"i3_T3CCP2", 0x40}})});
  Feature* ccp = fixture.AddFeature("CCPIC");
  fixture.AddChoice(ccp, "timeBase", 1, {{"timer1", "Timer 1", {}}, {"timer3", "Timer 3", {}}, {"odd", "?", {}}});
  FeatureInstance* ccp1 = fixture.AddInstance(ccp, "1");
  FeatureInstance* ccp2 = fixture.AddInstance(ccp, "2");
  InstallCcpTimeBase("CCPIC");
  InstallCcpTimeBase("CCPOC");  // no such feature: nothing
  EXPECT_EQ(fixture.MessageTexts(),
            std::vector<std::string>{"Error: timeBase value 'odd' of CCPIC ends in no timer number; Timer 1 is used."});

  Select(ccp1, "timeBase", "timer3");
  ccp1->Apply();
  EXPECT_EQ(FieldValue("i3_T3CCP1"), 1u);
  EXPECT_EQ(FieldValue("i3_T3CCP2"), 1u);
  // Module 2 on Timer 1 then clears bit A and keeps bit B: its claim of A
  // collides with module 1's.
  Select(ccp2, "timeBase", "timer1");
  ccp2->Apply();
  UserControl* timeBase2 = ccp2->FindUserControl("timeBase");
  UserAction* timer1 = ChoiceOf(ccp2, "timeBase")->FindValue("timer1");
  // The value's list holds the claim of bit B first, then that of bit A.
  EXPECT_EQ(pxcalc::ClaimedValue(timeBase2, SourceOf(timer1, 1)), 0u);
  EXPECT_EQ(pxcalc::ClaimedValue(timeBase2, SourceOf(timer1, 0)), 1u);
  EXPECT_TRUE(fixture.Repo().FindRegister("T3CON")->HasConflicts());
}

// CCP PWM: Timers 2 and 4 with their period registers, and one CCP PWM
// module whose duty claims are installed.
class CcpPwmFixture {
 public:
  explicit CcpPwmFixture(bool withTimer4 = true, bool withDutyError = true, bool withPrescale = true) {
    fixture.SetRegisters({Register16("PR2", {{"i2_PR", 0xFF}}, "0000000011111111"), Register16("PR4", {{"i4_PR", 0xFF}}),
                          Register16("CCPR1L", {{"i1_CCPR1L", 0xFF}}), Register16("CCP1CON", {{"i1_DC1B10", 0x30}})});
    Feature* timer = fixture.AddFeature("8bitTimer");
    fixture.AddChoice(timer, withPrescale ? "prescale" : "other", 1, {{"p1", "1:1", {}}, {"p4", "1:4", {}}});
    fixture.AddInstance(timer, "2");
    if (withTimer4) fixture.AddInstance(timer, "4");
    Feature* ccp = fixture.AddFeature("CCPPWM");
    fixture.AddChoice(ccp, "timeBase", 1, {{"timer2", "Timer 2", {}}, {"timer4", "Timer 4", {}}});
    fixture.AddEdit(ccp, "desiredDuty", "50");
    if (withDutyError) fixture.AddEdit(ccp, "dutyError", "");
    ccp1 = fixture.AddInstance(ccp, "1");
    InstallCcpPwmDuty("CCPPWM");
  }

  // Applies the duty and returns the 10-bit value from the two fields.
  std::uint32_t Apply(const std::string& duty) {
    SetText(ccp1, "desiredDuty", duty);
    ccp1->Apply();
    return FieldValue("i1_CCPR1L") << 2 | FieldValue("i1_DC1B10");
  }

  ModelFixture fixture;
  FeatureInstance* ccp1 = nullptr;
};

TEST(CcpPwm, DutyOfTheSelectedTimersPeriod) {
  const std::string tooLarge = "Error: Calculated period too large for register, try < ";
  const std::string notAFloat =
      "Error: Unable to convert 'abc' to a floating point value in Timebase Desired Period field.";
  const struct {
    const char* timer;
    const char* duty;
    std::uint32_t value;
    const char* error;
    std::vector<std::string> messages;
  } cases[] = {
      {"timer2", "50", 510, "0.00", {}},
      {"timer2", "100", 1020, "0.00", {}},
      {"timer2", "25.1", 256, "0.01", {}},
      {"timer2", "0", 0, "100.00", {}},  // no duty is 100 % off
      {"timer2", "-5", 0, "100.00", {}},
      {"timer2", "101", 1023, "0.70", {tooLarge + "100.39"}},
      // 1024 counts but for binary rounding: capped, not wrapped to 0
      {"timer2", "100.39215686274", 1023, "0.10", {tooLarge + "100.39"}},
      {"timer2", "abc", 1020, "0.00", {notAFloat}},
      // the instance's own choice of time base: PR4 is 0, one count
      {"timer4", "50", 2, "0.00", {}},
      {"timer4", "100", 4, "0.00", {}},
      {"timer4", "30000", 1023, "14.75", {tooLarge + "25600.00"}},
  };
  for (const auto& c : cases) {
    CcpPwmFixture f;
    Select(f.ccp1, "timeBase", c.timer);
    EXPECT_EQ(f.Apply(c.duty), c.value) << c.duty;
    EXPECT_EQ(TextOf(f.ccp1, "dutyError"), c.error) << c.duty;
    // Each of the two register parts has its own calculator, and each tells.
    std::vector<std::string> twice = c.messages;
    twice.insert(twice.end(), c.messages.begin(), c.messages.end());
    EXPECT_EQ(f.fixture.MessageTexts(), twice) << c.duty;
  }
}

TEST(CcpPwm, MissingPiecesAreReportedAndTheDutyIsStillGiven) {
  {
    // No Timer 4: told for the timer and for its prescale, by each of the
    // two calculators.
    CcpPwmFixture f(false);
    Select(f.ccp1, "timeBase", "timer4");
    EXPECT_EQ(f.Apply("50"), 2u);
    EXPECT_EQ(f.fixture.MessageTexts(),
              std::vector<std::string>(4, "Error: Can't find prescale control."));
  }
  {
    // Timer 2 without a prescale setting: told once by each calculator.
    CcpPwmFixture f(true, true, false);
    EXPECT_EQ(f.Apply("50"), 510u);
    EXPECT_EQ(f.fixture.MessageTexts(),
              std::vector<std::string>(2, "Error: Can't find prescale control."));
  }
  {
    CcpPwmFixture f(true, false);
    EXPECT_EQ(f.Apply("50"), 510u);
    EXPECT_TRUE(f.fixture.MessageTexts().empty());
  }
  {
    ModelFixture fixture;  // no CCPPWM feature: one count
    Feature* other = fixture.AddFeature("Other");
    fixture.AddEdit(other, "desiredDuty", "50");
    FeatureInstance* instance = fixture.AddInstance(other, "1");
    EXPECT_EQ(CcpPwmDutyCount(instance->FindUserControl("desiredDuty")).value, 1u);
    EXPECT_EQ(CCPPWMDesiredDutyCSM().GetValue(nullptr), 0u);
  }
}

}  // namespace
