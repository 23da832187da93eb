#pragma once
// The I/O port dialog: a page per bit 0 to 15 of the port whose pin the
// device has (RB0, RB1, ...), each with the bit's direction and initial
// value.
#include "dialogs/RunTimePages.h"

class TPXPortForm : public TRunTimePagesForm {
 public:
  TPXPortForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName);

  TPageControl* PortPageControl;
};
