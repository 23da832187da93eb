#pragma once
// The motor control PWM dialog: four output pairs, the time base, the dead
// times, the special event trigger, the pin states and the fault modes on
// nine pages. It binds page by page, recognising each page by its Name; the
// error fields are filled by the motor PWM calculators on Apply.
#include "dialogs/ConfigDialog.h"

class TPWMCfgForm : public TConfigDialog {
 public:
  TPWMCfgForm(TComponent* owner, PlacedPeripheral* node);

  TPageControl* PageControl1;
};
