#include "dialogs/Pxdcicfg.h"

namespace {

using enum LayoutKind;
using enum LayoutColumn;

constexpr const char* kOp = "OperationalGrp";
constexpr const char* kPages = "PageControl1";
constexpr const char* kClock = "SampleClockPage";
constexpr const char* kSync = "FrameSyncPage";
constexpr const char* kSlots = "TimeSlotsPage";
constexpr const char* kSlotItems =
    "Slot 0|Slot 1|Slot 2|Slot 3|Slot 4|Slot 5|Slot 6|Slot 7|Slot 8|Slot 9|Slot 10|Slot 11|Slot 12|Slot 13|"
    "Slot 14|Slot 15";
constexpr int kSlotCount = 16;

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
    Unbound(CheckList, "slotTX", "Transmit Time Slots:", kSlots, 1).At(Left).Span(6).Items(kSlotItems),
    Unbound(CheckList, "slotRX", "Receive Time Slots:", kSlots, 1).At(Right).Span(6).Items(kSlotItems),
};

const DialogSpec kDciSpec{"DCICfgForm", "DCI Configuration", InstanceRule::Fixed, "DCI", "DCI",
                          kInvalidFeatureMessage, 4, kDciLayout, LayoutMetrics{580, 250, 230}};

// Row n of a slot list stands for the setting prefix + n.
std::vector<CheckListRow> SlotRows(const char* prefix) {
  std::vector<CheckListRow> rows;
  for (int n = 0; n < kSlotCount; ++n) rows.push_back({prefix + IntToAnsiString(n), "Slot " + IntToAnsiString(n)});
  return rows;
}

}  // namespace

TDCICfgForm::TDCICfgForm(TComponent* owner, PlacedPeripheral* node) : TConfigDialog(owner, node, kDciSpec) {
  slotTX = Find<TCheckListBox>("slotTX");
  slotRX = Find<TCheckListBox>("slotRX");
  if (!Instance()) return;
  BindTable();
  FillCheckList(slotTX, SlotRows("slotTX"));
  FillCheckList(slotRX, SlotRows("slotRX"));
}

void TDCICfgForm::ApplyBtnClick(TObject*) { CheckListApply({slotTX, slotRX}); }
