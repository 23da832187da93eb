#include "dialogs/DialogFactory.h"

#include <utility>

#include "dialogs/Pxclockcfg.h"
#include "dialogs/Pxinttrapcfg.h"
#include "dialogs/Pxsysparamcfg.h"
#include "dialogs/SimpleDialogs.h"

namespace {

using Maker = TForm* (*)(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName);

// The dialogs with handlers of their own; the others are tables
// (SimpleDialogs.h).
const std::pair<const char*, Maker> kDialogs[] = {
    {"TClockCfgForm", [](TComponent* o, PlacedPeripheral* n, const AnsiString&) -> TForm* { return new TClockCfgForm(o, n); }},
    {"TIntTrapCfgForm",
     [](TComponent* o, PlacedPeripheral* n, const AnsiString&) -> TForm* { return new TIntTrapCfgForm(o, n); }},
    {"TSysParamForm", [](TComponent* o, PlacedPeripheral*, const AnsiString&) -> TForm* { return new TSysParamForm(o); }},
};

}  // namespace

TForm* CreateConfigDialog(const AnsiString& dialogClass, TComponent* owner, PlacedPeripheral* node,
                          const AnsiString& instanceName) {
  for (const auto& [name, make] : kDialogs)
    if (dialogClass == name) return make(owner, node, instanceName);
  if (const DialogSpec* spec = FindSimpleDialogSpec(dialogClass)) return new TSimpleCfgForm(owner, node, *spec, instanceName);
  return nullptr;
}
