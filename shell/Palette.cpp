#include "shell/Palette.h"

#include "model/FeatureInstance.h"
#include "shell/Krblistbar.h"

const std::vector<AnsiString>& PaletteGroups() {
  static const std::vector<AnsiString> groups = {"RTC", "DSP",  "I/O Ports", "Timers", "Counters", "QEI",
                                                 "PWM", "IC",   "OC",        "SPI",    "I2C",      "UART",
                                                 "CAN", "DCI",  "ADC",       "Reset",  "Ext. Interface"};
  return groups;
}

namespace {

std::vector<PaletteEntry> BuildEntries() {
  std::vector<PaletteEntry> e;
  auto add = [&e](const AnsiString& caption, const AnsiString& name, int group, int image) {
    e.push_back({caption, name, group, image});
  };
  add("RTC", "RTC", 0, 0);
  add("DSP", "DSP", 1, 1);
  for (char letter : AnsiString("ABCDEFGHJK"))
    add(AnsiString("Port ") + letter, AnsiString("IOPort") + letter, 2, 2);
  add("CN", "CN1", 2, 2);
  add("32-bit Timer 2/3", "32bitTimer2", 3, 3);
  add("32-bit Timer 4/5", "32bitTimer4", 3, 3);
  add("16-bit Timer 0", "16bitZeroTimer0", 3, 3);
  for (int n = 1; n <= 5; ++n) add("16-bit Timer " + IntToAnsiString(n), "16bitTimer" + IntToAnsiString(n), 3, 3);
  add("16-bit QEI Timer", "16bitTimerQEI", 3, 3);
  add("8-bit Timer 0", "8bitZeroTimer0", 3, 3);
  add("8-bit Timer 2", "8bitTimer2", 3, 3);
  add("8-bit Timer 4", "8bitTimer4", 3, 3);
  add("Sync Counter 2/3", "32bitSyncCounter2", 4, 4);
  add("Sync Counter 4/5", "32bitSyncCounter4", 4, 4);
  add("16-bit Counter 0", "16bitZeroCounter0", 4, 4);
  add("Async Counter 1", "16bitAsyncCounter1", 4, 4);
  add("Sync Counter 1", "16bitSyncCounter1", 4, 4);
  add("Sync Counter 2", "16bitSyncCounter2", 4, 4);
  add("Async Counter 3", "16bitAsyncCounter3", 4, 4);
  add("Sync Counter 3", "16bitSyncCounter3", 4, 4);
  add("Sync Counter 4", "16bitSyncCounter4", 4, 4);
  add("Sync Counter 5", "16bitSyncCounter5", 4, 4);
  add("16-bit QEI Counter", "16bitCounterQEI", 4, 4);
  add("8-bit Counter 0", "8bitZeroCounter0", 4, 4);
  add("QEI", "QEI", 5, 5);
  add("PWM", "PWM", 6, 6);
  for (int n = 1; n <= 5; ++n) add("CCP PWM" + IntToAnsiString(n), "CCPPWM" + IntToAnsiString(n), 6, 6);
  add("Input Capture", "IC1", 7, 7);
  for (int n = 1; n <= 5; ++n) add("CCP IC" + IntToAnsiString(n), "CCPIC" + IntToAnsiString(n), 7, 7);
  add("Output Compare", "OC1", 8, 8);
  for (int n = 1; n <= 5; ++n) add("CCP OC" + IntToAnsiString(n), "CCPOC" + IntToAnsiString(n), 8, 8);
  add("Comparator", "Comparator", 8, 8);
  add("Cmp Voltage Ref", "VoltageRef", 8, 8);
  add("SPI1", "SPI1", 9, 9);
  add("SPI2", "SPI2", 9, 9);
  add("I2C", "I2C", 10, 10);
  for (const char* name : {"UART1", "UART2", "USART1", "USART2"}) add(name, name, 11, 11);
  add("CAN1", "CAN1", 12, 12);
  add("CAN2", "CAN2", 12, 12);
  add("DCI", "DCI", 13, 13);
  add("10-Bit A to D", "A2D10bit", 14, 14);
  add("12-Bit A to D", "A2D12bit", 14, 14);
  add("BOR/POR", "BOR", 15, 15);
  add("LVD", "LVD", 15, 16);
  add("Watchdog Timer", "WDT", 15, 17);
  add("EMI", "EMI", 16, 18);
  add("PSP", "PSP", 16, 2);
  return e;
}

}  // namespace

const std::vector<PaletteEntry>& PaletteEntries() {
  static const std::vector<PaletteEntry> entries = BuildEntries();
  return entries;
}

void AddPaletteEntry(KRBListBar& bar, const PaletteEntry& entry, const FeatureInstances* instances) {
  if (instances && instances->Find(entry.instanceName)) bar.AddItem(entry.group, entry.caption, entry.image);
}

void FillPalette(KRBListBar& bar, const FeatureInstances* instances) {
  for (const AnsiString& group : PaletteGroups()) bar.AddPanel(group);
  for (const PaletteEntry& entry : PaletteEntries()) AddPaletteEntry(bar, entry, instances);
}
