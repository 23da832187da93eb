// The workspace commands played in a session as a user runs them.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "host/Commands.h"
#include "host/Session.h"
#include "platform/canvas/Canvas.h"
#include "testsupport/TempPath.h"

namespace {

struct WorkspaceCase {
  const char* name;
  std::vector<std::string> lines;  // after the first load
  bool succeeds;                   // every line succeeds
  const char* output;              // a part of what the session prints
  const char* absent = nullptr;    // a text the session does not print
};

void PrintTo(const WorkspaceCase& c, std::ostream* os) { *os << c.name; }

class WorkspaceSession : public ::testing::TestWithParam<WorkspaceCase> {};

// Starts the plug-in on the bundled DSP device, plays the lines as typed
// input (a failing line is told and the next one runs), stops.
std::string Play(const std::vector<std::string>& lines, bool& allSucceeded) {
  std::ostringstream out;
  {
    Session s(out);
    s.quiet = true;
    std::vector<std::string> script = {"install-dir " + DefaultInstallDir(), "register", "create",
                                       "device sxTEQ41F7250", "project none", "sethost", "start", "tick"};
    script.insert(script.end(), lines.begin(), lines.end());
    script.insert(script.end(), {"stop", "release"});
    std::string text;
    for (const std::string& line : script) text += line + "\n";
    std::istringstream in(text);
    LineSource source(in, "test", true, nullptr);
    allSucceeded = RunLines(s, source);
  }
  return out.str();
}

// The lines after every palette entry of the DSP device was dragged onto
// the chip: more icons than one page of the icon area shows.
std::vector<std::string> WithEveryEntryPlaced(const std::vector<std::string>& lines) {
  std::vector<std::string> script;
  for (const char* entry :
       {"RTC", "DSP", "Port A", "Port B", "Port C", "Port D", "Port E", "Port F", "Port G", "CN", "32-bit Timer 2/3",
        "32-bit Timer 4/5", "16-bit Timer 1", "16-bit Timer 2", "16-bit Timer 3", "16-bit Timer 4", "16-bit Timer 5",
        "16-bit QEI Timer", "Sync Counter 2/3", "Sync Counter 4/5", "Async Counter 1", "Sync Counter 2",
        "Sync Counter 3", "Sync Counter 4", "Sync Counter 5", "16-bit QEI Counter", "QEI", "PWM", "Input Capture",
        "Output Compare", "SPI1", "SPI2", "I2C", "UART1", "UART2", "CAN1", "DCI", "12-Bit A to D", "BOR/POR", "LVD",
        "Watchdog Timer", "EMI"})
    script.push_back("drag \"" + std::string(entry) + "\"");
  script.insert(script.end(), lines.begin(), lines.end());
  return script;
}

}  // namespace

