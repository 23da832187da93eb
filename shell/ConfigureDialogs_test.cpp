// Every peripheral of the change-notification, port, motor PWM, CCP,
// capture and compare, comparator and voltage reference, SPI and I2C kinds
// that a bundled device has opens its own dialog from "Configure", and OK
// applies it.
#include <gtest/gtest.h>

#include <set>

#include "shell/ControlTestFixture.h"
#include "shell/Palette.h"
#include "shell/PlacingTable.h"

namespace {

const std::set<std::string> kDialogClasses = {
    "TPXCNForm",      "TPXPortForm",          "TPWMCfgForm",           "TCCPPWMCfgForm",
    "TCCPICCfgForm",  "TCCPOCCfgForm",        "TInputCaptureCfgForm",  "TOutputCompareCfgForm",
    "TComparatorCfgForm", "TVoltageRefCfgForm", "TSPICfgForm",         "TI2CCfgForm"};

// The page controls of the dialogs whose pages follow the device's pins.
const std::pair<const char*, const char*> kRunTimePages[] = {
    {"TPXCNForm", "PortPageControl"},
    {"TPXPortForm", "PortPageControl"},
    {"TInputCaptureCfgForm", "ICPageControl"},
    {"TOutputCompareCfgForm", "OCPageControl"}};

struct DeviceCase {
  const char* device;
  std::set<std::string> dialogs;  // the classes its peripherals open
};

void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.device; }

const std::set<std::string> kEightBit = {"TPXPortForm",    "TCCPPWMCfgForm",     "TCCPICCfgForm",
                                         "TCCPOCCfgForm",  "TComparatorCfgForm", "TVoltageRefCfgForm",
                                         "TSPICfgForm",    "TI2CCfgForm"};
const DeviceCase kDevices[] = {
    {"sxTEQ41F7250",
     {"TPXCNForm", "TPXPortForm", "TPWMCfgForm", "TInputCaptureCfgForm", "TOutputCompareCfgForm", "TSPICfgForm",
      "TI2CCfgForm"}},
    {"sxTEQ41F2011", {"TPXCNForm", "TPXPortForm", "TSPICfgForm", "TI2CCfgForm"}},
    {"TEQ27F452", kEightBit},
    {"TEQ27C452", kEightBit},
};

class ConfigureDialogs : public ControlTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(ConfigureDialogs, EachPeripheralOpensItsDialogAndOkAppliesIt) {
  ide.device.SetName(GetParam().device);
  CreateAndStart();
  Tick();
  ASSERT_TRUE(Form().HasDevice());
  const std::string device = GetParam().device;
  std::set<std::string> opened;
  for (const PaletteEntry& entry : PaletteEntries()) {
    if (!GetRepository()->GetFeatureInstances()->Find(entry.instanceName)) continue;
    const PlacingRow row = ChoosePlacing(entry.group, 0, entry.caption, device);
    if (!kDialogClasses.count(row.dialogClass)) continue;
    const std::string what = device + " " + entry.caption.c_str();
    ASSERT_TRUE(Drop(entry.group, entry.caption)) << what;
    PlacedPeripheral* node = Node(entry.caption);
    ASSERT_NE(node, nullptr) << what;
    ASSERT_NE(node->dialog, nullptr) << what;
    ASSERT_NE(node->fi, nullptr) << what;
    for (const auto& [dialogClass, pageControl] : kRunTimePages)
      if (row.dialogClass == dialogClass) {
        auto* pages = dynamic_cast<TPageControl*>(Automation::FindByName(node->dialog, pageControl));
        ASSERT_NE(pages, nullptr) << what;
        EXPECT_GT(pages->PageCount(), 0) << what;
      }
    messages.Clear();
    bool closed = false;
    ASSERT_TRUE(Configure(node->icon, [&](TForm& d) {
      // The motor PWM needs a period to compute its counts from.
      if (auto* period = dynamic_cast<TEdit*>(Automation::FindByName(&d, "motorPwmDesiredPeriod"))) {
        auto* pages = dynamic_cast<TPageControl*>(Automation::FindByName(&d, "PageControl1"));
        EXPECT_TRUE(pages->UserSelectPage(4));
        EXPECT_TRUE(period->UserSetText("1.0"));
      }
      Press(d, "OkBtn");
      closed = !d.ModalRunning();
      if (!closed) Press(d, "CancelBtn");
    })) << what;
    EXPECT_TRUE(closed) << what;
    EXPECT_TRUE(node->fi->IsInUse()) << what;
    // Only the warnings of a peripheral that needs another one.
    for (const MessageRecord& m : messages.Messages())
      EXPECT_TRUE(m.caption == "Error" && m.text.find(" is required but ") != std::string::npos)
          << what << ": " << m.caption << ": " << m.text;
    opened.insert(row.dialogClass);
  }
  EXPECT_EQ(opened, GetParam().dialogs);
}

INSTANTIATE_TEST_SUITE_P(BundledDevices, ConfigureDialogs, ::testing::ValuesIn(kDevices));

}  // namespace
