#include "shell/DialogFactory.h"

// Each configuration dialog is added here as it is written, for example:
//   if (dialogClass == "TUARTCfgForm") return new TUARTCfgForm(nullptr, node);
TForm* CreateConfigDialog(const AnsiString& dialogClass, PlacedPeripheral* node, const AnsiString& instanceName) {
  (void)dialogClass;
  (void)node;
  (void)instanceName;
  return nullptr;
}
