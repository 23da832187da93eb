#pragma once
// The system parameters dialog: the device's identity and memory sizes, the
// operating temperature, voltage and frequency ranges, the package, and the
// in-circuit debugger (the built-in system instance's settings). It is made
// by the chip menu each time it opens and frees itself when it closes.
#include "dialogs/ConfigDialog.h"
#include "model/DeviceInfo.h"

class TSysParamForm : public TConfigDialog {
 public:
  explicit TSysParamForm(TComponent* owner);

  TComboBox* TempRangeCombo;
  TComboBox* VoltRangeCombo;
  TComboBox* FreqRangeCombo;
  TComboBox* PackageTypeCombo;

  void FormShow(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void TempRangeComboChange(TObject* sender);
  void VoltRangeComboChange(TObject* sender);
  void FreqRangeComboChange(TObject* sender);
  void TempRangeComboKeyPress(TObject* sender, char& key);
  void PackageTypeComboChange(TObject* sender);
  void ApplyBtnClick(TObject* sender) override;

  // The dialog's working choices.
  DeviceInfo::TempRange* TempRange() const { return tempRange_; }
  DeviceInfo::VoltRange* VoltRange() const { return voltRange_; }
  DeviceInfo::FreqRange* FreqRange() const { return freqRange_; }
  const AnsiString& Package() const { return package_; }

 private:
  void FillVoltageRanges();
  void FillFrequencyRanges();

  DeviceInfo::TempRange* tempRange_ = nullptr;
  DeviceInfo::VoltRange* voltRange_ = nullptr;
  DeviceInfo::FreqRange* freqRange_ = nullptr;
  AnsiString package_;
  // Stands for the debugger pins when their markers are redrawn.
  PlacedPeripheral ownNode_;
};
