#include "dialogs/Pxccpcfg.h"

#include "dialogs/ValueText.h"

namespace {

using enum LayoutKind;

constexpr const char* kOp = "OperationalGrp";

const LayoutEntry kPwmLayout[] = {
    Group(kOp, "Operational Settings ", 0),
    Bound(Check, "enable", "Enable on Startup", kOp, 0),
    Bound(Combo, "timeBase", "Time Base", kOp, 1),
    Bound(Edit, "desiredDuty", "Desired Duty:", kOp, 2).Units("(%)"),
    Bound(ReadOnlyEdit, "dutyError", "Duty Error:", kOp, 3).Units("(%)|(calc.)"),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kOp, 4),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kOp, 5),
};

const LayoutEntry kCaptureLayout[] = {
    Group(kOp, "Operational Settings ", 0),
    Bound(Combo, "mode", "Mode:", kOp, 0),
    Bound(Combo, "timeBase", "Time base:", kOp, 1),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kOp, 2),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kOp, 3),
};

const LayoutEntry kCompareLayout[] = {
    Group(kOp, "Operational Settings ", 0),
    Bound(Combo, "mode", "Mode:", kOp, 0),
    Bound(Combo, "timeBase", "Time base:", kOp, 1),
    Bound(Edit, "compareValue", "Compare Value: ", kOp, 2),
    Bound(Check, "interruptEnable", "Enable Interrupt on Startup", kOp, 3),
    Bound(Combo, "interruptPriority", "Interrupt Priority:", kOp, 4),
};

constexpr LayoutMetrics kCcpMetrics{460, 160, 180};

const CcpDialogSpec kPwmSpec{{"CCPPWMCfgForm", "CCP PWM Configuration", InstanceRule::Passed, "", nullptr,
                              "Invalid PWM Instance found.  Skipping Apply", 0, kPwmLayout, kCcpMetrics},
                             "4", "8bitTimer4", "4", "8bitTimer2", "2", "8 bit Timer ", false};
const CcpDialogSpec kCaptureSpec{{"CCPICCfgForm", "CCP IC Configuration", InstanceRule::Passed, "", nullptr,
                                  "Invalid CCP IC Instance found.  Skipping Apply", 0, kCaptureLayout, kCcpMetrics},
                                 "3", "16bitTimer3", "3", "16bitTimer1", "1", "16 bit Timer ", false};
const CcpDialogSpec kCompareSpec{{"CCPOCCfgForm", "CCP OC Configuration", InstanceRule::Passed, "", nullptr,
                                  "Invalid CCP OC Instance found.  Skipping Apply", 0, kCompareLayout, kCcpMetrics},
                                 "3", "16bitTimer3", "3", "16bitTimer1", "1", "16 bit Timer ", true};

}  // namespace

TCCPCfgForm::TCCPCfgForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName,
                         const CcpDialogSpec& spec)
    : TConfigDialog(owner, node, spec.dialog, instanceName), ccpSpec_(spec) {
  if (spec.sizeable) BorderStyle = TFormBorderStyle::Sizeable;
  BindTable();
}

void TCCPCfgForm::ApplyBtnClick(TObject*) {
  WriteBackApply([this] { CheckTimeBase(); });
}

void TCCPCfgForm::CheckTimeBase() const {
  // A module without a time base, or one with no value chosen, has no timer
  // to check.
  AnsiString timeBase;
  if (!CurrentValueText(Instance(), "timeBase", timeBase)) return;
  const bool first = TextContains(timeBase, ccpSpec_.digit);
  const AnsiString number = first ? ccpSpec_.firstNumber : ccpSpec_.secondNumber;
  RequiredInstanceCheck(first ? ccpSpec_.firstTimer : ccpSpec_.secondTimer, ccpSpec_.words + number);
}

TCCPPWMCfgForm::TCCPPWMCfgForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName)
    : TCCPCfgForm(owner, node, instanceName, kPwmSpec) {}

TCCPICCfgForm::TCCPICCfgForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName)
    : TCCPCfgForm(owner, node, instanceName, kCaptureSpec) {}

TCCPOCCfgForm::TCCPOCCfgForm(TComponent* owner, PlacedPeripheral* node, const AnsiString& instanceName)
    : TCCPCfgForm(owner, node, instanceName, kCompareSpec) {}
