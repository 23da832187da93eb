#pragma once
// The one place where configuration dialogs are created, by the dialog
// class that the placing table names.
#include "platform/core/Text.h"
#include "platform/forms/Forms.h"

struct PlacedPeripheral;

// Creates the dialog of that class with the owner given, for the node,
// handing it the instance name when one is given (the dialog's constructor
// stores the node's instance). Null when no dialog of that class exists.
TForm* CreateConfigDialog(const AnsiString& dialogClass, TComponent* owner, PlacedPeripheral* node,
                          const AnsiString& instanceName);
