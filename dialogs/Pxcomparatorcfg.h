#pragma once
// The analog comparator dialog and its voltage reference's dialog. Both
// write their controls back themselves. The comparator warns when its mode
// needs the voltage reference and that is missing or not ready; the voltage
// reference shows the formula of its voltage for the range chosen.
#include "dialogs/ConfigDialog.h"

class TComparatorCfgForm : public TConfigDialog {
 public:
  TComparatorCfgForm(TComponent* owner, const AnsiString& instanceName, PlacedPeripheral* node);

  void ApplyBtnClick(TObject* sender) override;
};

class TVoltageRefCfgForm : public TConfigDialog {
 public:
  TVoltageRefCfgForm(TComponent* owner, const AnsiString& instanceName, PlacedPeripheral* node);

  // Writes the settings back, stores the formula in the equation setting and
  // its field, then applies the instance once.
  void ApplyBtnClick(TObject* sender) override;
};

// The formula for the reference's range settings: the last setting whose
// name holds "range" decides; empty without one.
AnsiString VoltageRefEquation(const FeatureInstance& instance);
