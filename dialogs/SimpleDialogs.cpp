#include "dialogs/SimpleDialogs.h"

#include <utility>

namespace {

using enum LayoutKind;
using enum LayoutColumn;

constexpr const char* kOp = "OperationalGrp";
constexpr const char* kInt = "InterruptGrp";

const LayoutEntry kTimerLayout[] = {
    Group(kOp, " Operational Settings ", 0),
    Group(kInt, " Interrupt ", 1),
    Bound(Check, "enable", "Enable on Startup", kOp, 0),
    Bound(Combo, "prescale", "Timer Clock Prescale:", kOp, 1),
    Bound(Combo, "postscale", "Postscale:", kOp, 2),
    Bound(Edit, "timerPeriod", "Timer Period:", kOp, 3).Units("(msec)"),
    Bound(ReadOnlyEdit, "timerFrequency", "Timer Frequency:", kOp, 4).Units("(KHz)|(Calc.)"),
    Bound(Check, "gatedTimeEnable", "Gated Time Accumulation", kOp, 5),
    Bound(Combo, "operateDuringIdle", "CPU Idle Operation", kOp, 6),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kInt, 0),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kInt, 1),
};

const LayoutEntry kRtcLayout[] = {
    Group(kOp, " Operational Settings ", 0),
    Group(kInt, " Interrupt ", 1),
    Bound(Combo, "prescale", "Timer Clock Prescale:", kOp, 0),
    Bound(Edit, "timerPeriod", "Timer Period:", kOp, 1).Units("(msec)"),
    Bound(ReadOnlyEdit, "timerFrequency", "Timer Frequency:", kOp, 2).Units("(KHz)"),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kInt, 0),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kInt, 1),
};

const LayoutEntry kDspLayout[] = {
    Group("DspGrp", " DSP Settings ", 0),
    Bound(Combo, "multmode", "Multiplication Mode:", "DspGrp", 0),
    Bound(Combo, "accRndmode", "Accumulator Rounding Mode:", "DspGrp", 1),
    Bound(Combo, "accSatmode", "Accumulator Saturation Mode:", "DspGrp", 2),
    Bound(Check, "enableSatAccA", "Enable Saturation on Accumulator A", "DspGrp", 3),
    Bound(Check, "enableSatAccB", "Enable Saturation on Accumulator B", "DspGrp", 4),
    Bound(Check, "enableSatDW", "Enable Saturation on Data Space Writes", "DspGrp", 5),
    Note("from DSP Engine", "DspGrp", 6),
};

const LayoutEntry kPspLayout[] = {
    Group(kOp, "Operational Settings ", 0),
    Bound(Check, "enable", "Enable on Startup", kOp, 0),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kOp, 1),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kOp, 2),
};

const LayoutEntry kEmiLayout[] = {
    Group(kOp, "Operational Settings ", 0),
    Bound(Check, "enable", "Microprocessor Mode or Enable on Startup", kOp, 0),
    Bound(Combo, "byteWriteMode", "16Bit Mode:", kOp, 1),
};

const LayoutEntry kQeiTimerLayout[] = {
    Group(kOp, " Operational Settings ", 0),
    Group(kInt, " Interrupt ", 1),
    Bound(Check, "enable", "Enable on Startup", kOp, 0),
    Bound(Combo, "prescale", "Timer Clock Prescale:", kOp, 1),
    Bound(Edit, "timerPeriod", "Timer Period:", kOp, 2).Units("(msec)"),
    Bound(ReadOnlyEdit, "timerFrequency", "Timer Frequency:", kOp, 3).Units("(KHz)|(Calc.)"),
    Bound(Check, "gatedTimeEnable", "Gated Time Accumulation", kOp, 4),
    Bound(Combo, "countDirectionControl", "Count Direction Control:", kOp, 5),
    Bound(Combo, "operateDuringIdle", "CPU Idle Operation", kOp, 6),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kInt, 0),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kInt, 1),
};

