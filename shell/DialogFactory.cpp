#include "shell/DialogFactory.h"

// Each configuration dialog is added here as it is written, for example:
//   if (dialogClass == "TUARTCfgForm") return new TUARTCfgForm(owner, node);
//   if (dialogClass == "TTimerCfgForm") return new TTimerCfgForm(owner, node, instanceName);
TForm* CreateConfigDialog(const AnsiString&, TComponent*, PlacedPeripheral*, const AnsiString&) { return nullptr; }
