// The instruction clock as a person meets it: the clock in effect, the Fcy
// text the oscillator shows and the configuration saved agree, whatever was
// refused or not yet applied, and a restore in a new control gives the same
// clock, Fcy text and code.
#include <gtest/gtest.h>

#include <sstream>

#include "host/Commands.h"
#include "host/Session.h"
#include "testsupport/FileText.h"
#include "testsupport/TempFolder.h"

namespace {

const char kDevice[] = "sxTEQ41F7250";

std::string StartLines() {
  return "install-dir " + DefaultInstallDir() + "\nregister\ncreate\ndevice " + kDevice +
         "\nproject none\nsethost\nstart\n";
}

// What a session shows of the clock: the oscillator's Fcy field and the
// generated code.
const char kLook[] =
    "configure Oscillator\nexpect control fcy FCY\npress Cancel\ncode-show\n";

struct Played {
  bool ok = false;
  std::string output;
  std::vector<std::uint8_t> project;
};

Played Play(const std::string& lines, const std::vector<std::uint8_t>& project = {}) {
  std::ostringstream out;
  Played p;
  {
    Session s(out);
    s.quiet = true;
    s.projectStream = project;
    std::istringstream in(StartLines() + lines);
    p.ok = RunScript(s, in, "script");
    p.project = s.projectStream;
    std::string why;
    RunLine(s, "stop", why);
    RunLine(s, "release", why);
  }
  p.output = out.str();
  return p;
}

// The code window's text in a session's output.
std::string Code(const std::string& output) {
  const auto at = output.find("> code-show");
  const auto end = output.find("\n  ---\n", at);
  return at == std::string::npos || end == std::string::npos ? std::string() : output.substr(at, end - at);
}

std::string Look(const char* fcy) {
  std::string look = kLook;
  look.replace(look.find("FCY"), 3, fcy);
  return look;
}

struct ClockCase {
  const char* name;
  const char* lines;  // after the first tick
  const char* fcy;    // the Fcy text in effect after them
  int refusals;       // warnings that refused a clock
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class ClockSession : public ::testing::TestWithParam<ClockCase> {};

// A timer and a UART whose registers follow the clock, then the case's
// oscillator lines.
constexpr char kPeripherals[] =
    "drag \"16-bit Timer 4\"\nconfigure \"16-bit Timer 4\"\nset timerPeriod 5\npress OK\n"
    "drag UART1\nconfigure UART1\nset baudRate 9600\npress OK\n";
constexpr char kOscillator[] =
    "configure Oscillator\ncheck showAdvanced on\nchoose clockSource \"Primary Oscillator\"\n";

TEST_P(ClockSession, TheRestoreGivesTheClockTheFcyTextAndTheCodeOfTheSavingSession) {
  const ClockCase& c = GetParam();
  const Played saving =
      Play(std::string("tick\n") + kPeripherals + kOscillator + c.lines + "messages\n" + Look(c.fcy) + "save\n");
  ASSERT_TRUE(saving.ok) << saving.output;
  std::size_t refusals = 0;
  for (std::size_t at = 0; (at = saving.output.find("The instruction clock stays at", at)) != std::string::npos; ++at)
    ++refusals;
  EXPECT_EQ(refusals, static_cast<std::size_t>(c.refusals)) << saving.output;
  // A fresh load between the two puts the clock back to the default.
  ASSERT_TRUE(Play("tick\n").ok);
  const Played restoring = Play("load\ntick\n" + Look(c.fcy), saving.project);
  ASSERT_TRUE(restoring.ok) << restoring.output;
  EXPECT_FALSE(Code(saving.output).empty());
  EXPECT_EQ(Code(restoring.output), Code(saving.output));
}

INSTANTIATE_TEST_SUITE_P(
    Oscillator, ClockSession,
    ::testing::Values(
        // The first load's clock is the one the oscillator's settings give.
        ClockCase{"untouched", "press Cancel\n", "5.00", 0},
        ClockCase{"ok_without_apply", "choose primaryMode \"XT w/PLL x4\"\nset clockFreq 7.3728\npress OK\n", "7.37",
                  0},
        ClockCase{"zero_refused",
                  "choose primaryMode \"XT w/PLL x16\"\nset clockFreq 7.3728\npress Apply\n"
                  "set clockFreq 0.0\npress Apply\npress OK\n",
                  "29.49", 2},
        ClockCase{"negative_refused",
                  "choose primaryMode \"XT w/PLL x16\"\nset clockFreq 7.3728\npress OK\n"
                  "configure Oscillator\nset clockFreq -3\npress OK\n",
                  "29.49", 1},
        ClockCase{"text_refused", "set clockFreq abc\npress OK\n", "5.00", 1},
        ClockCase{"too_small_refused", "set clockFreq 1e-300\npress OK\n", "5.00", 1}));

// The bytes of a saved text as the stream holds them: its length, then it.
std::string Saved(const std::string& text) {
  std::string bytes(4, '\0');
  bytes[0] = static_cast<char>(text.size());
  return bytes + text;
}

// A configuration saved before an oscillator never applied held its clock
// texts (the document's "0" for both): restored, the setup report, a new
// save and the code all state the clock it counts with, 20 MHz.
TEST(OlderSave, OfAnOscillatorNeverAppliedStatesTheClockInEffect) {
  const Played saving =
      Play("tick\ndrag UART1\nconfigure UART1\nset baudRate 9600\npress OK\n" + Look("5.00") + "save\n");
  ASSERT_TRUE(saving.ok) << saving.output;
  std::string bytes(saving.project.begin(), saving.project.end());
  for (const auto& [setting, text] : {std::pair{"clockFreq", "20.0"}, std::pair{"fcy", "5.00"}}) {
    const std::string now = Saved(setting) + Saved(text);
    const auto at = bytes.find(now);
    ASSERT_NE(at, std::string::npos) << setting;
    bytes.replace(at, now.size(), Saved(setting) + Saved("0"));
  }
  TempFolder folder("older_save");
  const std::string report = folder.File("setup.txt");
  const Played restoring = Play("load\ntick\nmenu-run \"S&etup Report\"\nreport-save " + report +
                                    "\npress Close\n" + Look("5.00") + "save\n",
                                std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(restoring.ok) << restoring.output;
  EXPECT_NE(ReadWholeFile(report).find("    Hardware Clock Frequency (MHz)::  20.0\n    Fcy (MHz)::  5.00\n"),
            std::string::npos)
      << ReadWholeFile(report);
  EXPECT_EQ(Code(restoring.output), Code(saving.output));
  EXPECT_EQ(restoring.project, saving.project);
}

// The first clock, before any oscillator Apply, is the oscillator's: on the
// 8-bit device 115200 baud is 9.58 % off at 20 MHz / 4.
TEST(FirstClock, IsTheOneTheOscillatorsSettingsGive) {
  std::ostringstream out;
  Session s(out);
  s.quiet = true;
  std::istringstream in("install-dir " + DefaultInstallDir() +
                        "\nregister\ncreate\ndevice TEQ27F452\nproject none\nsethost\nstart\ntick\n"
                        "drag USART1\nconfigure USART1\nset baudRate 115200\npress Apply\n"
                        "expect control baudRateError 9.58\nexpect no-messages\npress Cancel\n");
  EXPECT_TRUE(RunScript(s, in, "script")) << out.str();
  std::string why;
  RunLine(s, "stop", why);
  RunLine(s, "release", why);
}

}  // namespace
