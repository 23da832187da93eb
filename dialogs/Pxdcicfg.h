#pragma once
// The DCI dialog: word and frame format, sample clock, frame sync, and the
// time slots in which the interface transmits and receives, rows of two
// check lists ("slotTX" + n and "slotRX" + n). The bit-clock register value
// is computed by the DCI clock calculator when the instance is applied.
#include "dialogs/ConfigDialog.h"

class TDCICfgForm : public TConfigDialog {
 public:
  TDCICfgForm(TComponent* owner, PlacedPeripheral* node);

  TCheckListBox* slotTX;
  TCheckListBox* slotRX;

  // Writes the controls back, the slots through their rows, and applies.
  void ApplyBtnClick(TObject* sender) override;
};