TEST_P(WorkspaceSession, PlaysAsExpected) {
  const WorkspaceCase& c = GetParam();
  bool succeeded = false;
  const std::string output = Play(c.lines, succeeded);
  EXPECT_EQ(succeeded, c.succeeds) << output;
  EXPECT_NE(output.find(c.output), std::string::npos) << output;
  if (c.absent) {
    EXPECT_EQ(output.find(c.absent), std::string::npos) << output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, WorkspaceSession,
    ::testing::Values(
        WorkspaceCase{"palette", {"palette"}, true, "  UART: UART1, UART2\n"},
        WorkspaceCase{"builtins", {"icons", "echo end"}, true, "\n  Interrupts and Traps: "},
        WorkspaceCase{"drop_on_pin", {"drag UART1 pin 30", "icons"}, true, "  UART1: dropped\n"},
        WorkspaceCase{"drop_outside", {"drag UART1 outside"}, true,
                      "  UART1: refused: a palette entry dropped off the chip picture places nothing (drag UART1 chip, "
                      "or pin N)\n"},
        WorkspaceCase{"placed_twice", {"drag UART1", "drag UART1"}, true,
                      "  UART1: dropped\n  UART1: refused: UART1 is on the chip already (drag-icon UART1 palette takes "
                      "it back)\n"},
        WorkspaceCase{"placed_twice_quoted", {"drag \"16-bit Timer 4\"", "drag \"16-bit Timer 4\""}, true,
                      "refused: 16-bit Timer 4 is on the chip already (drag-icon \"16-bit Timer 4\" palette takes it "
                      "back)\n"},
        WorkspaceCase{"unknown_entry", {"drag Nothing"}, false, "no palette entry Nothing"},
        WorkspaceCase{"not_configurable", {"hint 9"}, true, "  Pin 9 (MCLR) - Not Configurable  (hint window at most 160 pixels wide)\n"},
        WorkspaceCase{"free_pin", {"hint 1"}, true, ") - Not Assigned  (hint"},
        WorkspaceCase{"applied_pin", {"drag SPI1", "configure SPI1", "press OK", "hint 41"}, true,
                      "  Pin 41 (SDO1/RF8) - Claimed by SPI1-SDO1  (hint"},
        WorkspaceCase{"icon_menu", {"icon-menu Oscillator"}, true,
                      "  Configure\n  Error (disabled)\n  Zoom\n  Help (disabled)\n"},
        WorkspaceCase{"no_icon", {"popup Nothing Configure"}, false, "no icon Nothing"},
        WorkspaceCase{"zoom_unconfigured", {"drag UART1", "zoom UART1"}, true, "no zoom view for UART1"},
        WorkspaceCase{"zoom_close_without_zoom", {"zoom close"}, false, "no zoom view is open"},
        WorkspaceCase{"icons_hidden_by_zoom",
                      {"drag SPI1", "configure SPI1", "press OK", "zoom SPI1", "drag-icon SPI1", "tick",
                       "drag UART1", "popup Oscillator Zoom"},
                      false,
                      "  SPI1: refused: the zoom view covers the chip (zoom close)\n  clock at 100 ms, 1 timer ticks\n"
                      "  UART1: refused: the zoom view covers the chip (zoom close)\n"
                      "  failed: the icon Oscillator is not shown"},
        WorkspaceCase{"conflict",
                      {"drag \"32-bit Timer 2/3\"", "drag \"16-bit Timer 2\"", "configure \"32-bit Timer 2/3\"",
                       "press OK", "configure \"16-bit Timer 2\"", "press OK", "icons", "output"},
                      true, "Conflict:\nSFR:  T2CON\nClaimer #1:  16bitTimer2 [i2_T32]\nClaimer #2:  32bitTimer2 [i2_T32]\n"},
        WorkspaceCase{"conflict_icon",
                      {"drag \"32-bit Timer 2/3\"", "drag \"16-bit Timer 2\"", "configure \"32-bit Timer 2/3\"",
                       "press OK", "configure \"16-bit Timer 2\"", "press OK", "icons"},
                      true, ", Error item enabled\n"},
        WorkspaceCase{"removed_on_next_tick",
                      {"drag UART1", "drag-icon UART1", "tick", "icons"}, true, "  UART1: dropped\n  clock at",
                      "  UART1: n"},
        WorkspaceCase{"no_page_button", {"page down"}, false, "no page down button"},
        // The zoom view's restore brings the page buttons back with the icon
        // page, also when it follows the removal of a page button.
        WorkspaceCase{"page_buttons_after_a_zoom",
                      WithEveryEntryPlaced({"configure Oscillator", "press OK", "page down", "tick", "page up",
                                            "zoom Oscillator", "zoom close", "tick", "page down", "icons"}),
                      true, "  Oscillator: configured (hidden)\n  Interrupts and Traps: not configured (hidden)\n"
                            "  RTC: not configured (hidden)\n  DSP: not configured (hidden)\n"},
        // An icon removed while a zoom view is open leaves the others hidden
        // under the zoom view until it closes.
        WorkspaceCase{"removal_under_a_zoom",
                      WithEveryEntryPlaced({"configure Oscillator", "press OK", "drag-icon RTC", "zoom Oscillator",
                                            "tick", "icons", "zoom close", "tick", "page down"}),
                      true, "  Interrupts and Traps: not configured (hidden)\n  DSP: not configured (hidden)\n"},
        WorkspaceCase{"viewer", {"menu-run 8", "viewers"}, true,
                      "  PDF Documentation View: "},
        WorkspaceCase{"render_to_nowhere", {"render /proc/pelorin_none/x.png"}, false, "cannot write"}));

TEST(WorkspaceRender, TheChipViewIsWrittenAsAPicture) {
  const std::string path = TempPath("workspace_render.png");
  std::remove(path.c_str());
  bool succeeded = false;
  const std::string output = Play({"render " + path}, succeeded);
  EXPECT_TRUE(succeeded) << output;
  TBitmap picture;
  ASSERT_TRUE(picture.LoadFromFile(path));
  EXPECT_EQ(picture.Width(), 754);
  EXPECT_EQ(picture.Height(), 618);
  std::remove(path.c_str());
}
