#pragma once
// The DCI bit-clock generator and the dependencies that recompute display
// settings when their value is applied: the CAN bit rate, the SPI clock and
// the 12-bit A/D conversion and sample timing (which also claims the
// sample-time bits "i1_SAMC").
#include <cstdint>
#include <map>
#include <optional>

#include "builtins/SimpleCalculators.h"
#include "model/Constraints.h"
#include "platform/core/Text.h"

// The bit-clock generator's divider for a rate in kHz at the instruction
// clock in effect, before it is truncated: 1 / x - 1 with x = 0.002 x Tcy x
// rate (Tcy in usec), snapped to a whole count it lies next to; none for a
// rate of 0. A rate above the fastest the generator gives is below 0.
std::optional<double> ClockGeneratorQuotient(double rateKHz);

// The value of "i1_BCG" for the bit clock typed into "clockRate" (kHz).
class CalcClockGeneratorCSM : public RegisterConfigSourceMethod {
 public:
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new CalcClockGeneratorCSM(*this); }
  AnsiString Describe() const override { return "CalcClockGeneratorCSM"; }
};

// Shows the CAN bit rate in kbps in the applied "baud" setting.
class CalcCANDependancy : public FeatureDependancy {
 public:
  bool Apply(UserControl* setting) override;
  AnsiString Describe() const override { return "CalcCANDependancy"; }
};

// Shows the SPI clock in kHz in the applied "baudRate" setting.
class CalcSPIDependancy : public FeatureDependancy {
 public:
  bool Apply(UserControl* setting) override;
  AnsiString Describe() const override { return "CalcSPIDependancy"; }
};

// Shows the conversion period and the sample-time error of the A/D
// converter and claims "i1_SAMC" with the sample count.
class CalcA2D12BitDependancy : public FeatureDependancy {
 public:
  CalcA2D12BitDependancy();

  bool Apply(UserControl* setting) override;
  // Takes back the sample-time claim made through the setting as well.
  void Release(UserControl* setting) override;
  AnsiString Describe() const override { return "CalculateA2D12BitDependancy"; }

  // The divider index and sample count of the last calculation.
  std::uint32_t GetAdcs() const { return adcs_.Value(); }
  std::uint32_t GetSamc() const { return samc_->Value(); }

 private:
  CalcA2D12BitRegConfigSource adcs_;
  CalcA2D12BitRegConfigSource* samc_;  // owned by samcClaim_
  ClaimRegister samcClaim_;
  // The divider index each instance used last, for an application whose
  // clock source gives none.
  std::map<AnsiString, std::uint32_t> lastAdcs_;
  // The sample period text each instance's count was computed from last:
  // the one a sample period too long for the count's field falls back to.
  std::map<AnsiString, AnsiString> lastSample_;
};
