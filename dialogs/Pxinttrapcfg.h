#pragma once
// The interrupts and traps dialog: the built-in interrupt instance's
// settings (vector table, initial CPU priority, nesting, master clear, the
// accumulator traps), and one view over the interrupts of every configured
// peripheral, read from the register-bit claims their settings made. Enabling,
// disabling and changing an interrupt's priority or polarity changes the
// peripheral's own setting at once.
#include "dialogs/ConfigDialog.h"

class InterruptResource;
class RegisterClaimant;

class TIntTrapCfgForm : public TConfigDialog {
 public:
  TIntTrapCfgForm(TComponent* owner, PlacedPeripheral* node);

  TListBox* availableInterruptsLB;
  TListBox* enabledInterruptsLB;
  TComboBox* priorityCB;
  TComboBox* polarityCB;
  TLabel* isrNameL;
  TLabel* isrAddrL;

  void FormShow(TObject* sender);
  void enabledInterruptsLBClick(TObject* sender);
  void enableInterruptBtnClick(TObject* sender);
  void disableInterruptBtnClick(TObject* sender);
  void priorityCBChange(TObject* sender);
  void polarityCBChange(TObject* sender);

  // The first claimant of the bit field's register whose mask is the bit
  // field's; null when the bit field, its register or such a claim is missing.
  static RegisterClaimant* FindBitFieldClaim(const AnsiString& bitFieldName);
  void FillInterruptLists();
  InterruptResource* SelectedInterrupt() const { return selected_; }

 private:
  // The combo box's choice made the value of the setting behind the claim on
  // the bit field, applied at once; nothing when either is missing.
  void ChooseClaimedValue(const AnsiString& bitFieldName, TComboBox* combo);

  InterruptResource* selected_ = nullptr;
};