const LayoutEntry kQeiCounterLayout[] = {
    Group(kOp, " Operational Settings ", 0),
    Group(kInt, " Interrupt ", 1),
    Bound(Check, "enable", "Enable on Startup", kOp, 0),
    Bound(Combo, "prescale", "Timer Clock Prescale:", kOp, 1),
    Bound(Combo, "countDirectionControl", "Count Direction Control:", kOp, 2),
    Bound(Combo, "operateDuringIdle", "CPU Idle Operation", kOp, 3),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kInt, 0),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kInt, 1),
};

const LayoutEntry kCounterLayout[] = {
    Group(kOp, " Operational Settings ", 0),
    Group("ExternalGrp", "External Source Settings ", 1),
    Group(kInt, " Interrupt ", 2),
    Bound(Check, "enable", "Enable on Startup", kOp, 0),
    Bound(Combo, "prescale", "Timer Clock Prescale:", kOp, 1),
    Bound(Combo, "postscale", "Postscale:", kOp, 2),
    Bound(Edit, "timerPeriod", "Timer Period:", kOp, 3).Units("(msec)"),
    Bound(ReadOnlyEdit, "timerFrequency", "Timer Frequency:", kOp, 4).Units("(KHz)"),
    Bound(Combo, "operateDuringIdle", "CPU Idle Operation", kOp, 5),
    Bound(Edit, "externalFrequency", "Ext. Source Frequency:", "ExternalGrp", 0).Units("(KHz)"),
    Bound(Combo, "sourceEdge", "Source Edge:", "ExternalGrp", 1),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kInt, 0),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kInt, 1),
};

const LayoutEntry kQeiLayout[] = {
    Group("FilterGrp", " Noise Filters ", 2),
    Group(kInt, " Interrupt ", 7),
    Bound(Combo, "measMode", "Measurement Mode:", "", 0),
    Bound(Combo, "resetMode", "Reset Mode:", "", 1),
    Bound(Combo, "enableQEABFilters", "Enable Digital Filter on QEA/QEB Pins:", "FilterGrp", 0),
    Bound(Combo, "selectQEABFilters", "QEA/B Digital Filter Clock Ratio:", "FilterGrp", 1),
    Bound(Combo, "enableINDXFilters", "Enable Digital Filter on INCX Pin:", "FilterGrp", 2),
    Bound(Combo, "selectINDXFilters", "INDX Digital Filter Clock Ratio:", "FilterGrp", 3),
    Bound(Combo, "operateDuringIdle", "QEI During Idle:", "", 3),
    Bound(Combo, "posCountReset", "Pos. Counter Reset:", "", 4),
    Bound(Combo, "countDirection", "Count Direction Status:", "", 5),
    Bound(Check, "swapAB", "Swap A and B", "", 6),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kInt, 0),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kInt, 1),
};

constexpr const char* kComm = "CommunicationGrp";
constexpr const char* kRx = "ReceiverPage";
constexpr const char* kTx = "TransmitterPage";

const LayoutEntry kUartLayout[] = {
    Group(kComm, " Communication Settings  ", 0),
    Group(kOp, " Operational Settings ", 1),
    Pages("UartPages", kOp, 0),
    Page(kRx, "Receiver", "UartPages"),
    Page(kTx, "Transmitter", "UartPages"),
    Bound(Check, "enable", "Enable on Startup", kComm, 0),
    Bound(Edit, "baudRate", "Baud Rate:", kComm, 1),
    Bound(Combo, "baudRateUnits", "", kComm, 1).At(Beside),
    Bound(ReadOnlyEdit, "baudRateError", "% Error:", kComm, 2).Units("(Calc.)"),
    Bound(Combo, "dataBits", "Data Bits:", kComm, 3),
    Bound(Combo, "stopBits", "Stop Bits:", kComm, 4),
    Bound(Combo, "parity", "Parity:", kComm, 5),
    Bound(Combo, "operateDuringSleep", "CPU Sleep Operation", kComm, 6),
    Bound(Combo, "operateDuringIdle", "CPU Idle Operation", kComm, 7),
    Bound(Check, "loopback", "Enable loopback between Tx && Rx", kComm, 8).At(Left),
    Bound(Check, "alternatePins", "Enable Alternate Pins", kComm, 8).At(Right),
    Bound(Check, "autoBaud", "Enable auto-baud detection", kComm, 9).At(Left),
    Bound(Check, "addressDetectMode", "Enable Address Detect Mode", kRx, 0),
    Bound(Check, "receiverInterruptEnable", "Enable Interrupt on Startup", kRx, 1),
    Bound(Combo, "receiverInterruptPriority", "Interrupt Priority:", kRx, 2),
    Bound(Combo, "receiverInterruptConfig", "Generate Int on buffersize:", kRx, 3),
    Bound(Check, "transmitEnable", "Enable Transmit", kTx, 0),
    Bound(Check, "transmitInterruptEnable", "Enable Interrupt on Startup", kTx, 1),
    Bound(Combo, "transmitInterruptPriority", "Interrupt Priority:", kTx, 2),
    Bound(Combo, "transmitInterruptConfig", "Generate Int on buffersize:", kTx, 3),
    Bound(Check, "singleRxMode", "Enable Single Receive", kRx, 4),
    Bound(Check, "highBaudEn", "High Baud Rate", kComm, 9).At(Right),
    Bound(Combo, "receiverMode", "Receiver Mode:", kRx, 5),
    Bound(Combo, "masterSlave", "Clock Source:", kComm, 10),
};

