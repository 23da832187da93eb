#include "dialogs/Pxcn.h"

#include "model/Repository.h"

namespace {

using enum LayoutKind;

const TabSheetEntry kCNPage[] = {
    {Label, "", "Change Notification", 8, 16, 96, 13},
    {Label, "", "CN Pullup", 8, 40, 96, 13},
    {Combo, "changeNotification{n}", "", 112, 12, 81, 21},
    {Combo, "CNPullup{n}", "", 112, 36, 81, 21},
};

const LayoutEntry kCNLayout[] = {
    Group("CNSettingsGrp", "CN Settings ", 0),
    Pages("PortPageControl", "CNSettingsGrp", 0).Span(3),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", "CNSettingsGrp", 1),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", "CNSettingsGrp", 2),
};

const DialogSpec kCNSpec{"PXCNForm", "CN Settings", InstanceRule::Passed, "", "CN", kInvalidFeatureMessage, 0,
                         kCNLayout, {}};

constexpr int kCNInputs = 22;

}  // namespace

PXCNTabSheet::PXCNTabSheet(TPageControl* pages, const AnsiString& pin) : PXRunTimeTabSheet(pages, pin, pin, kCNPage) {}

TPXCNForm::TPXCNForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName)
    : TRunTimePagesForm(owner, node, kCNSpec, instanceName) {
  if (node) Caption = node->name;
  PortPageControl = Find<TPageControl>("PortPageControl");
  Repository* repository = GetRepository();
  for (int n = 0; n < kCNInputs; ++n) {
    const AnsiString pin = "CN" + IntToAnsiString(n);
    if (repository && repository->FindPin(pin)) new PXCNTabSheet(PortPageControl, pin);
  }
  if (!Instance()) return;
  BindPages(PortPageControl);
  BindTable();
}
