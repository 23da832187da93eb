#include "builtins/TimerPeriod.h"

#include <gtest/gtest.h>

#include "builtins/CalculatorTestSupport.h"
#include "builtins/InstallBuiltIns.h"

namespace {

// Timer instances as the device documents name them, each with the scalers,
// the external clock and the frequency display; the period settings come
// from the installer.
class TimerFixture {
 public:
  TimerFixture(bool dsp, double fcy) : family_(dsp), clock_(fcy) {
    fixture.SetRegisters({Register16("PR1", {{"i1_PR", 0xFFFF}}), Register16("PR2", {{"i2_PR", 0xFFFF}}),
                          Register16("PR3", {{"i3_PR", 0xFFFF}}), Register16("MAXCNT", {{"i1_MAXCNT", 0xFFFF}})});
    const std::vector<ValueSpec> prescales = {
        {"p1", "1:1", {}}, {"p8", "1:8", {}}, {"p64", "1:64", {}}, {"odd", "none", {}}};
    for (const char* name : {"8bitTimer", "16bitTimer", "32bitTimer"}) {
      Feature* timer = fixture.AddFeature(name);
      fixture.AddChoice(timer, "prescale", 1, prescales);
      fixture.AddChoice(timer, "postscale", 1, {{"q1", "1:1", {}}, {"q4", "1:4", {}}});
      fixture.AddEdit(timer, "externalFrequency", "0");
      fixture.AddEdit(timer, "timerFrequency", "");
    }
    fixture.AddInstance(fixture.Repo().FindFeature("8bitTimer"), "2");
    fixture.AddInstance(fixture.Repo().FindFeature("16bitTimer"), "1");
    fixture.AddInstance(fixture.Repo().FindFeature("16bitTimer"), "QEI");
    fixture.AddInstance(fixture.Repo().FindFeature("32bitTimer"), "2");
    Feature* rtc = fixture.AddFeature("RTC");
    fixture.AddEdit(rtc, "timerFrequency", "");
    fixture.AddInstance(rtc, "");

    InstallRtcPeriodCalculator("RTC");
    InstallTimerPeriodCalculator("8bitTimer2");
    InstallTimerPeriodCalculator("16bitTimer1");
    InstallTimerPeriodCalculator("16bitTimerQEI");
    InstallTimer32PeriodCalculator("32bitTimer2", 2);
  }

  FeatureInstance* Instance(const std::string& name) { return fixture.Repo().FindFeatureInstance(name); }

  // The count that the period setting's first claim computes.
  std::uint32_t Count(const std::string& name) {
    UserControlEdit* period = EditOf(Instance(name), "timerPeriod");
    auto* claim = dynamic_cast<ClaimRegister*>(period->GetAction()->GetConstraints().GetFirst());
    return claim->GetValueSource()->GetValue(period);
  }

  ModelFixture fixture;

