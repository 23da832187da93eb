#pragma once
// The baud-rate calculator of the UART, USART and I2C generators: the
// register value whose actual rate is closest to the rate typed into
// "baudRate", within what the register can reach, with the error shown in
// "baudRateError".
#include <cstdint>

#include "model/Constraints.h"
#include "platform/core/Text.h"

// "kbps" gives 1000, "bps" 1 (either case); any other text warns and gives 1.
double UnitsMultiplier(const AnsiString& text);

// One rate calculation: F the instruction clock in Hz, desired the request,
// k the divisor multiplier (the register counts below 2^k), s the rate scale.
struct BaudRateResult {
  std::uint32_t registerValue = 0;
  double actual = 0.0;       // the rate of the chosen value
  double errorPercent = 0.0;  // never negative
  bool outOfBounds = false;   // the request lies beyond what the register reaches
  std::int64_t bound = 0;     // then the reachable rate shown to the user
};
BaudRateResult CalculateBaudRate(double clockHz, std::uint32_t desired, std::uint32_t k, double scale);

class BaudRateCSM : public RegisterConfigSourceMethod {
 public:
  // k: 16 on the DSP family, 8 otherwise, until the installer sets it.
  BaudRateCSM();
  explicit BaudRateCSM(std::uint32_t k) : k_(k) {}

  void SetMultiplier(std::uint32_t k) { k_ = k; }
  std::uint32_t GetMultiplier() const { return k_; }

  // The setting is the instance's "baudRate". A text that is no positive
  // rate leaves this instance's register value (and its error text) as it
  // was: the calculator keeps no result between calls, so one instance
  // never receives another's.
  std::uint32_t GetValue(UserControl* setting) override;
  RegisterConfigSource* Clone() const override { return new BaudRateCSM(*this); }
  AnsiString Describe() const override { return "BaudRateCSM"; }

 private:
  std::uint32_t k_;
};
