#include "dialogs/Pxdcicfg.h"

namespace {

using enum LayoutKind;
using enum LayoutColumn;

constexpr const char* kOp = "OperationalGrp";
constexpr const char* kPages = "PageControl1";
constexpr const char* kClock = "SampleClockPage";
constexpr const char* kSync = "FrameSyncPage";
constexpr const char* kSlots = "TimeSlotsPage";
constexpr int kSlotCount = 16;

// Row n of a slot list stands for the setting "slotTX" + n or "slotRX" + n;
// the layout's items are the same rows' texts.
const std::vector<CheckListRow> kTxSlots = NumberedRows(kSlotCount, "slotTX{n}", "Slot {n}");
const std::vector<CheckListRow> kRxSlots = NumberedRows(kSlotCount, "slotRX{n}", "Slot {n}");
const std::string kSlotItems = RowItems(kTxSlots);

// The table lists the controls in binding order; rows and columns place them.
const LayoutEntry kDciLayout[] = {
    Group(kOp, " Operational Settings ", 0),
    Group("AdvancedGrp", " Advanced ", 1),
    Pages(kPages, "AdvancedGrp", 0),
    Page(kClock, "Sample Clock", kPages),
    Page(kSync, "Frame Sync", kPages),
    Page(kSlots, "Time Slots", kPages),
    Bound(Check, "enable", "Enable on Startup", kOp, 0),
    Bound(Combo, "wordSize", "Word Size (bits):", kOp, 1),
    Bound(Combo, "frameLength", "Number of Time Slots (data words) in a Frame:", kSlots, 0),
    Bound(Combo, "cSDOControl", "Serial data transmitted during disabled time slots:", kOp, 2),
    Bound(Combo, "underflowMode", "Serial data transmitted on underflow:", kOp, 3),
    Bound(Check, "loopbackEnable", "Enable loopback on input && output pins", kOp, 4),
    Bound(Combo, "operateDuringIdle", "CPU Idle Operation", kOp, 5),
    Bound(Combo, "clockSource", "Clock Source:", kClock, 0),
    Bound(Edit, "clockRate", "Clock Rate:", kClock, 1).Units("(KHz)"),
    Bound(Combo, "clockEdgeControl", "Clock Edge:", kClock, 2),
    Bound(Combo, "frameSyncMode", "Mode:", kSync, 0),
    Bound(Combo, "frameSyncMaster", "Pulse Source:", kSync, 1),
    Bound(Combo, "dataJustification", "Data Justification:", kSync, 2),
    Bound(Combo, "bufferLength", "Buffer Length (words):", kOp, 6),
    Unbound(CheckList, "slotTX", "Transmit Time Slots:", kSlots, 1).At(Left).Span(6).Items(kSlotItems.c_str()),
    Unbound(CheckList, "slotRX", "Receive Time Slots:", kSlots, 1).At(Right).Span(6).Items(kSlotItems.c_str()),
};

const DialogSpec kDciSpec{"DCICfgForm", "DCI Configuration", InstanceRule::Fixed, "DCI", "DCI",
                          kInvalidFeatureMessage, 4, kDciLayout, LayoutMetrics{580, 250, 230}};

}  // namespace

TDCICfgForm::TDCICfgForm(TComponent* owner, PlacedPeripheral* node) : TConfigDialog(owner, node, kDciSpec) {
  slotTX = Find<TCheckListBox>("slotTX");
  slotRX = Find<TCheckListBox>("slotRX");
  if (!Instance()) return;
  BindTable();
  FillCheckList(slotTX, kTxSlots);
  FillCheckList(slotRX, kRxSlots);
}

void TDCICfgForm::ApplyBtnClick(TObject*) { CheckListApply({slotTX, slotRX}); }
