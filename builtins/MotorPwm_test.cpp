#include "builtins/MotorPwm.h"

#include <gtest/gtest.h>

#include "builtins/CalculatorTestSupport.h"
#include "builtins/InstallBuiltIns.h"

namespace {

const char kPeriodCap[] = "Error: Calculated period too large for register, cap off at 7FFF.";
const char kPeriodShort[] = "Error: Calculated period shorter than one count, set to 0.";
const char kDeadCap[] = "Error: Calculated period too large for register, cap off at 3F.";
const char kDeadShort[] = "Error: Calculated dead time shorter than one count, set to 0.";
const char kZeroPrescale[] = "Error: Prescale value is reported as a 0 multiplier.";

std::string NotAFloat(const std::string& text) {
  return "Error: Unable to convert '" + text + "' to a floating point value in Timebase Desired Period field.";
}

// The motor PWM instance with the settings its calculators read and write;
// the calculators come from the installer.
class PwmFixture {
 public:
  explicit PwmFixture(double fcy, bool withPrescales = true) : clock_(fcy) {
    Feature* pwm = fixture.AddFeature("PWM");
    fixture.AddChoice(pwm, "motorPwmTimeBaseMode", 1,
                      {{"freeRunning", "Free Running", {}}, {"continuousUpDown", "Continuous Up/Down", {}}});
    const std::vector<ValueSpec> prescales = {{"p1", "1:1", {}}, {"p4", "1:4", {}}, {"bad", "one to one", {}}};
    if (withPrescales) {
      fixture.AddChoice(pwm, "timebasePwmICPrescale", 1, prescales);
      fixture.AddChoice(pwm, "deadTimeAPrescale", 1, prescales);
    }
    for (const char* name : {"motorPwmDesiredPeriod", "motorPeriodError", "motorPwm1DesiredDuty", "motorPwm1DutyError",
                             "desiredDeadTimeA", "deadTimeAError", "specialEventTriggerPoint"})
      fixture.AddEdit(pwm, name, "");
    pwm1 = fixture.AddInstance(pwm, "1");
    InstallPwmCalculators();
  }

  // The value the setting's calculator gives for the text.
  std::uint32_t Value(const std::string& setting, const std::string& text) {
    SetText(pwm1, setting, text);
    UserControlEdit* edit = EditOf(pwm1, setting);
    auto* claim = dynamic_cast<ClaimRegister*>(edit->GetAction()->GetConstraints().GetFirst());
    return claim->GetValueSource()->GetValue(edit);
  }

  ModelFixture fixture;
  FeatureInstance* pwm1 = nullptr;

