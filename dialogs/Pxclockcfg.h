#pragma once
// The oscillator dialog: the hardware clock, the clock source at start-up,
// the primary mode with its PLL multiplier, the clock divider and the clock
// switches. On Apply it derives the instruction clock Fcy from them; the
// same computation sets the clock when a configuration is restored.
#include "dialogs/ConfigDialog.h"
#include "platform/core/Text.h"

class FeatureInstance;
class Repository;

constexpr double kHzFactor = 1.0;
constexpr double kKHzFactor = 1.0e3;
constexpr double kMHzFactor = 1.0e6;

// "khz", "mhz", "hz" in any case; any other word gives 1.0.
double FrequencyUnitFactor(const AnsiString& word);
// The number and unit of a parenthesised frequency such as "(7.37 MHz)";
// without one the number is "0.0" and the unit the MHz factor.
void ParseFrequencyText(const AnsiString& text, AnsiString& number, double& unitFactor);
// The digits after " x", or 1.0.
double ParsePllMultiplier(const AnsiString& text);
// The digits at the end of the text, or 1.0.
double ParseTrailingNumber(const AnsiString& text);

// The texts the clock is computed from: the typed frequency and the chosen
// source, primary mode and divide texts.
struct ClockTexts {
  AnsiString clockFreq;
  AnsiString clockSource;
  AnsiString primaryMode;
  AnsiString clockDivide;
};

// Fcy = f x PLL multiplier x (unit / 10^6) / (divider x 4) MHz, where a
// source that is not primary fixes f and the multiplier is 1. ok is false,
// with the reason in why, when the texts give no usable clock: a divider of
// 0, a clock of 0 or below, or one that is not finite.
struct FcyResult {
  bool ok = false;
  double fcy = 0.0;
  double unitFactor = kMHzFactor;
  AnsiString why;
};
FcyResult ComputeFcy(const ClockTexts& texts);
// The texts of the oscillator instance's settings; false when it lacks the
// clock source or the clock frequency.
bool OscillatorClockTexts(const FeatureInstance& oscillator, ClockTexts& texts);
// Sets Fcy from the Repository's oscillator instance when it is in use and
// its settings give a usable clock; quietly keeps the clock otherwise.
bool EstablishClockFromOscillator(Repository* repository);

// The module-wide clock divider, taken from the divide setting.
int GetClockDivider();

class TClockCfgForm : public TConfigDialog {
 public:
  TClockCfgForm(TComponent* owner, PlacedPeripheral* node);

  TGroupBox* GenGrp;
  TGroupBox* AdvOscGrp;
  TEdit* clockFreq;
  TEdit* fcy;
  TCheckBox* showAdvanced;
  TComboBox* clockSource;
  TComboBox* primaryMode;
  TComboBox* useClockDivider;

  void FormShow(TObject* sender);
  void clockSourceChange(TObject* sender);
  void primaryModeChange(TObject* sender);
  void useClockDividerChange(TObject* sender);
  void clockFreqChange(TObject* sender);
  void showAdvancedClick(TObject* sender);
  void ApplyBtnClick(TObject* sender) override;

  double PllMultiplier() const { return pllMultiplier_; }
  double UnitFactor() const { return unitFactor_; }
  bool PrimarySource() const { return primary_ != 0; }

 private:
  // Computes Fcy from the controls, shows it and stores it; a clock that
  // cannot be used is refused with its reason and the old one stays.
  void UpdateFcy();

  double pllMultiplier_ = 1.0;
  double unitFactor_ = kMHzFactor;
  std::uint8_t primary_ = 0;
};
