#include "dialogs/Pxspicfg.h"

#include "dialogs/DialogHost.h"
#include "dialogs/ValueText.h"
#include "model/DeviceFamily.h"
#include "model/FeatureInstance.h"
#include "model/Repository.h"
#include "model/UserControl.h"

namespace {

using enum LayoutKind;

constexpr const char* kComm = "CommunicationGrp";
constexpr const char* kMode = "OperatingModeGrp";
constexpr const char* kMaster = "TabSheet2";

const LayoutEntry kSpiLayout[] = {
    Group(kComm, " Communication Settings  ", 0),
    Group(kMode, " SPI Operating Mode  ", 1),
    Pages("PageControl1", kMode, 0),
    Page(kMaster, "Master", "PageControl1"),
    Bound(Check, "enable", "Enable on Startup", kComm, 0),
    Bound(Check, "enableSDOx", "Enable data output on SDOx pin", kComm, 1),
    Bound(Combo, "operateDuringIdle", "CPU Idle Operation", kComm, 2),
    Bound(Combo, "dataFormat", "Data Format:", kComm, 3),
    Bound(Combo, "idleClockState", "Idle Clock Parity:", kComm, 4),
    Bound(Combo, "transmitClockEdge", "Transmission Clock Edge:", kComm, 5),
    Bound(Combo, "SPIMode", "SPI Mode (Clock/Framing/Slave Select):", kComm, 6),
    Bound(Combo, "dataInputPhase", "Data Input Sample Instant:", kMaster, 0),
    Bound(ReadOnlyEdit, "baudRate", "SPI Baud Rate:", kMaster, 1).Units("(kbps)|(Calc.)"),
    Unbound(Label, "defineByTimer2", "(defined by Timer 2)", kMaster, 2),
    Bound(Combo, "prescaleA", "Primary Prescaler:", kMaster, 3),
    Bound(Combo, "prescaleB", "Secondary Prescaler:", kMaster, 4),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kComm, 7),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kComm, 8),
};

const DialogSpec kSpiSpec{"SPICfgForm", "SPI Configuration", InstanceRule::NodeName, "", "SPI",
                          kInvalidFeatureMessage, 4, kSpiLayout, LayoutMetrics{550, 240, 190}};

bool EightBitDevice() {
  Repository* repository = GetRepository();
  return repository &&
         GetDeviceFamily(repository->GetDeviceInfo().GetPackageInfo().deviceName) == DeviceFamily::EightBit;
}

}  // namespace

TSPICfgForm::TSPICfgForm(TComponent* owner, PlacedPeripheral* node) : TConfigDialog(owner, node, kSpiSpec) {
  baudRate = Find<TEdit>("baudRate");
  defineByTimer2 = Find<TLabel>("defineByTimer2");
  BindTable();
  defineByTimer2->Visible = false;
}

void TSPICfgForm::ApplyBtnClick(TObject*) {
  PlainApply();
  if (!Instance() || !EightBitDevice()) return;
  AnsiString prescale;
  if (CurrentValueText(Instance(), "prescaleA", prescale) && Trim(prescale) == "1:1") {
    SetEditText(baudRate, "");
    baudRate->Enabled = false;
    defineByTimer2->Visible = true;
    RequiredInstanceCheck("8bitTimer2", "8 bit Timer 2");
    if (DialogHost* host = GetDialogHost()) host->UpdateErrorState(Node());
    return;
  }
  // The SPI's own clock (a missing prescaler counts as one): the field shows
  // the rate the Apply calculated, enabled again as its setting is.
  defineByTimer2->Visible = false;
  UserControl* rate = Instance()->FindUserControl("baudRate");
  if (rate && rate->GetControl() == baudRate) baudRate->Enabled = rate->IsEnabled();
}
