#pragma once
// A small configured device for the tests of the reports and the debug
// views: claims that overlap on a pin and on register bits, a register
// without claims, registers without a usable address, a device
// configuration register, interrupts bound and unbound, a pin without a
// number, a built-in instance and an instance that is not placed.
#include "testsupport/ModelFixture.h"

namespace reports_test {

class ConfiguredDevice {
 public:
  ConfiguredDevice() {
    fixture.SetPins({{"RA0", {"RA0", "AN0"}, 1},
                     {"RA1", {"RA1"}, 2},
                     {"VDD", {"VDD"}, -1},
                     {"RB2", {"RB2", "U1TX"}, 4}});
    fixture.SetRegisters({
        {"U1MODE", "0000000000000000", {{"i1_UARTEN", 0x8000}, {"i1_PDSEL", 0x0006}}, "UART", "0x020C"},
        {"T1CON", "0000000000000000", {{"i1_TON", 0x8000}, {"i1_TCKPS", 0x0030}}, "Timers", "0x0104"},
        {"tmr2", "0000000000000000", {{"i2_TMR", 0xFFFF}}, "Timers", "0x0106"},
        {"IEC0", "0000000000000000", {{"i_U1TXIE", 0x0400}, {"i_T1IE", 0x0008}, {"i_T2IE", 0x0040}},
         "Interrupts", "0x008C"},
        {"IEC1", "0000000000000000", {{"i_INT1IE", 0x0001}}, "Interrupts", "0x008E"},
        {"PORTB", "0000000000000000", {}, "Ports", ""},
        {"NOADDR", "0000000000000000", {}, "Ports", "0"},
        {"BADADDR", "0000000000000000", {}, "Ports", "0x12G"},
        {"FOSC", "1100000100000011", {{"FOSFPR", 0x000F}, {"FCKSM", 0xC000}, {"FPWRT", 0x0100}}, "DCR",
         "0xF80000"},
    });
    Repository& repo = fixture.Repo();
    repo.GetRegisters()->At(8)->GetRegisterInfo().SetDescription("Oscillator configuration");
    const char* descriptions[] = {"Power-on timer", "Clock switching mode", "Primary oscillator mode"};
    int d = 0;
    for (BitField* field : repo.GetRegisters()->At(8)->GetRegisterInfo().GetBitFields())
      field->SetDescription(descriptions[d++]);

    fixture.SetInterrupts({{"U1TXInterrupt", 12, "U1TX"}, {"T2Interrupt", 7, "T2"}, {"INT1Interrupt", 21, "INT1"},
                           {"", 3, "NONE"}});
    SetInterrupt(0, "i_U1TXIE", "_U1TXInterrupt", "0x000030");
    SetInterrupt(1, "i_T2IE", "", "0x000022");
    SetInterrupt(2, "i_INT1IE", "_INT1Interrupt", "");
    SetInterrupt(3, "i_MISSING", "", "");

    Feature* uart = fixture.AddFeature("UART");
    fixture.AddEdit(uart, "baudRate", "9600")->SetCaption("Baud Rate");
    fixture.AddChoice(uart, "parity", UserControl::TypeComboBox,
                      {{"odd", "Odd parity", {ClaimSpec::Register("i1_PDSEL", 2)}},
                       {"none", "", {ClaimSpec::Register("i1_PDSEL", 0)}}})
        ->SetCaption("Parity");
    fixture.AddCheck(uart, "enable", {ClaimSpec::Pin("U1TX", kPinOutput), ClaimSpec::Register("i1_UARTEN", 1),
                                      ClaimSpec::Register("i_U1TXIE", 1)});
    fixture.AddChoice(uart, "hidden", UserControl::TypeComboBox, {{"x", "X"}})->SetVisible(false);
    fixture.AddChoice(uart, "disabled", UserControl::TypeComboBox, {{"y", "Y"}})->SetEnabled(false);

    Feature* timer = fixture.AddFeature("TMR");
    fixture.AddChoice(timer, "prescale", UserControl::TypeComboBox,
                      {{"p8", "1:8", {ClaimSpec::Register("i1_TCKPS", 1), ClaimSpec::Register("i1_PDSEL", 1)}}})
        ->SetCaption("Prescaler");
    fixture.AddCheck(timer, "gate", {ClaimSpec::Pin("AN0", kPinInput), ClaimSpec::Register("i_T1IE", 1)})
        ->SetCaption("Gated");
    fixture.AddChoice(timer, "mode", UserControl::TypeComboBox, {{"m0", ""}})->SetCaption("Mode");

    Feature* system = fixture.AddFeature("<PX>_SYSTEM_FEATURE");
    fixture.AddChoice(system, "power", UserControl::TypeNoControl,
                      {{"on", "On", {ClaimSpec::Pin("VDD", kPinShared), ClaimSpec::Pin("AN0", kPinShared)}}});

    uart1 = Place(fixture.AddInstance(uart, "1"));
    tmr1 = Place(fixture.AddInstance(timer, "1"));
    tmr2 = fixture.AddInstance(timer, "2");
    Place(fixture.AddInstance(system, "_INSTANCE"));
    Enable(uart1, "enable");
    Enable(tmr1, "gate");
    for (FeatureInstance* placed : {uart1, tmr1}) placed->Apply();
    fixture.Repo().FindFeatureInstance("<PX>_SYSTEM_FEATURE_INSTANCE")->Apply();
  }

  Repository& Repo() { return fixture.Repo(); }

  ModelFixture fixture;
  RecordingPlacedPeripheralHost placedHost;
  FeatureInstance* uart1 = nullptr;
  FeatureInstance* tmr1 = nullptr;
  FeatureInstance* tmr2 = nullptr;

 private:
  void SetInterrupt(std::uint32_t index, const char* enable, const char* symbol, const char* address) {
    InterruptInfo& info = fixture.Repo().GetInterrupts()->At(index)->GetInterruptInfo();
    info.SetEnableBitName(enable);
    info.SetPriorityBitName(std::string(enable) + "P");
    info.SetEdgePolarityBitName("unspecified");
    info.SetISRHandler(ISRHandler(symbol, address));
  }
  static FeatureInstance* Place(FeatureInstance* instance) {
    instance->SetAttached(true);
    return instance;
  }
  static void Enable(FeatureInstance* instance, const char* setting) {
    auto* check = static_cast<UserControlEnumeration*>(instance->FindUserControl(setting));
    check->SetValue(check->FindValue("enable"));
  }
};

}  // namespace reports_test
