#pragma once
// The oscillator dialog: the hardware clock, the clock source at start-up,
// the primary mode with its PLL multiplier, the clock divider and the clock
// switches. On Apply it derives the instruction clock Fcy from them by the
// computation the first load and a restored configuration use.
#include "builtins/OscillatorClock.h"
#include "dialogs/ConfigDialog.h"
#include "platform/core/Text.h"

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
  void clockFreqChange(TObject* sender);
  void showAdvancedClick(TObject* sender);
  void ApplyBtnClick(TObject* sender) override;

  double PllMultiplier() const { return pllMultiplier_; }
  double UnitFactor() const { return unitFactor_; }
  bool PrimarySource() const { return primary_ != 0; }

 private:
  // The clock the controls give.
  FcyResult ControlsClock() const;
  // Shows the clock in the fcy field and its setting, and stores it.
  void UpdateFcy(const FcyResult& clock);

  double pllMultiplier_ = 1.0;
  double unitFactor_ = kMHzFactor;
  std::uint8_t primary_ = 0;
};
