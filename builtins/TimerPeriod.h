#pragma once
// The timer period calculators: a period in milliseconds ("timerPeriod")
// becomes a count of the timer's input clock after its prescaler and
// postscaler, checked against the period register, with the resulting
// frequency in kilohertz shown in "timerFrequency".
#include <cstdint>

#include "model/Constraints.h"

// The real-time clock: a 32 kHz input clock.
class FrequencyFromPeriodCSM : public RegisterConfigSourceMethod {
 public:
  // bits: the width of the period register.
  explicit FrequencyFromPeriodCSM(std::uint32_t bits = 16) : bits_(bits) {}

  // The count for the period register. A count that does not fit is
  // reported and becomes the register's largest value; a count of 0 is
  // reported with the shortest period that can be serviced.
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new FrequencyFromPeriodCSM(*this); }
  AnsiString Describe() const override { return "FrequencyFromPeriodCSM"; }

  // The input clock in MHz.
  virtual double GetInputClock() const { return 0.032; }
  virtual std::uint32_t GetRegisterBits() const { return bits_; }

 protected:
  std::uint32_t bits_;
};

// Timers and counters on the instruction clock.
class Timer16FrequencyFromPeriodCSM : public FrequencyFromPeriodCSM {
 public:
  using FrequencyFromPeriodCSM::FrequencyFromPeriodCSM;
  RegisterConfigSource* Clone() const override { return new Timer16FrequencyFromPeriodCSM(*this); }
  double GetInputClock() const override;
};

// Two 16-bit timers joined into one with a 32-bit period register.
class Timer32FrequencyFromPeriodCSM : public Timer16FrequencyFromPeriodCSM {
 public:
  Timer32FrequencyFromPeriodCSM() : Timer16FrequencyFromPeriodCSM(32) {}
  RegisterConfigSource* Clone() const override { return new Timer32FrequencyFromPeriodCSM(*this); }
  std::uint32_t GetRegisterBits() const override { return 32; }
};
