#include "dialogs/Pxport.h"

#include "model/FeatureInstance.h"

namespace {

using enum LayoutKind;

const LayoutEntry kPortPage[] = {
    Placed(Label, "", "Data Direction", 8, 16, 96, 13),
    Placed(Label, "", "Initial Value", 8, 40, 96, 13),
    Placed(Combo, "dataDirection{n}", "", 112, 12, 81, 21),
    Placed(Combo, "initialValue{n}", "", 112, 36, 81, 21),
};

const LayoutEntry kPortLayout[] = {
    Group("PortSettingsGrp", " Port Pin Settings ", 0),
    Pages("PortPageControl", "PortSettingsGrp", 0).Span(3),
};

const DialogSpec kPortSpec{"PXPortForm", "PXPort", InstanceRule::Passed, "", nullptr, kInvalidFeatureMessage, 4,
                           kPortLayout, {}};

constexpr int kPortBits = 16;

}  // namespace

TPXPortForm::TPXPortForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName)
    : TRunTimePagesForm(owner, node, kPortSpec, instanceName) {
  if (node) Caption = node->name;
  PortPageControl = Find<TPageControl>("PortPageControl");
  // A page per bit whose pin (R, the port's letter, the bit) the device has.
  if (Instance()) MakePinPages(PortPageControl, "R" + Instance()->GetInstanceText(), kPortBits, kPortPage);
  BindPages(PortPageControl);
}
