#include "shell/PlacingTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "dialogs/DialogFactory.h"
#include "dialogs/PlacedPeripheral.h"
#include "shell/Palette.h"
#include "testsupport/ModelFixture.h"

namespace {

struct PlacingCase {
  int group;
  int item;
  const char* caption;
  const char* dialog;
  const char* instance;
  const char* title;
  const char* icon;
  bool help;
};

const PlacingCase kPlacingCases[] = {
    {50, 1, "Oscillator", "TClockCfgForm", "", "", "Images\\Oscillator.bmp", false},
    {50, 2, "Interrupts and Traps", "TIntTrapCfgForm", "", "", "Images\\Interrupts.bmp", false},
    {0, 0, "RTC", "TRTCCfgForm", "", "RTC Configuration", "Images\\RTC.bmp", true},
    {11, 1, "UART2", "TUARTCfgForm", "", "UART2 Configuration", "Images\\Uart.bmp", false},
    {11, 2, "USART1", "TUARTCfgForm", "", "USART1 Configuration", "Images\\Uart.bmp", false},
    {2, 3, "CN", "TPXCNForm", "CN1", "CN Configuration", "Images\\IOPort.bmp", false},
    {1, 0, "DSP", "TDSPCfgForm", "", "", "Images\\Dsp.bmp", false},
    {16, 0, "PSP", "TPSPCfgForm", "PSP", "", "Images\\IOPort.bmp", false},
    {16, 1, "EMI", "TEMICfgForm", "EMI", "", "Images\\EMI.bmp", false},
    {2, 0, "Port B", "TPXPortForm", "IOPortB", "", "Images\\IOPort.bmp", true},
    {2, 9, "Port K", "TPXPortForm", "IOPortK", "", "Images\\IOPort.bmp", true},
    {2, 1, "Port Z", "", "", "", "Images\\IOPort.bmp", true},  // a row without a dialog
    {3, 0, "32-bit Timer 2/3", "TTimerCfgForm", "32bitTimer2", "32 Bit Timer 2/3 Configuration",
     "Images\\TimerR.bmp", true},
    {3, 1, "32-bit Timer 4/5", "TTimerCfgForm", "32bitTimer4", "32 Bit Timer 4/5 Configuration",
     "Images\\TimerR.bmp", true},
    {3, 2, "16-bit Timer 0", "TTimerCfgForm", "16bitZeroTimer0", "16 Bit Timer 0 Configuration",
     "Images\\TimerR.bmp", true},
    {3, 3, "16-bit Timer 2", "TTimerCfgForm", "16bitTimer2", "16 Bit Timer 2 Configuration",
     "Images\\TimerR.bmp", true},
    {3, 4, "16-bit Timer 5", "TTimerCfgForm", "16bitTimer5", "16 Bit Timer 5 Configuration",
     "Images\\TimerR.bmp", true},
    {3, 5, "16-bit QEI Timer", "TQEITimerCfgForm", "", "16 Bit QEI Timer Configuration", "Images\\TimerR.bmp",
     true},
    {3, 6, "8-bit Timer 0", "TTimerCfgForm", "8bitZeroTimer0", "8 Bit Timer 0 Configuration",
     "Images\\TimerR.bmp", true},
    {3, 7, "8-bit Timer 2", "TTimerCfgForm", "8bitTimer2", "8 Bit Timer 2 Configuration", "Images\\TimerR.bmp",
     true},
    {3, 8, "8-bit Timer 4", "TTimerCfgForm", "8bitTimer4", "8 Bit Timer 4 Configuration", "Images\\TimerR.bmp",
     true},
    {4, 0, "Async Counter 3", "TCounterCfgForm", "16bitAsyncCounter3", "16 Bit Async Counter 3 Configuration",
     "Images\\Counter.bmp", true},
    {4, 1, "Async Counter 1", "TCounterCfgForm", "16bitAsyncCounter1", "16 Bit Async Counter 1 Configuration",
     "Images\\Counter.bmp", true},
    {4, 2, "Sync Counter 2/3", "TCounterCfgForm", "32bitSyncCounter2", "32 Bit Sync Counter 2/3 Configuration",
     "Images\\Counter.bmp", true},
    {4, 3, "Sync Counter 4/5", "TCounterCfgForm", "32bitSyncCounter4", "32 Bit Sync Counter 4/5 Configuration",
     "Images\\Counter.bmp", true},
    {4, 4, "Sync Counter 2", "TCounterCfgForm", "16bitSyncCounter2", "16 Bit Sync Counter 2 Configuration",
     "Images\\Counter.bmp", true},
    {4, 5, "Sync Counter 9", "", "", "", "", false},  // a "Sync" caption without a number: no row
    {4, 6, "16-bit Counter 0", "TCounterCfgForm", "16bitZeroCounter0", "16 Bit Sync Counter 0 Configuration",
     "Images\\Counter.bmp", true},
    {4, 7, "8-bit Counter 0", "TCounterCfgForm", "8bitZeroCounter0", "8 Bit Sync Counter 0 Configuration",
     "Images\\Counter.bmp", true},
    {4, 8, "16-bit QEI Counter", "TQEICounterCfgForm", "", "16 Bit QEI Counter Configuration",
     "Images\\Counter.bmp", true},
    {5, 0, "QEI", "TQEICfgForm", "", "", "Images\\QEI.bmp", true},
    {6, 0, "PWM", "TPWMCfgForm", "", "", "Images\\PWM.bmp", true},
    {6, 3, "CCP PWM3", "TCCPPWMCfgForm", "CCPPWM3", "CCP PWM 3 Configuration", "Images\\PWM.bmp", true},
    {7, 0, "Input Capture", "TInputCaptureCfgForm", "IC1", "Input Capture Configuration", "Images\\Capture.bmp",
     true},
    {7, 2, "CCP IC2", "TCCPICCfgForm", "CCPIC2", "CCP Input Capture 2 Configuration", "Images\\Capture.bmp", true},
    {8, 0, "Output Compare", "TOutputCompareCfgForm", "OC1", "Output Compare Configuration",
     "Images\\Compare.bmp", true},
    {8, 5, "CCP OC5", "TCCPOCCfgForm", "CCPOC5", "CCP Output Compare 5 Configuration", "Images\\Compare.bmp",
     true},
    {8, 6, "Comparator", "TComparatorCfgForm", "Comparator", "Comparator Configuration", "Images\\Compare.bmp",
     true},
    {8, 7, "Cmp Voltage Ref", "TVoltageRefCfgForm", "VoltageRef", "Cmp Voltage Ref Configuration",
     "Images\\Compare.bmp", true},
    {9, 1, "SPI2", "TSPICfgForm", "", "SPI2 Configuration", "Images\\SPI.bmp", true},
    {10, 0, "I2C", "TI2CCfgForm", "", "", "Images\\I2C.bmp", true},
    {12, 0, "CAN1", "TCANCfgForm", "", "CAN1 Configuration", "Images\\CAN.bmp", true},
    {13, 0, "DCI", "TDCICfgForm", "", "", "Images\\DCI.bmp", true},
    {14, 1, "12-Bit A to D", "TAToD12BitForm", "", "", "Images\\ADC.bmp", true},
    {15, 0, "BOR/POR", "TBrownoutCfgForm", "", "", "Images\\Brownout.bmp", true},
    {15, 1, "LVD", "TLVDCfgForm", "", "", "Images\\LVD.bmp", true},
    {15, 2, "Watchdog Timer", "TWatchdogCfgForm", "", "", "Images\\WDT.bmp", true},
    {50, 3, "", "", "", "", "", false},
};

}  // namespace

