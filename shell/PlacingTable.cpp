#include "shell/PlacingTable.h"

#include <cstdio>
#include <vector>

#include "model/DeviceFamily.h"

namespace {

bool Contains(const AnsiString& text, const char* part) { return text.find(part) != AnsiString::npos; }

PlacingRow Row(const AnsiString& dialog, const AnsiString& instance, const AnsiString& title, const char* icon,
               bool help) {
  return PlacingRow{true, dialog, instance, title, icon, help};
}

// n of "CCP PWM%i" and the like; 1 when the caption does not match.
int CcpNumber(const AnsiString& caption, const char* format) {
  int n = 1;
  if (std::sscanf(caption.c_str(), format, &n) != 1) n = 1;
  return n;
}

PlacingRow TimerRow(const AnsiString& caption) {
  struct Fixed {
    const char* part;
    const char* instance;
    const char* title;
  };
  static const Fixed fixed[] = {
      {"8-bit Timer 2", "8bitTimer2", "8 Bit Timer 2 Configuration"},
      {"8-bit Timer 4", "8bitTimer4", "8 Bit Timer 4 Configuration"},
      {"Timer 2/3", "32bitTimer2", "32 Bit Timer 2/3 Configuration"},
      {"Timer 4/5", "32bitTimer4", "32 Bit Timer 4/5 Configuration"},
      {"16-bit Timer 0", "16bitZeroTimer0", "16 Bit Timer 0 Configuration"},
      {"8-bit Timer 0", "8bitZeroTimer0", "8 Bit Timer 0 Configuration"},
  };
  for (const Fixed& f : fixed)
    if (Contains(caption, f.part)) return Row("TTimerCfgForm", f.instance, f.title, "Images\\TimerR.bmp", true);
  for (int n = 1; n <= 5; ++n) {
    const AnsiString digit = IntToAnsiString(n);
    if (Contains(caption, ("Timer " + digit).c_str()))
      return Row("TTimerCfgForm", "16bitTimer" + digit, "16 Bit Timer " + digit + " Configuration",
                 "Images\\TimerR.bmp", true);
  }
  if (Contains(caption, "QEI"))
    return Row("TQEITimerCfgForm", "", "16 Bit QEI Timer Configuration", "Images\\TimerR.bmp", true);
  return PlacingRow{};
}

PlacingRow CounterRow(const AnsiString& caption) {
  const char* icon = "Images\\Counter.bmp";
  if (Contains(caption, "Async")) {
    if (Contains(caption, "3"))
      return Row("TCounterCfgForm", "16bitAsyncCounter3", "16 Bit Async Counter 3 Configuration", icon, true);
    return Row("TCounterCfgForm", "16bitAsyncCounter1", "16 Bit Async Counter 1 Configuration", icon, true);
  }
  if (Contains(caption, "Sync")) {
    if (Contains(caption, "2/3"))
      return Row("TCounterCfgForm", "32bitSyncCounter2", "32 Bit Sync Counter 2/3 Configuration", icon, true);
    if (Contains(caption, "4/5"))
      return Row("TCounterCfgForm", "32bitSyncCounter4", "32 Bit Sync Counter 4/5 Configuration", icon, true);
    for (int n = 1; n <= 5; ++n) {
      const AnsiString digit = IntToAnsiString(n);
      if (Contains(caption, digit.c_str()))
        return Row("TCounterCfgForm", "16bitSyncCounter" + digit, "16 Bit Sync Counter " + digit + " Configuration",
                   icon, true);
    }
    return PlacingRow{};
  }
  if (Contains(caption, "0")) {
    if (Contains(caption, "16"))
      return Row("TCounterCfgForm", "16bitZeroCounter0", "16 Bit Sync Counter 0 Configuration", icon, true);
    return Row("TCounterCfgForm", "8bitZeroCounter0", "8 Bit Sync Counter 0 Configuration", icon, true);
  }
  if (Contains(caption, "QEI"))
    return Row("TQEICounterCfgForm", "", "16 Bit QEI Counter Configuration", icon, true);
  return PlacingRow{};
}

PlacingRow GroupRow(std::int32_t group, const AnsiString& caption, const AnsiString& deviceName) {
  const AnsiString configured = caption + " Configuration";
  switch (group) {
    case 3:
      return TimerRow(caption);
    case 4:
      return CounterRow(caption);
    case 5:
      return Row("TQEICfgForm", "", "", "Images\\QEI.bmp", true);
    case 6:
      if (Contains(caption, "CCP")) {
        const AnsiString n = IntToAnsiString(CcpNumber(caption, "CCP PWM%i"));
        return Row("TCCPPWMCfgForm", "CCPPWM" + n, "CCP PWM " + n + " Configuration", "Images\\PWM.bmp", true);
      }
      return Row("TPWMCfgForm", "", "", "Images\\PWM.bmp", true);
    case 7:
      if (Contains(caption, "CCP")) {
        const AnsiString n = IntToAnsiString(CcpNumber(caption, "CCP IC%i"));
        return Row("TCCPICCfgForm", "CCPIC" + n, "CCP Input Capture " + n + " Configuration",
                   "Images\\Capture.bmp", true);
      }
      return Row("TInputCaptureCfgForm", "IC1", configured, "Images\\Capture.bmp", true);
    case 8:
      if (Contains(caption, "Comparator"))
        return Row("TComparatorCfgForm", "Comparator", configured, "Images\\Compare.bmp", true);
      if (Contains(caption, "Voltage"))
        return Row("TVoltageRefCfgForm", "VoltageRef", configured, "Images\\Compare.bmp", true);
      if (Contains(caption, "CCP")) {
        const AnsiString n = IntToAnsiString(CcpNumber(caption, "CCP OC%i"));
        return Row("TCCPOCCfgForm", "CCPOC" + n, "CCP Output Compare " + n + " Configuration",
                   "Images\\Compare.bmp", true);
      }
      return Row("TOutputCompareCfgForm", "OC1", configured, "Images\\Compare.bmp", true);
    case 9:
      return Row("TSPICfgForm", "", configured, "Images\\SPI.bmp", true);
    case 10:
      return Row("TI2CCfgForm", "", "", "Images\\I2C.bmp", true);
    case 12:
      return Row("TCANCfgForm", "", configured, "Images\\CAN.bmp", true);
    case 13:
      return Row("TDCICfgForm", "", "", "Images\\DCI.bmp", true);
    case 14:
      if (Contains(caption, "10")) {
        if (IsDspDevice(deviceName)) return Row("TAToD10BitForm", "", "", "Images\\ADC.bmp", true);
        return Row("TAToD10BitTEQ27Form", "", "", "Images\\ADC.bmp", true);
      }
      return Row("TAToD12BitForm", "", "", "Images\\ADC.bmp", true);
    case 15:
      if (Contains(caption, "BOR/POR")) return Row("TBrownoutCfgForm", "", "", "Images\\Brownout.bmp", true);
      if (Contains(caption, "LVD")) return Row("TLVDCfgForm", "", "", "Images\\LVD.bmp", true);
      if (Contains(caption, "Watchdog")) return Row("TWatchdogCfgForm", "", "", "Images\\WDT.bmp", true);
      return PlacingRow{};
    default:
      return PlacingRow{};
  }
}

}  // namespace

