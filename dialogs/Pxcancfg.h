#pragma once
// The CAN dialog: bit timing, transmit buffers, receive buffer, acceptance
// filters and masks, and the interrupt sources, which are rows of one check
// list instead of eight check boxes. The bit rate in `baud` is computed by
// the CAN dependency when the instance is applied.
#include "dialogs/ConfigDialog.h"

class TCANCfgForm : public TConfigDialog {
 public:
  TCANCfgForm(TComponent* owner, PlacedPeripheral* node);

  TCheckListBox* interruptFlags;

  // Writes the controls back, the interrupt sources through their rows,
  // and applies.
  void ApplyBtnClick(TObject* sender) override;
};