constexpr LayoutMetrics kWide{460, 190, 140};
constexpr LayoutMetrics kQeiMetrics{500, 240, 210};
constexpr LayoutMetrics kUartMetrics{520, 190, 160};

const std::pair<const char*, DialogSpec> kSimpleDialogs[] = {
    {"TTimerCfgForm",
     {"TimerCfgForm", "Timer Configuration", InstanceRule::Passed, "", nullptr, kInvalidFeatureMessage, 4,
      kTimerLayout, {}}},
    {"TRTCCfgForm",
     {"RTCCfgForm", "Real Time Clock (Timer 1)", InstanceRule::Fixed, "RTC", "RTC", kInvalidFeatureMessage, 4,
      kRtcLayout, {}}},
    {"TDSPCfgForm",
     {"DSPCfgForm", "DSP Configuration", InstanceRule::Fixed, "DSP", "DSP", kInvalidFeatureMessage, 4, kDspLayout,
      kWide}},
    {"TPSPCfgForm",
     {"PSPCfgForm", "PSP Configuration", InstanceRule::Passed, "", nullptr,
      "Invalid PSP Instance found.  Skipping Apply", 0, kPspLayout, {}}},
    {"TEMICfgForm",
     {"EMICfgForm", "EMI Configuration", InstanceRule::Passed, "", nullptr,
      "Invalid EMI Instance found.  Skipping Apply", 0, kEmiLayout, kWide}},
    {"TQEITimerCfgForm",
     {"QEITimerCfgForm", "QEI Timer Configuration", InstanceRule::Fixed, "16bitTimerQEI", "QEITimer",
      kInvalidFeatureMessage, 4, kQeiTimerLayout, {}}},
    {"TQEICounterCfgForm",
     {"QEICounterCfgForm", "16 Bit Counter (QEI) Configuration", InstanceRule::Fixed, "16bitCounterQEI",
      "QEICounter", kInvalidFeatureMessage, 4, kQeiCounterLayout, {}}},
    {"TCounterCfgForm",
     {"CounterCfgForm", "Counter Configuration", InstanceRule::Passed, "", "Counter", kInvalidFeatureMessage, 4,
      kCounterLayout, LayoutMetrics{420, 160, 130}}},
    {"TQEICfgForm",
     {"QEICfgForm", "QEI Configuration", InstanceRule::Fixed, "QEI", "QEI", kInvalidFeatureMessage, 4, kQeiLayout,
      kQeiMetrics}},
    {"TUARTCfgForm",
     {"UARTCfgForm", "UART1 Configuration", InstanceRule::NodeName, "", "UART", "Invalid uartFeature->fi found", 4,
      kUartLayout, kUartMetrics}},
};

}  // namespace

const DialogSpec* FindSimpleDialogSpec(const AnsiString& dialogClass) {
  for (const auto& [name, spec] : kSimpleDialogs)
    if (dialogClass == name) return &spec;
  return nullptr;
}
