// The dialogs whose pages follow the device's pins, the motor PWM, CCP,
// capture and compare, comparator, voltage reference, SPI and I2C dialogs,
// worked from session scripts on the bundled devices.
#include <gtest/gtest.h>

#include <sstream>

#include "host/Commands.h"
#include "host/Session.h"

namespace {

struct PeripheralCase {
  const char* name;
  const char* device;
  const char* lines;
  bool succeeds;
  const char* output;  // a part of what the session prints
};

void PrintTo(const PeripheralCase& c, std::ostream* os) { *os << c.name; }

class PeripheralDialogSession : public ::testing::TestWithParam<PeripheralCase> {};

TEST_P(PeripheralDialogSession, PlaysAsExpected) {
  const PeripheralCase& c = GetParam();
  std::ostringstream out;
  bool ok = false;
  {
    Session s(out);
    s.quiet = true;
    std::istringstream in("install-dir " + DefaultInstallDir() + "\nregister\ncreate\ndevice " + c.device +
                          "\nproject none\nsethost\nstart\ntick\n" + c.lines);
    ok = RunScript(s, in, "script");
    std::string why;
    RunLine(s, "stop", why);
    RunLine(s, "release", why);
  }
  EXPECT_EQ(ok, c.succeeds) << out.str();
  EXPECT_NE(out.str().find(c.output), std::string::npos) << out.str();
}

constexpr char kDsp[] = "sxTEQ41F7250";
constexpr char kEightBit[] = "TEQ27F452";

INSTANTIATE_TEST_SUITE_P(
    Commands, PeripheralDialogSession,
    ::testing::Values(
        // Pages made for the pins: the listing says which page a control is
        // on; a control on a page not shown refuses until its tab is shown.
        PeripheralCase{"cn_listing", kDsp, "drag CN\nconfigure CN\ndialog\npress Cancel\n", true,
                       "  CNPullupCN16  combo box  = \"Disabled\"  items: Disabled | Enabled  enabled  page \"CN16\"  "
                       "rect 132,82,81,21 needs 64\n"},
        PeripheralCase{"cn_page_not_shown", kDsp, "drag CN\nconfigure CN\nchoose changeNotificationCN5 Enabled\n",
                       false, "failed: changeNotificationCN5 is on the page \"CN5\", which is not shown"},
        PeripheralCase{"port_pages",
                       kEightBit,
                       "drag \"Port B\"\nconfigure \"Port B\"\ntab RB3\nchoose dataDirection3 Output\npress OK\n"
                       "configure \"Port B\"\ntab RB3\nexpect control dataDirection3 Output\npress Cancel\n",
                       true, "> expect control dataDirection3 Output"},
        PeripheralCase{"pwm_time_base",
                       kDsp,
                       "drag PWM\nconfigure PWM\ntab \"Time Base\"\nset motorPwmDesiredPeriod 0.05\npress Apply\n"
                       "expect control motorPeriodError 0.00\ntab \"PWM 4\"\ncheck motorPwm4FaultAEnable on\npress OK\n"
                       "expect no-messages\nicons\n",
                       true, "  PWM: configured\n"},
        // Capture channel 2 on Timer 3, which is not on the chip: OK warns
        // and closes.
        PeripheralCase{"capture_on_a_missing_timer",
                       kDsp,
                       "drag \"Input Capture\"\nconfigure \"Input Capture\"\ntab IC2\n"
                       "choose captureMode2 \"Every rising edge\"\nchoose timerSelection2 \"Timer 3\"\npress OK\n"
                       "expect message \"16 bit Timer 3 is required but not dragged onto chip\"\nicons\n",
                       true, "  Input Capture: configured\n"},
        PeripheralCase{"compare_on_its_timer",
                       kDsp,
                       "drag \"16-bit Timer 2\"\nconfigure \"16-bit Timer 2\"\npress OK\n"
                       "drag \"Output Compare\"\nconfigure \"Output Compare\"\ntab OC1\n"
                       "choose compareMode1 \"Compare toggles the pin\"\nchoose timerSelection1 \"Timer 2\"\npress OK\n"
                       "expect no-messages\necho done\n",
                       true, "> echo done"},
        PeripheralCase{"i2c_master_leaves_the_slave_page_disabled",
                       kDsp, "drag I2C\nconfigure I2C\ntab Slave\nset nodeAddr 12\n", false,
                       "failed: nodeAddr is disabled"},
        PeripheralCase{"i2c_slave",
                       kDsp,
                       "drag I2C\nconfigure I2C\nchoose mode \"Slave, 7bit\"\nset nodeAddr 12\npress OK\n"
                       "configure I2C\nexpect control PageControl1 Slave\nexpect control nodeAddr 12\npress Cancel\n",
                       true, "> expect control nodeAddr 12"},
        PeripheralCase{"spi_clocked_by_timer_2",
                       kEightBit,
                       "drag SPI1\nconfigure SPI1\nchoose prescaleA \"1:1\"\npress Apply\n"
                       "expect message \"8 bit Timer 2 is required but not dragged onto chip\"\nmessages\n"
                       "expect control baudRate \"\"\nexpect control defineByTimer2 \"(defined by Timer 2)\"\n"
                       "choose prescaleA \"1:16\"\npress Apply\nexpect no-messages\ndialog\npress OK\n",
                       true, "  baudRate  read-only edit  = \"312.50\"  enabled  page \"Master\"  rect 258,323,190,21 needs 38\n"},
        PeripheralCase{"ccp_pwm_on_its_timer",
                       kEightBit,
                       "drag \"8-bit Timer 2\"\nconfigure \"8-bit Timer 2\"\npress OK\n"
                       "drag \"CCP PWM2\"\nconfigure \"CCP PWM2\"\nset desiredDuty 50\npress OK\nexpect no-messages\n"
                       "icons\n",
                       true, "  CCP PWM2: configured\n"},
        PeripheralCase{"ccp_compare_warns",
                       kEightBit,
                       "drag \"CCP OC2\"\nconfigure \"CCP OC2\"\nchoose timeBase \"Timer 1\"\npress OK\nmessages\n", true,
                       "  [plain] Error: 16 bit Timer 1 is required but not dragged onto chip\n"},
        PeripheralCase{"comparator_needs_the_reference",
                       kEightBit,
                       "drag Comparator\nconfigure Comparator\nchoose mode \"4 Inputs Multiplexed to 2 Comparators\"\n"
                       "press OK\nmessages\n",
                       true, "  [plain] Error: Voltage Reference is required but not dragged onto chip\n"},
        PeripheralCase{"voltage_reference_equation",
                       kEightBit,
                       "drag \"Cmp Voltage Ref\"\nconfigure \"Cmp Voltage Ref\"\n"
                       "choose range \"0.00 to 0.625 CVrsrc with 1/24 Step Size\"\npress Apply\n"
                       "expect control equation \"(CVR3:0/24) * CVrsrc\"\npress OK\n",
                       true, "> expect control equation \"(CVR3:0/24) * CVrsrc\""}));

}  // namespace
