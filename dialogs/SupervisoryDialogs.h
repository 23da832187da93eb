#pragma once
// The dialogs of the supervisory peripherals: brown-out and power-on reset,
// low-voltage detect, and the watchdog timer, whose dialog computes the
// watchdog period from its prescalers, postscaler and base period.
#include "dialogs/ConfigDialog.h"

// The brown-out and power-on reset dialog. Its reset group shows the POR
// timer delay, bound and applied like the other settings; the list of
// branches to an error handler, which nothing uses, is emptied and lies
// out of view.
class TBrownoutCfgForm : public TConfigDialog {
 public:
  TBrownoutCfgForm(TComponent* owner, PlacedPeripheral* node);
};

class TLVDCfgForm : public TSimpleCfgForm {
 public:
  TLVDCfgForm(TComponent* owner, PlacedPeripheral* node);
};

// The watchdog period in milliseconds: prescaler A x prescaler B x
// postscaler x base period. A scaler is the number after "1:" in its text;
// one that is not such a number, or is 0, counts as 1. A base period that
// is no number, or is 0, counts as 2.
double WatchdogPeriod(const AnsiString& prescaleA, const AnsiString& prescaleB, const AnsiString& postscale,
                      const AnsiString& basePeriod);
// The period as shown: whole milliseconds in fixed notation, every digit.
AnsiString FormatWatchdogPeriod(double period);

class TWatchdogCfgForm : public TConfigDialog {
 public:
  TWatchdogCfgForm(TComponent* owner, PlacedPeripheral* node);

  TEdit* period;
  TComboBox* prescaleA;
  TComboBox* prescaleB;
  TComboBox* postscale;
  TComboBox* wdtPeriod;  // the base period: out of view, carries its setting

  // Writes the controls back and applies; shows the period computed from
  // them, which the period setting takes at the same Apply.
  void ApplyBtnClick(TObject* sender) override;

 private:
  void ShowPeriod();
};
