#pragma once
// The I2C dialog: common settings, and master settings and slave settings
// on a page each. The mode chosen decides which page and which group of
// settings is active; Apply applies only the active group's settings and
// releases the claims of the other group.
#include "dialogs/ConfigDialog.h"

class TI2CCfgForm : public TConfigDialog {
 public:
  TI2CCfgForm(TComponent* owner, PlacedPeripheral* node);

  TComboBox* mode;
  TPageControl* PageControl1;

  void FormShow(TObject* sender);
  void modeChange(TObject* sender);
  void ApplyBtnClick(TObject* sender) override;

  // Whether the mode combo box shows a master mode.
  bool MasterMode() const;
};
