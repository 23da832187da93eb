#include "dialogs/Pxcancfg.h"

namespace {

using enum LayoutKind;
using enum LayoutColumn;

constexpr const char* kPages = "PageControl1";
constexpr const char* kOp = "OperationalPage";
constexpr const char* kTx = "TransmitterPage";
constexpr const char* kRx = "ReceiverPage";
constexpr const char* kInt = "InterruptPage";
constexpr const char* kFilters = "FiltersPage";
constexpr const char* kMasks = "MasksPage";
constexpr const char* kHexNote = "Note: EIDs and SIDs are entered in Hexidecimal.";

// The interrupt sources, one setting per row of `interruptFlags`; the
// layout's items are their texts.
const std::vector<CheckListRow> kInterruptSources = {
    {"invalidMessage", "Invalid Message Recieved"},
    {"busWakeup", "Bus Wake-up Activity Detected"},
    {"receive0", "New data in Receive Buffer 0"},
    {"receive1", "New data in Receive Buffer 1"},
    {"transmit0", "Transmit Buffer 0 has at least one empty byte"},
    {"transmit1", "Transmit Buffer 1 has at least one empty byte"},
    {"transmit2", "Transmit Buffer 2 has at least one empty byte"},
    {"RXTXErrors", "Transmission or Reception Errors"},
};
const std::string kInterruptItems = RowItems(kInterruptSources);

// One transmit buffer's seven controls in its group.
#define PX_CAN_TX_BUFFER(n, grp)                                                  \
  Bound(Check, "TxRTRSet" #n, "Message has TXRTR bit set", grp, 0),               \
      Bound(Check, "messageSendRequest" #n, "Send Message Request", grp, 1),      \
      Bound(Combo, "dataCodeLengthTX" #n, "Data Code Length:", grp, 2),           \
      Bound(Combo, "transmitPriority" #n, "Message TX Priority:", grp, 3),        \
      Bound(Combo, "messageIDEN" #n, "Message ID:", grp, 4),                      \
      Bound(Edit, "TXSID" #n, "Transmit Buffer SID:", grp, 5),                    \
      Bound(Edit, "TXEID" #n, "Transmit Buffer EID:", grp, 6)

// The table lists the controls in binding order; rows and columns place them.
const LayoutEntry kCanLayout[] = {
    Group("CANSettingsGrp", " CAN Settings ", 0),
    Pages(kPages, "CANSettingsGrp", 0),
    Page(kOp, "Operational Settings", kPages),
    Page(kTx, "Transmitter", kPages),
    Page(kRx, "Receiver", kPages),
    Page(kInt, "Interrupt", kPages),
    Page(kFilters, "RX Filters", kPages),
    Page(kMasks, "RX Masks", kPages),
    Group("TxBuffer0Grp", "Buffer 0", 1, kTx).At(Left),
    Group("TxBuffer1Grp", "Buffer 1", 1, kTx).At(Right),
    Group("TxBuffer2Grp", "Buffer 2", 2, kTx).At(Left),
    Bound(Combo, "operationModeStatus", "Post-config. operating mode:", kOp, 0),
    Bound(Combo, "baudRatePrescaler", "Baud Rate Prescaler:", kOp, 1),
    Bound(Combo, "multiplyFcy", "", kOp, 1).At(Beside).Text("Fcy"),
    Bound(ReadOnlyEdit, "baud", "Baud Rate:", kOp, 2).Units("(kbps)"),
    Bound(Combo, "operateDuringIdle", "CPU Idle Operation", kOp, 3),
    Bound(Combo, "propagationTimeSegment", "Propagation Time Segment:", kOp, 4),
    Bound(Combo, "phaseBufferSegmentLength", "Phase Segment 1 Time:", kOp, 5),
    Bound(Combo, "lineSampleRate", "Sample CAN bus line:", kOp, 6),
    Bound(Combo, "phaseBufferSegment2Length", "Phase Segment 2 Time:", kOp, 7),
    Bound(Combo, "phase2TimeSelect", "Phase 2 Time Select:", kOp, 8),
    Bound(Combo, "syncJumpWidth", "Sync. Jump Width Time:", kOp, 9),
    Bound(Check, "enableEventCapture", "Enable CAN event capture", kOp, 10),
    Bound(Check, "filterWakeup", "Enable CAN bus filter during wake-up from SLEEP", kOp, 11),
    Bound(Check, "abortTransmissions", "Abort all pending transmissions on Startup", kTx, 0),
    PX_CAN_TX_BUFFER(0, "TxBuffer0Grp"),
    PX_CAN_TX_BUFFER(1, "TxBuffer1Grp"),
    PX_CAN_TX_BUFFER(2, "TxBuffer2Grp"),
    Note(kHexNote, kTx, 3),
    Bound(Check, "doubleBufferEnable", "Enable writes to Receive Buffer 1 on overflow of Buffer 0", kRx, 0),
    Bound(Combo, "receiveBufferOperatingMode", "Receive Buffer 0 operating mode:", kRx, 1),
    Bound(Edit, "sid0", "Filter 0 SID:", kFilters, 0).At(Left),
    Bound(Edit, "sid1", "Filter 1 SID:", kFilters, 2).At(Left),
    Bound(Edit, "sid2", "Filter 2 SID:", kFilters, 4).At(Left),
    Bound(Edit, "sid3", "Filter 3 SID:", kFilters, 6).At(Left),
    Bound(Edit, "sid4", "Filter 4 SID:", kFilters, 8).At(Left),
    Bound(Edit, "sid5", "Filter 5 SID:", kFilters, 10).At(Left),
    Bound(Edit, "eid0", "Filter 0 EID:", kFilters, 0).At(Right),
    Bound(Edit, "eid1", "Filter 1 EID:", kFilters, 2).At(Right),
    Bound(Edit, "eid2", "Filter 2 EID:", kFilters, 4).At(Right),
    Bound(Edit, "eid3", "Filter 3 EID:", kFilters, 6).At(Right),
    Bound(Edit, "eid4", "Filter 4 EID:", kFilters, 8).At(Right),
    Bound(Edit, "eid5", "Filter 5 EID:", kFilters, 10).At(Right),
    Bound(Check, "eidEn0", "Enable EID", kFilters, 1).At(Right),
    Bound(Check, "eidEn1", "Enable EID", kFilters, 3).At(Right),
    Bound(Check, "eidEn2", "Enable EID", kFilters, 5).At(Right),
    Bound(Check, "eidEn3", "Enable EID", kFilters, 7).At(Right),
    Bound(Check, "eidEn4", "Enable EID", kFilters, 9).At(Right),
    Bound(Check, "eidEn5", "Enable EID", kFilters, 11).At(Right),
    Note(kHexNote, kFilters, 12),
    Bound(Edit, "sidMask0", "Mask 0 SID:", kMasks, 0).At(Left),
    Bound(Edit, "eidMask0", "Mask 0 EID:", kMasks, 0).At(Right),
    Bound(Check, "eidMaskEn0", "Match Message Type", kMasks, 1).At(Left),
    Bound(Edit, "sidMask1", "Mask 1 SID:", kMasks, 2).At(Left),
    Bound(Edit, "eidMask1", "Mask 1 EID:", kMasks, 2).At(Right),
    Bound(Check, "eidMaskEn1", "Match Message Type", kMasks, 3).At(Left),
    Note("Specified in Filter", kMasks, 1).At(Right),
    Note("Specified in Filter", kMasks, 3).At(Right),
    Note(kHexNote, kMasks, 4),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kInt, 0),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kInt, 1),
    Unbound(CheckList, "interruptFlags", "Events that should generate an interrupt (check all that apply):", kInt, 2)
        .Span(6)
        .Items(kInterruptItems.c_str()),
};

#undef PX_CAN_TX_BUFFER

const DialogSpec kCanSpec{"CANCfgForm", "CAN Configuration", InstanceRule::NodeName, "", "CAN",
                          kInvalidFeatureMessage, 4, kCanLayout, LayoutMetrics{640, 165, 220}};

}  // namespace

TCANCfgForm::TCANCfgForm(TComponent* owner, PlacedPeripheral* node) : TConfigDialog(owner, node, kCanSpec) {
  interruptFlags = Find<TCheckListBox>("interruptFlags");
  if (!Instance()) return;
  BindTable();
  FillCheckList(interruptFlags, kInterruptSources);
}

void TCANCfgForm::ApplyBtnClick(TObject*) { CheckListApply({interruptFlags}); }
