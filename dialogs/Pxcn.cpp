#include "dialogs/Pxcn.h"

namespace {

using enum LayoutKind;

const LayoutEntry kCNPage[] = {
    Placed(Label, "", "Change Notification", 8, 16, 96, 13),
    Placed(Label, "", "CN Pullup", 8, 40, 96, 13),
    Placed(Combo, "changeNotificationCN{n}", "", 112, 12, 81, 21),
    Placed(Combo, "CNPullupCN{n}", "", 112, 36, 81, 21),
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

TPXCNForm::TPXCNForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName)
    : TRunTimePagesForm(owner, node, kCNSpec, instanceName) {
  if (node) Caption = node->name;
  PortPageControl = Find<TPageControl>("PortPageControl");
  MakePinPages(PortPageControl, "CN", kCNInputs, kCNPage);
  if (!Instance()) return;
  BindPages(PortPageControl);
  BindTable();
}