AnsiString BuiltInCaption(std::int32_t item) {
  if (item == 1) return "Oscillator";
  if (item == 2) return "Interrupts and Traps";
  return AnsiString();
}

PlacingRow ChoosePlacing(std::int32_t group, std::int32_t item, const AnsiString& caption,
                         const AnsiString& deviceName) {
  if (group == 50) {
    if (item == 1) return Row("TClockCfgForm", "", "", "Images\\Oscillator.bmp", false);
    if (item == 2) return Row("TIntTrapCfgForm", "", "", "Images\\Interrupts.bmp", false);
    return PlacingRow{};
  }
  const AnsiString configured = caption + " Configuration";
  if (Contains(caption, "RTC")) return Row("TRTCCfgForm", "", configured, "Images\\RTC.bmp", true);
  if (Contains(caption, "UART")) return Row("TUARTCfgForm", "", configured, "Images\\Uart.bmp", false);
  if (Contains(caption, "USART")) return Row("TUARTCfgForm", "", configured, "Images\\Uart.bmp", false);
  if (Contains(caption, "CN")) return Row("TPXCNForm", "CN1", configured, "Images\\IOPort.bmp", false);
  if (group == 1) return Row("TDSPCfgForm", "", "", "Images\\Dsp.bmp", false);
  if (group == 16) {
    if (Contains(caption, "PSP")) return Row("TPSPCfgForm", "PSP", "", "Images\\IOPort.bmp", false);
    if (Contains(caption, "EMI")) return Row("TEMICfgForm", "EMI", "", "Images\\EMI.bmp", false);
    return PlacingRow{};
  }
  if (Contains(caption, "Port")) {
    for (char letter : AnsiString("ABCDEFGHJK"))
      if (caption == AnsiString("Port ") + letter)
        return Row("TPXPortForm", AnsiString("IOPort") + letter, "", "Images\\IOPort.bmp", true);
    return Row("", "", "", "Images\\IOPort.bmp", true);  // a row without a dialog
  }
  return GroupRow(group, caption, deviceName);
}

std::pair<AnsiString, AnsiString> CaptionLines(const AnsiString& caption) {
  AnsiString lines[2];
  int current = 0;
  std::vector<AnsiString> words;
  size_t at = 0;
  while (at < caption.size()) {
    while (at < caption.size() && caption[at] == ' ') ++at;
    size_t end = at;
    while (end < caption.size() && caption[end] != ' ') ++end;
    if (end > at) words.push_back(caption.substr(at, end - at));
    at = end;
  }
  for (const AnsiString& word : words) {
    AnsiString& line = lines[current];
    if (line.empty()) {
      line = word;
    } else if (line.size() + word.size() + 1 < 12) {
      line += " " + word;
    } else if (current == 0) {
      lines[1] = word;
      current = 1;
    } else if (line.size() < 12) {
      line += " " + word;
      line = line.substr(0, 10) + "..";
      break;
    }
    // Line 2 already has 12 or more characters: the word is dropped.
  }
  // Both lines are kept to the 39 characters of their buffers.
  return {lines[0].substr(0, 39), lines[1].substr(0, 39)};
}
