#include "dialogs/Pxport.h"

#include "model/FeatureInstance.h"
#include "model/Repository.h"

namespace {

using enum LayoutKind;

const TabSheetEntry kPortPage[] = {
    {Label, "", "Data Direction", 8, 16, 96, 13},
    {Label, "", "Initial Value", 8, 40, 96, 13},
    {Combo, "dataDirection{n}", "", 112, 12, 81, 21},
    {Combo, "initialValue{n}", "", 112, 36, 81, 21},
};

const LayoutEntry kPortLayout[] = {
    Group("PortSettingsGrp", " Port Pin Settings ", 0),
    Pages("PortPageControl", "PortSettingsGrp", 0).Span(3),
};

const DialogSpec kPortSpec{"PXPortForm", "PXPort", InstanceRule::Passed, "", nullptr, kInvalidFeatureMessage, 4,
                           kPortLayout, {}};

constexpr int kPortBits = 16;

}  // namespace

PXPortTabSheet::PXPortTabSheet(TPageControl* pages, const AnsiString& bit, const AnsiString& pinName)
    : PXRunTimeTabSheet(pages, bit, pinName, kPortPage) {}

TPXPortForm::TPXPortForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName)
    : TRunTimePagesForm(owner, node, kPortSpec, instanceName) {
  if (node) Caption = node->name;
  PortPageControl = Find<TPageControl>("PortPageControl");
  Repository* repository = GetRepository();
  if (!Instance() || !repository) return;
  for (int bit = 0; bit < kPortBits; ++bit) {
    const AnsiString text = IntToAnsiString(bit);
    const AnsiString pin = "R" + Instance()->GetInstanceText() + text;
    if (repository->FindPin(pin)) new PXPortTabSheet(PortPageControl, text, pin);
  }
  BindPages(PortPageControl);
}