 private:
  ScopedFcy clock_;
};

std::vector<std::string> Messages(std::initializer_list<std::string> texts) { return texts; }

TEST(MotorPwm, TimeBasePeriod) {
  const struct {
    double fcy;
    const char* mode;
    const char* prescale;
    const char* period;
    std::uint32_t count;
    const char* error;
    std::vector<std::string> messages;
  } cases[] = {
      {20.0, "freeRunning", "p1", "0.05", 999, "0.00", {}},
      // up/down counting covers the period twice: half the count, exact
      {20.0, "continuousUpDown", "p1", "0.05", 499, "0.00", {}},
      {20.0, "freeRunning", "p4", "0.05", 249, "0.00", {}},
      {7.3728, "freeRunning", "p1", "0.1", 736, "-0.04", {}},
      {20.0, "freeRunning", "p1", "10", 32767, "-510.35", {kPeriodCap}},
      {20.0, "freeRunning", "p1", "0.00001", 0, "80.00", {kPeriodShort}},
      {20.0, "freeRunning", "p1", "-1", 0, "2000100.00", {kPeriodShort}},
      // an error beyond any number shows the largest, never "-inf"
      {20.0, "freeRunning", "p1", "1e308", 32767, "-1.79769313486232e+308", {kPeriodCap}},
      {20.0, "freeRunning", "p1", "1e20", 32767, "-6.103515625e+21", {kPeriodCap}},
      {20.0, "freeRunning", "p1", "abc", 19999, "0.00", {NotAFloat("abc")}},
      {20.0, "freeRunning", "bad", "0.05", 999, "0.00", {kZeroPrescale}},
      // the typed period is read before the prescale is checked
      {20.0, "freeRunning", "bad", "abc", 19999, "0.00", {NotAFloat("abc"), kZeroPrescale}},
  };
  for (const auto& c : cases) {
    PwmFixture f(c.fcy);
    SCOPED_TRACE(std::string(c.period) + " ms " + c.mode);
    Select(f.pwm1, "motorPwmTimeBaseMode", c.mode);
    Select(f.pwm1, "timebasePwmICPrescale", c.prescale);
    EXPECT_EQ(f.Value("motorPwmDesiredPeriod", c.period), c.count);
    EXPECT_EQ(TextOf(f.pwm1, "motorPeriodError"), c.error);
    EXPECT_EQ(f.fixture.MessageTexts(), c.messages);
  }
}

TEST(MotorPwm, DutyCycleOfTheTimeBase) {
  const struct {
    const char* duty;
    std::uint32_t value;
    const char* error;
  } cases[] = {
      {"50", 499, "-0.10"}, {"100", 999, "0.00"},  {"150", 1498, "-0.03"}, {"0", 0, "100.00"},
      // a duty too small (or negative) for one count: no count, 100 % off
      {"0.05", 0, "100.00"}, {"0.1", 0, "100.00"}, {"abc", 0, ""},      {"-10", 0, "100.00"},
      {"0.11", 1, "-9.00"},
  };
  for (const auto& c : cases) {
    PwmFixture f(20.0);
    SetText(f.pwm1, "motorPwmDesiredPeriod", "0.05");
    EXPECT_EQ(f.Value("motorPwm1DesiredDuty", c.duty), c.value) << c.duty;
    EXPECT_EQ(TextOf(f.pwm1, "motorPwm1DutyError"), c.error) << c.duty;
    EXPECT_TRUE(f.fixture.MessageTexts().empty()) << c.duty;
  }
  // A bad period is reported again by the duty calculator.
  PwmFixture f(20.0);
  SetText(f.pwm1, "motorPwmDesiredPeriod", "x");
  EXPECT_EQ(f.Value("motorPwm1DesiredDuty", "50"), 9999u);
  EXPECT_EQ(f.fixture.MessageTexts(), Messages({NotAFloat("x")}));
}

TEST(MotorPwm, DeadTime) {
  const struct {
    const char* prescale;
    const char* deadTime;
    std::uint32_t value;
    const char* error;
    std::vector<std::string> messages;
  } cases[] = {
      {"p1", "0.001", 20, "0.00", {}},
      {"p4", "0.001", 5, "0.00", {}},
      {"p1", "0.00123", 24, "-2.50", {}},
      {"p1", "0", 0, "100.00", {}},  // an actual dead time of 0
      {"p1", "0.01", 63, "-217.46", {kDeadCap}},
      {"p1", "0.00001", 0, "100.00", {kDeadShort}},
      {"p1", "-0.001", 0, "100.00", {kDeadShort}},
      {"p1", "x", 63, "-31646.03", {NotAFloat("x"), kDeadCap}},
      {"bad", "0.001", 20, "0.00", {kZeroPrescale}},
      {"bad", "x", 63, "-31646.03", {NotAFloat("x"), kZeroPrescale, kDeadCap}},
  };
  for (const auto& c : cases) {
    PwmFixture f(20.0);
    Select(f.pwm1, "deadTimeAPrescale", c.prescale);
    EXPECT_EQ(f.Value("desiredDeadTimeA", c.deadTime), c.value) << c.deadTime;
    EXPECT_EQ(TextOf(f.pwm1, "deadTimeAError"), c.error) << c.deadTime;
    EXPECT_EQ(f.fixture.MessageTexts(), c.messages) << c.deadTime;
  }
}

TEST(MotorPwm, MissingPrescaleSettingsAreReportedAndCountAsOne) {
  PwmFixture f(20.0, false);
  EXPECT_EQ(f.Value("motorPwmDesiredPeriod", "0.05"), 999u);
  EXPECT_EQ(f.Value("desiredDeadTimeA", "0.001"), 20u);
  EXPECT_EQ(f.fixture.MessageTexts(), Messages({"Error: Can't find timebasePwmICPrescale control.",
                                                "Error: Can't find deadTimeAPrescale control."}));
}

TEST(MotorPwm, SpecialEventTriggerPointIsTheTruncatedNumber) {
  PwmFixture f(20.0);
  const struct {
    const char* text;
    std::uint32_t value;
  } cases[] = {{"100", 100}, {"12.7", 12}, {"abc", 0}, {"", 0}, {"-5", 0}, {"1e12", 0xFFFFFFFFu}};
  for (const auto& c : cases) EXPECT_EQ(f.Value("specialEventTriggerPoint", c.text), c.value) << c.text;
  EXPECT_TRUE(f.fixture.MessageTexts().empty());
}

}  // namespace