TEST(PlacingTable, EachPaletteCaptionChoosesItsDialogInstanceTitleAndIcon) {
  for (const PlacingCase& c : kPlacingCases) {
    SCOPED_TRACE(std::string(c.caption) + " in group " + std::to_string(c.group));
    const PlacingRow row = ChoosePlacing(c.group, c.item, c.caption, "sxTEQ41F7250");
    EXPECT_EQ(row.matched, std::string(c.icon) != "");
    EXPECT_EQ(row.dialogClass, c.dialog);
    EXPECT_EQ(row.instanceName, c.instance);
    EXPECT_EQ(row.title, c.title);
    EXPECT_EQ(row.iconFile, c.icon);
    EXPECT_EQ(row.helpEnabled, c.help);
  }
}

TEST(PlacingTable, TheTenBitConverterDependsOnTheFamily) {
  EXPECT_EQ(ChoosePlacing(14, 0, "10-Bit A to D", "sxTEQ41F7250").dialogClass, "TAToD10BitForm");
  EXPECT_EQ(ChoosePlacing(14, 0, "10-Bit A to D", "TEQ27F452").dialogClass, "TAToD10BitTEQ27Form");
}

TEST(PlacingTable, EveryPaletteEntryReachesARowWithADialog) {
  ASSERT_EQ(PaletteEntries().size(), 75u);
  ASSERT_EQ(PaletteGroups().size(), 17u);
  for (const PaletteEntry& e : PaletteEntries()) {
    const PlacingRow row = ChoosePlacing(e.group, 0, e.caption, "sxTEQ41F7250");
    EXPECT_TRUE(row.matched && !row.dialogClass.empty()) << e.caption;
    // A row that names an instance names the palette entry's own.
    if (!row.instanceName.empty()) {
      EXPECT_EQ(row.instanceName, e.instanceName) << e.caption;
    }
  }
}

// Every row of the table, for every palette entry and both families and the
// two built-ins, names a dialog that the factory makes.
TEST(PlacingTable, EveryRowsDialogExists) {
  ModelFixture fx;  // an empty device: the dialogs find no instance and may say so
  std::vector<std::pair<int, AnsiString>> entries = {{50, "Oscillator"}, {50, "Interrupts and Traps"}};
  for (const PaletteEntry& e : PaletteEntries()) entries.emplace_back(e.group, e.caption);
  for (const char* device : {"sxTEQ41F7250", "TEQ27F452"})
    for (const auto& [group, caption] : entries) {
      const PlacingRow row = ChoosePlacing(group, caption == "Interrupts and Traps" ? 2 : 1, caption, device);
      ASSERT_TRUE(row.matched) << caption;
      PlacedPeripheral node;
      node.name = caption;
      std::unique_ptr<TForm> dialog(CreateConfigDialog(row.dialogClass, nullptr, &node, row.instanceName));
      EXPECT_NE(dialog, nullptr) << caption << " on " << device << ": " << row.dialogClass;
    }
}

TEST(PlacingTable, CaptionsSplitIntoAtMostTwoLines) {
  const struct {
    const char* caption;
    const char* line1;
    const char* line2;
  } cases[] = {
      {"UART1", "UART1", ""},
      {"Interrupts and Traps", "Interrupts", "and Traps"},
      {"16-bit QEI Counter", "16-bit QEI", "Counter"},
      {"Cmp Voltage Ref", "Cmp Voltage", "Ref"},
      {"  Port   A  ", "Port A", ""},
      {"aaaaaaaaa bbbbbbbbb cc dddd", "aaaaaaaaa", "bbbbbbbbb .."},
      {"a bbbbbbbbbbbbbbb ccc", "a", "bbbbbbbbbbbbbbb"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const auto lines = CaptionLines(c.caption);
    EXPECT_EQ(lines.first, c.line1) << c.caption;
    EXPECT_EQ(lines.second, c.line2) << c.caption;
  }
}
