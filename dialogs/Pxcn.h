#pragma once
// The change-notification dialog: a page per change-notification input
// CN0 to CN21 that a pin of the device carries, each with the input's
// notification and pull-up choices, and the interrupt settings.
#include "dialogs/RunTimePages.h"

class TPXCNForm : public TRunTimePagesForm {
 public:
  TPXCNForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName);

  TPageControl* PortPageControl;
};