 private:
  ScopedDspFamily family_;
  ScopedFcy clock_;
};

const char kDoesNotFit[] =
    "Error: Requested timer period cannot be serviced.\nValue does not fit in period register.  Try a larger prescale";

std::string TooShort(long long microseconds) {
  return "Error: Requested timer period cannot be serviced.\nValue is less than zero.  Try a period >=" +
         std::to_string(microseconds) + "usec";
}

TEST(TimerPeriod, CountsTheInputClockOverThePeriod) {
  const struct {
    bool dsp;
    double fcy;
    const char* instance;
    const char* prescale;   // value name
    const char* postscale;  // value name
    const char* external;   // kHz text
    const char* period;     // ms text
    std::uint32_t count;
    const char* frequency;
    std::string message;
  } cases[] = {
      {true, 7.3728, "16bitTimer1", "p8", "q1", "0", "10", 9216, "0.1", ""},
      {false, 10.0, "8bitTimer2", "p1", "q1", "0", "0.02", 200, "50", ""},
      // an 8-bit period register takes at most 255 counts
      {false, 10.0, "8bitTimer2", "p1", "q1", "0", "1", 255, "39.2156862745098", kDoesNotFit},
      {false, 10.0, "16bitTimer1", "p1", "q1", "0", "1", 10000, "1", ""},
      {true, 10.0, "8bitTimer2", "p1", "q1", "0", "1", 10000, "1", ""},
      {false, 10.0, "16bitTimer1", "p1", "q1", "0", "7", 65535, "0.152590218966964", kDoesNotFit},
      // the real-time clock counts a 32 kHz crystal
      {false, 10.0, "RTC", "", "", "", "1000", 32000, "0.001", ""},
      {true, 20.0, "RTC", "", "", "", "0.5", 16, "2", ""},
      // both scalers divide the clock
      {true, 20.0, "16bitTimer1", "p8", "q4", "0", "10", 6250, "0.1", ""},
      {true, 20.0, "16bitTimer1", "p64", "q4", "0", "0.003", 0, "0.0", TooShort(13)},
      // a scaler text that is not 1:n counts as 1:1
      {false, 10.0, "16bitTimer1", "odd", "q1", "0", "0.02", 200, "50", ""},
      // an external clock replaces the input clock when positive
      {false, 10.0, "16bitTimer1", "p1", "q1", "32.768", "0.02", 0, "0.0", TooShort(31)},
      {false, 10.0, "16bitTimer1", "p1", "q1", "32.768", "1000", 32768, "0.001", ""},
      // a minimum no 64-bit count holds is shown as the largest one
      {false, 10.0, "16bitTimer1", "p1", "q1", "1e-300", "0.02", 0, "0.0", TooShort(9223372036854775807LL)},
      {false, 10.0, "16bitTimer1", "p1", "q1", "-5", "0.02", 200, "50", ""},
      {false, 10.0, "16bitTimer1", "p1", "q1", "fast", "0.02", 200, "50",
       "Error: Error converting externel input frequency"},
      // a period that is no number counts as 1 ms
      {false, 10.0, "16bitTimer1", "p1", "q1", "0", "abc", 10000, "1", "Error: Invalid value in requested timer period."},
      {false, 10.0, "16bitTimer1", "p1", "q1", "0", "-1", 0, "0.0", TooShort(1)},
      // exact decimal quotients are not cut short by binary rounding
      {false, 10.0, "16bitTimer1", "p1", "q1", "0", "0.3", 3000, "3.33333333333333", ""},
      {false, 20.0, "16bitTimer1", "p8", "q1", "0", "0.15", 375, "6.66666666666667", ""},
  };
  for (const auto& c : cases) {
    TimerFixture f(c.dsp, c.fcy);
    SCOPED_TRACE(std::string(c.instance) + " " + c.period + " ms at " + std::to_string(c.fcy));
    FeatureInstance* instance = f.Instance(c.instance);
    if (*c.prescale) Select(instance, "prescale", c.prescale);
    if (*c.postscale) Select(instance, "postscale", c.postscale);
    if (*c.external) SetText(instance, "externalFrequency", c.external);
    SetText(instance, "timerPeriod", c.period);
    EXPECT_EQ(f.Count(c.instance), c.count);
    EXPECT_EQ(TextOf(instance, "timerFrequency"), c.frequency);
    EXPECT_EQ(f.fixture.MessageTexts(), c.message.empty() ? std::vector<std::string>{} : std::vector{c.message});
  }
}

TEST(TimerPeriod, TheInstalledSettingClaimsThePeriodRegister) {
  const struct {
    const char* instance;
    const char* installed;  // the period the setting starts with
    const char* period;
    const char* field;
    std::uint32_t value;
  } cases[] = {
      {"16bitTimer1", "0.02", "0.02", "i1_PR", 400},
      {"16bitTimerQEI", "0.02", "1", "i1_MAXCNT", 20000},
      // the 32 kHz crystal counts a second, not 0.02 ms
      {"RTC", "1000", "2", "i1_PR", 64},
      {"8bitTimer2", "0.02", "3", "i2_PR", 60000},
  };
  for (const auto& c : cases) {
    TimerFixture f(true, 20.0);
    FeatureInstance* instance = f.Instance(c.instance);
    EXPECT_EQ(TextOf(instance, "timerPeriod"), c.installed);
    SetText(instance, "timerPeriod", c.period);
    instance->Apply();
    EXPECT_EQ(FieldValue(c.field), c.value) << c.instance;
    EXPECT_TRUE(f.fixture.MessageTexts().empty());
  }
}

TEST(TimerPeriod, AThirtyTwoBitCountIsSplitOverTwoPeriodRegisters) {
  const struct {
    double fcy;
    const char* period;
    std::uint32_t low, high;
    bool fits;
  } cases[] = {
      {20.0, "1000", 0x2D00, 0x131, true},  // 20,000,000 counts
      {20.0, "0.02", 400, 0, true},
      {40.0, "1000000", 0xFFFF, 0xFFFF, false},  // 4e10 counts: the largest 32-bit count
  };
  for (const auto& c : cases) {
    TimerFixture f(true, c.fcy);
    FeatureInstance* timer = f.Instance("32bitTimer2");
    SetText(timer, "timerPeriod", c.period);
    timer->Apply();
    EXPECT_EQ(FieldValue("i2_PR"), c.low) << c.period;
    EXPECT_EQ(FieldValue("i3_PR"), c.high) << c.period;
    EXPECT_EQ(f.fixture.MessageTexts().empty(), c.fits) << c.period;
  }
}

TEST(TimerPeriod, AnInstanceWithItsOwnPeriodSettingGetsNoCalculator) {
  ModelFixture fixture;
  Feature* timer = fixture.AddFeature("16bitTimer");
  fixture.AddEdit(timer, "timerPeriod", "5");
  FeatureInstance* instance = fixture.AddInstance(timer, "1");
  InstallTimerPeriodCalculator("16bitTimer1");
  InstallTimerPeriodCalculator("16bitTimer9");  // no such instance
  EXPECT_EQ(instance->GetUserControls().Count(), 1u);
  EXPECT_EQ(TextOf(instance, "timerPeriod"), "5");
  EXPECT_TRUE(EditOf(instance, "timerPeriod")->GetAction()->GetConstraints().IsEmpty());
}

}  // namespace
