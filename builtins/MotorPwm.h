#pragma once
// The motor-control PWM calculators: the time-base period, the duty cycles,
// the dead times and the special-event trigger point, each turned into the
// count of its register, with the error shown beside it in percent.
#include <cstdint>

#include "model/Constraints.h"
#include "platform/core/Text.h"

class UserControl;

// The time base as one calculation used it.
struct TimeBasePeriod {
  std::uint32_t count = 0;  // the period register value
  double desired = 0.0;     // seconds, halved in up/down mode
  double tcy = 0.0;         // seconds
  double prescale = 1.0;
  bool upDown = false;
};

// The period register value for the period setting's text, with the
// messages for bad inputs; a period too long for the register is capped at
// 0x7FFF, one shorter than a count gives 0.
TimeBasePeriod ComputeTimeBasePeriod(UserControl* periodSetting);

class PWMDesiredPeriodCSM : public RegisterConfigSourceMethod {
 public:
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new PWMDesiredPeriodCSM(*this); }
  AnsiString Describe() const override { return "PWMDesiredPeriodCSM"; }
};

class PWMDesiredDutyCSM : public PWMDesiredPeriodCSM {
 public:
  explicit PWMDesiredDutyCSM(const AnsiString& errorSetting) : errorSetting_(errorSetting) {}
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new PWMDesiredDutyCSM(*this); }
  AnsiString Describe() const override { return "PWMDesiredDutyCSM"; }

 private:
  AnsiString errorSetting_;
};

class PWMDeadTimeCSM : public RegisterConfigSourceMethod {
 public:
  PWMDeadTimeCSM(const AnsiString& prescaleSetting, const AnsiString& errorSetting)
      : prescaleSetting_(prescaleSetting), errorSetting_(errorSetting) {}
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new PWMDeadTimeCSM(*this); }
  AnsiString Describe() const override { return "PWMDeadTimeCSM"; }

 private:
  AnsiString prescaleSetting_;
  AnsiString errorSetting_;
};

class PWMSETriggerPointCSM : public RegisterConfigSourceMethod {
 public:
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new PWMSETriggerPointCSM(*this); }
  AnsiString Describe() const override { return "PWMSETriggerPointCSM"; }
};
