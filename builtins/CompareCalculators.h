#pragma once
// The output-compare and CCP calculators: hexadecimal compare values of the
// DSP family's output compare modules; the 8-bit family's 16-bit compare
// value, PWM duty cycle and the choice of time base (Timer 1 or Timer 3)
// held in two bits that all CCP modules share.
#include <cstdint>

#include "builtins/MotorPwm.h"
#include "model/Constraints.h"
#include "platform/core/Text.h"

// The primary compare value "setOCxR" + k: hexadecimal with or without
// "0x", cut to 16 bits; the setting's text is rewritten as four lower-case
// digits.
class OCxRCSM : public RegisterConfigSourceMethod {
 public:
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new OCxRCSM(*this); }
  AnsiString Describe() const override { return "OCPeriodCSM"; }
};

// The secondary compare value "setOCxRS" + k: as the primary one, but the
// setting keeps the text the user typed.
class OCxRSCSM : public RegisterConfigSourceMethod {
 public:
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new OCxRSCSM(*this); }
  AnsiString Describe() const override { return "OCPeriodCSM"; }
};

// "compareValue" as a decimal integer, at most 65535.
class CCPOCCompareValueCSM : public RegisterConfigSourceMethod {
 public:
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new CCPOCCompareValueCSM(*this); }
  AnsiString Describe() const override { return "CCPOCCompareValueCSM"; }
};

// The 10-bit duty value of a CCP PWM module from "desiredDuty" (percent),
// with its error in "dutyError".
class CCPPWMDesiredDutyCSM : public PWMDesiredPeriodCSM {
 public:
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new CCPPWMDesiredDutyCSM(*this); }
  AnsiString Describe() const override { return "CCPPWMDesiredDutyCSM"; }
};

// The CCP PWM duty as one calculation used it.
struct CcpPwmDuty {
  std::uint32_t value = 1;
  double duty = 0.0;  // a fraction (0.5 for 50 %)
  double tcy = 0.0;   // seconds
  double prescale = 1.0;
  std::uint32_t periodCount = 1;
};
CcpPwmDuty CcpPwmDutyCount(UserControl* dutySetting);

// The time-base bits: bit A from bitNameA, bit B from bitNameB, updated for
// this module's choice over their present values; returns bit A.
class CCPRegisterCSM : public RegisterConfigSourceMethod {
 public:
  CCPRegisterCSM(const AnsiString& bitNameA, const AnsiString& bitNameB, bool useTimer3)
      : bitNameA_(bitNameA), bitNameB_(bitNameB), useTimer3_(useTimer3 ? 1 : 0) {}
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new CCPRegisterCSM(*this); }
  AnsiString Describe() const override { return "CCPRegisterCSM"; }

  bool UsesTimer3() const { return useTimer3_ != 0; }
  std::uint8_t GetBitA() const { return bitA_; }
  std::uint8_t GetBitB() const { return bitB_; }

 protected:
  void Calculate(UserControl* setting);

 private:
  AnsiString bitNameA_;
  AnsiString bitNameB_;
  int useTimer3_;
  std::uint8_t bitA_ = 0;
  std::uint8_t bitB_ = 0;
};

// The same calculation; returns bit B.
class CCPRegisterCSM_field2 : public CCPRegisterCSM {
 public:
  using CCPRegisterCSM::CCPRegisterCSM;
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new CCPRegisterCSM_field2(*this); }
  AnsiString Describe() const override { return "CCPRegisterCSM_field2"; }
};
