#pragma once
// The SPI dialog. Apply is the plain one; on the 8-bit family the primary
// prescaler "1:1" takes the SPI clock from Timer 2: the calculated baud
// rate is blanked, a note says so and the timer is checked.
#include "dialogs/ConfigDialog.h"

class TSPICfgForm : public TConfigDialog {
 public:
  TSPICfgForm(TComponent* owner, PlacedPeripheral* node);

  TEdit* baudRate;
  TLabel* defineByTimer2;

  void ApplyBtnClick(TObject* sender) override;
};
