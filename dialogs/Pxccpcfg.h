#pragma once
// The three dialogs of the 8-bit family's capture/compare/PWM modules, one
// per mode of use. A module runs on the timer its "timeBase" setting names,
// a peripheral of its own: their shared Apply writes the settings back,
// applies the module and warns when that timer is missing, not placed, not
// configured or in conflict.
#include "dialogs/ConfigDialog.h"

// What the three dialogs differ in: the table and the timers they check.
struct CcpDialogSpec {
  DialogSpec dialog;
  const char* digit;  // a time-base text holding it names the first timer
  const char* firstTimer;
  const char* firstNumber;
  const char* secondTimer;
  const char* secondNumber;
  const char* words;  // the timer in the warning, before its number
  bool sizeable;      // a sizeable border instead of the dialog border
};

class TCCPCfgForm : public TConfigDialog {
 public:
  TCCPCfgForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName, const CcpDialogSpec& spec);

  void ApplyBtnClick(TObject* sender) override;

 private:
  // The timer check; none without a time base to read.
  void CheckTimeBase() const;

  const CcpDialogSpec& ccpSpec_;
};

class TCCPPWMCfgForm : public TCCPCfgForm {
 public:
  TCCPPWMCfgForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName);
};

class TCCPICCfgForm : public TCCPCfgForm {
 public:
  TCCPICCfgForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName);
};

class TCCPOCCfgForm : public TCCPCfgForm {
 public:
  TCCPOCCfgForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName);
};
