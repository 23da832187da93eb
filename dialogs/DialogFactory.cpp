#include "dialogs/DialogFactory.h"

#include <utility>

#include "dialogs/Pxatodcfg.h"
#include "dialogs/Pxcancfg.h"
#include "dialogs/Pxccpcfg.h"
#include "dialogs/Pxclockcfg.h"
#include "dialogs/Pxcn.h"
#include "dialogs/Pxcomparatorcfg.h"
#include "dialogs/Pxdcicfg.h"
#include "dialogs/Pxi2ccfg.h"
#include "dialogs/Pxiccfg.h"
#include "dialogs/Pxinttrapcfg.h"
#include "dialogs/Pxport.h"
#include "dialogs/Pxpwmcfg.h"
#include "dialogs/Pxspicfg.h"
#include "dialogs/Pxsysparamcfg.h"
#include "dialogs/SimpleDialogs.h"
#include "dialogs/SupervisoryDialogs.h"

namespace {

using Maker = TForm* (*)(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName);

// The dialogs' constructors take the node, the node and the instance name,
// or the instance name before the node.
template <typename T>
TForm* OfNode(TComponent* owner, PlacedPeripheral* node, const AnsiString&) {
  return new T(owner, node);
}
template <typename T>
TForm* OfNodeAndName(TComponent* owner, PlacedPeripheral* node, const AnsiString& name) {
  return new T(owner, node, name);
}
template <typename T>
TForm* OfNameAndNode(TComponent* owner, PlacedPeripheral* node, const AnsiString& name) {
  return new T(owner, name, node);
}

// The dialogs with handlers of their own; the others are tables
// (SimpleDialogs.h).
const std::pair<const char*, Maker> kDialogs[] = {
    {"TClockCfgForm", OfNode<TClockCfgForm>},
    {"TIntTrapCfgForm", OfNode<TIntTrapCfgForm>},
    {"TSysParamForm", [](TComponent* o, PlacedPeripheral*, const AnsiString&) -> TForm* { return new TSysParamForm(o); }},
    {"TPXCNForm", OfNodeAndName<TPXCNForm>},
    {"TPXPortForm", OfNodeAndName<TPXPortForm>},
    {"TPWMCfgForm", OfNode<TPWMCfgForm>},
    {"TCCPPWMCfgForm", OfNodeAndName<TCCPPWMCfgForm>},
    {"TCCPICCfgForm", OfNodeAndName<TCCPICCfgForm>},
    {"TCCPOCCfgForm", OfNodeAndName<TCCPOCCfgForm>},
    {"TInputCaptureCfgForm", OfNameAndNode<TInputCaptureCfgForm>},
    {"TOutputCompareCfgForm", OfNameAndNode<TOutputCompareCfgForm>},
    {"TComparatorCfgForm", OfNameAndNode<TComparatorCfgForm>},
    {"TVoltageRefCfgForm", OfNameAndNode<TVoltageRefCfgForm>},
    {"TSPICfgForm", OfNode<TSPICfgForm>},
    {"TI2CCfgForm", OfNode<TI2CCfgForm>},
    {"TCANCfgForm", OfNode<TCANCfgForm>},
    {"TDCICfgForm", OfNode<TDCICfgForm>},
    {"TAToD10BitForm", OfNode<TAToD10BitForm>},
    {"TAToD12BitForm", OfNode<TAToD12BitForm>},
    {"TAToD10BitTEQ27Form", OfNode<TAToD10BitTEQ27Form>},
    {"TBrownoutCfgForm", OfNode<TBrownoutCfgForm>},
    {"TLVDCfgForm", OfNode<TLVDCfgForm>},
    {"TWatchdogCfgForm", OfNode<TWatchdogCfgForm>},
};

}  // namespace

TForm* CreateConfigDialog(const AnsiString& dialogClass, TComponent* owner, PlacedPeripheral* node,
                          const AnsiString& instanceName) {
  for (const auto& [name, make] : kDialogs)
    if (dialogClass == name) return make(owner, node, instanceName);
  if (const DialogSpec* spec = FindSimpleDialogSpec(dialogClass)) return new TSimpleCfgForm(owner, node, *spec, instanceName);
  return nullptr;
}
