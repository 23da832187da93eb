#include "dialogs/Pxatodcfg.h"

#include <initializer_list>
#include <vector>

namespace {

using enum LayoutKind;
using enum LayoutColumn;

constexpr const char* kOp = "OperationalGrp";
constexpr const char* kMode = "ModeGrp";
constexpr const char* kInputs = "InputGrp";
constexpr const char* kSampling = "SamplingPage";
constexpr const char* kConversion = "ConversionPage";
constexpr const char* kCh0 = "CH0Page";
constexpr const char* kCh123 = "CH123Page";
constexpr int kInputCount = 16;

// Row n of the input lists stands for the setting n + "InputConfigured" or
// n + "InputScanned"; the layout's items are the same rows' texts.
const std::vector<CheckListRow> kConfiguredRows = NumberedRows(kInputCount, "{n}InputConfigured", "Pin {n}");
const std::vector<CheckListRow> kScannedRows = NumberedRows(kInputCount, "{n}InputScanned", "Input {n}");
const std::string kConfiguredItems = RowItems(kConfiguredRows);
const std::string kScannedItems = RowItems(kScannedRows);

const LayoutEntry kOperational[] = {
    Group(kOp, " Operational Settings ", 0),
    Bound(Check, "enable", "Enable on Startup", kOp, 0),
    Bound(Combo, "dataOutputFormat", "Data Output Format:", kOp, 1),
    Bound(Combo, "voltageRef", "Voltage Ref Sources:", kOp, 2),
    Bound(Combo, "operateDuringSleep", "CPU Sleep Operation", kOp, 3),
    Bound(Combo, "operateDuringIdle", "CPU Idle Operation", kOp, 4),
};

// The mode pages of the DSP family's converters; the 12-bit one has no
// sampling mode.
const LayoutEntry kSamplingHead[] = {
    Group(kMode, " Mode Settings ", 1),
    Pages("ModePages", kMode, 0),
    Page(kSampling, "Sampling Mode", "ModePages"),
    Page(kConversion, "Conversion Mode", "ModePages"),
    Bound(Check, "alternateSampAB", "Alt. between Sample A && B inputs", kSampling, 0),
    Bound(Check, "scanInputs", "Enable alt scanning of different A/D inputs into", kSampling, 1),
    LayoutEntry{Label, "AltScanLabel", "CH0 samples", kSampling, 2},
};
const LayoutEntry kSampleMode[] = {
    Bound(Combo, "sampleMode", "Sampling Mode:", kSampling, 3),
};
const LayoutEntry kSamplingTail[] = {
    Bound(Combo, "sampleAutoStart", "Sampling Start Mode:", kSampling, 4),
    Bound(Combo, "triggerSource", "Trigger Source:", kConversion, 0),
    Bound(Edit, "samplePeriod", "Sample Period:", kConversion, 1).Units("usec"),
    Bound(ReadOnlyEdit, "samplePeriodError", "% Error:", kConversion, 2).Units("(Calc.)"),
    Bound(Combo, "conversionInt", "Conversions / Int:", kConversion, 3),
    Bound(ReadOnlyEdit, "conversionPeriod", "Conversion Period:", kConversion, 4).Units("usec|(Calc.)"),
    Bound(Combo, "clockSource", "Clock Source", kConversion, 5),
    Bound(Combo, "bufferMode", "A/D Buffer Fill Mode:", kConversion, 6),
    Unbound(CheckList, "InputScanned", "Inputs to be scanned:", kSampling, 5).Span(4).Items(kScannedItems.c_str()),
};

const LayoutEntry kInputConfigured = Unbound(CheckList, "InputConfigured", "Configure as A/D Inputs:", kInputs, 0)
                                         .At(Left)
                                         .Span(6)
                                         .Items(kConfiguredItems.c_str());
const LayoutEntry kInputs10[] = {
    Group(kInputs, " A/D Input Settings ", 2), kInputConfigured, Pages("InputPages", kInputs, 0).At(Right),
    Page(kCh0, "CH0", "InputPages"), Page(kCh123, "CH1, 2, && 3", "InputPages"),
};
const LayoutEntry kInputs12[] = {
    Group(kInputs, " A/D Input Settings (CH0) ", 2), kInputConfigured, Pages("InputPages", kInputs, 0).At(Right),
    Page(kCh0, "CH0", "InputPages"),
};
const LayoutEntry kCh0Inputs[] = {
    Unbound(Combo, "sampleAPosInput", "Sample A Pos. Input:", kCh0, 0),
    Unbound(Combo, "sampleANegInput", "Sample A Neg. Input:", kCh0, 1),
    Unbound(Combo, "sampleBPosInput", "Sample B Pos. Input:", kCh0, 2),
    Unbound(Combo, "sampleBNegInput", "Sample B Neg. Input:", kCh0, 3),
};
const LayoutEntry kCh123Inputs[] = {
    Unbound(Combo, "sampleAPosInput123", "Sample A Pos. Input:", kCh123, 0),
    Unbound(Combo, "sampleANegInput123", "Sample A Neg. Input:", kCh123, 1),
    Unbound(Combo, "sampleBPosInput123", "Sample B Pos. Input:", kCh123, 2),
    Unbound(Combo, "sampleBNegInput123", "Sample B Neg. Input:", kCh123, 3),
};

// The 8-bit family's converter: one mode group without pages, whose
// conversion fields are in the layout but bound to nothing.
const LayoutEntry kTeq27Rest[] = {
    Group(kMode, " Mode Settings ", 1),
    Bound(Edit, "samplePeriod", "Sample Period:", kMode, 0).Units("usec"),
    Bound(ReadOnlyEdit, "samplePeriodError", "% Error:", kMode, 1).Units("(Calc.)"),
    Unbound(Combo, "conversionInt", "Conversions / Int:", kMode, 2),
    Unbound(Edit, "conversionPeriod", "Conversion Period:", kMode, 3).Units("usec|(Calc.)"),
    Bound(Combo, "clockSource", "Clock Source", kMode, 4),
    Group(kInputs, " A/D Input Settings ", 2),
    Bound(Combo, "inputConfigured", "Configure as A/D Inputs:", kInputs, 0),
    Bound(Combo, "sampleAPosInput", "Sample A Pos. Input:", kInputs, 1),
};

std::vector<LayoutEntry> Concat(std::initializer_list<std::span<const LayoutEntry>> parts) {
  std::vector<LayoutEntry> out;
  for (std::span<const LayoutEntry> part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

const std::vector<LayoutEntry> k10BitLayout =
    Concat({kOperational, kSamplingHead, kSampleMode, kSamplingTail, kInputs10, kCh0Inputs, kCh123Inputs});
const std::vector<LayoutEntry> k12BitLayout =
    Concat({kOperational, kSamplingHead, kSamplingTail, kInputs12, kCh0Inputs});
const std::vector<LayoutEntry> kTeq27Layout = Concat({kOperational, kTeq27Rest});

constexpr LayoutMetrics kAToDMetrics{640, 170, 170};

const DialogSpec k10BitSpec{"AToD10BitForm", "10-bit A/D Converter Configuration", InstanceRule::Fixed, "A2D10bit",
                            "AtoD10Bit", "Invalid aToD10BitFeature->fi found", 4, k10BitLayout, kAToDMetrics};
const DialogSpec k12BitSpec{"AToD12BitForm", "12-bit A/D Converter Configuration", InstanceRule::Fixed, "A2D12bit",
                            "AtoD12Bit", "Invalid aToD12BitFeature->fi found", 4, k12BitLayout, kAToDMetrics};
const DialogSpec kTeq27Spec{"AToD10BitTEQ27Form", "10-bit A/D Converter Configuration", InstanceRule::Fixed,
                            "A2D10bit", "AtoD10Bit", "Invalid aToD10BitFeature->fi found", 0, kTeq27Layout,
                            kAToDMetrics};

const char* const kCh0Names[] = {"sampleAPosInput", "sampleANegInput", "sampleBPosInput", "sampleBNegInput"};
const char* const kAllChannelNames[] = {"sampleAPosInput",    "sampleANegInput",    "sampleBPosInput",
                                        "sampleBNegInput",    "sampleAPosInput123", "sampleANegInput123",
                                        "sampleBPosInput123", "sampleBNegInput123"};

}  // namespace

TAToDCfgForm::TAToDCfgForm(TComponent* owner, PlacedPeripheral* node, const AToDVariant& variant)
    : TConfigDialog(owner, node, variant.spec), inputLists_(variant.inputLists) {
  if (inputLists_) {
    InputConfigured = Find<TCheckListBox>("InputConfigured");
    InputScanned = Find<TCheckListBox>("InputScanned");
  }
  if (!Instance()) return;
  BindTable();
  if (inputLists_) {
    FillCheckList(InputConfigured, kConfiguredRows);
    FillCheckList(InputScanned, kScannedRows);
  }
  for (const char* name : variant.boundAfter) Bind(name);
}

void TAToDCfgForm::ApplyBtnClick(TObject*) {
  if (inputLists_) CheckListApply({InputConfigured, InputScanned});
  else PlainApply();
}

TAToD10BitForm::TAToD10BitForm(TComponent* owner, PlacedPeripheral* node)
    : TAToDCfgForm(owner, node, {k10BitSpec, true, kAllChannelNames}) {}

TAToD12BitForm::TAToD12BitForm(TComponent* owner, PlacedPeripheral* node)
    : TAToDCfgForm(owner, node, {k12BitSpec, true, kCh0Names}) {
  Find<TLabel>("AltScanLabel")->OnClick = [this](TObject* s) { AltScanLabelClick(s); };
}

void TAToD12BitForm::AltScanLabelClick(TObject*) {
  auto* scanInputs = Find<TCheckBox>("scanInputs");
  SetCheckState(scanInputs, !scanInputs->Checked);
}

TAToD10BitTEQ27Form::TAToD10BitTEQ27Form(TComponent* owner, PlacedPeripheral* node)
    : TAToDCfgForm(owner, node, {kTeq27Spec, false, {}}) {
  // This one opens where it was designed, not centred.
  Position = TPosition::Designed;
}
