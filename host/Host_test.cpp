// The host program played on small scripts, as a user runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/Commands.h"
#include "testsupport/FileText.h"
#include "testsupport/TempPath.h"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string output;
};

// Runs the program with args, in folder when one is given.
RunResult RunPelorin(const std::string& args, const std::string& folder = "") {
  RunResult r;
  std::string command = (folder.empty() ? "" : "cd '" + folder + "' && ") + PX_PELORIN + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf;
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) r.output.append(buf.data(), n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::string WriteScript(const std::string& name, const std::string& text) {
  std::string path = TempPath(name);
  std::ofstream(path) << text;
  return path;
}

const std::string kStart =
    "register\ncreate\ndevice sxTEQ41F7250\nproject " + TempPath("project") + "\nsethost\nstart\n";

struct ScriptCase {
  const char* name;
  std::string script;
  int exitCode;
  const char* output;  // a part of what the program prints
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class HostScripts : public ::testing::TestWithParam<ScriptCase> {
 protected:
  // A project whose configuration ends inside the framework's part.
  static void SetUpTestSuite() { std::ofstream(TempPath("short.pxcfg")) << "TPF0\x07\x00"; }
  static void TearDownTestSuite() {
    for (const char* name : {"short.pxcfg", "rt.pxcfg"}) std::remove(TempPath(name).c_str());
  }
};

TEST_P(HostScripts, RunAsExpected) {
  const ScriptCase& c = GetParam();
  const std::string script = WriteScript(std::string(c.name) + ".pxs", c.script);
  RunResult r = RunPelorin("run " + script);
  std::remove(script.c_str());
  EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
  EXPECT_NE(r.output.find(c.output), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostScripts,
    ::testing::Values(
        ScriptCase{"first_load", std::string(kStart) + "tick\nexpect no-messages\nexpect menu-items 11\n"
                   "expect channels 1\nstop\nrelease\nexpect host-refs 0\n", 0, "control released"},
        ScriptCase{"round_trip", std::string(kStart) + "tick\nsave\nsave-file " + TempPath("rt.pxcfg") +
                   "\nstop\nrelease\ncreate\nsethost\nstart\nload\nexpect result S_OK\ntick\nsave\n"
                   "expect stream-equals " + TempPath("rt.pxcfg") + "\nstop\nrelease\n", 0, "load: S_OK"},
        ScriptCase{"start_twice", std::string(kStart) + "start\nexpect channels 1\nexpect menu-items 11\ntick\n"
                   "start\nexpect result S_FALSE\nstop\nrelease\n", 0, "start: S_FALSE"},
        ScriptCase{"save_after_stop", std::string(kStart) + "tick\nstop\nsave\nexpect result E_UNEXPECTED\n"
                   "release\n", 0, "save: E_UNEXPECTED"},
        ScriptCase{"truncated_project", std::string(kStart) + "tick\nstop\nrelease\nload-file " +
                   TempPath("short.pxcfg") + "\ncreate\nsethost\nstart\nload\nexpect result E_FAIL\n"
                   "tick\nsave\nexpect result E_FAIL\nstop\nrelease\n", 0, "load: E_FAIL"},
        ScriptCase{"unsupported_device", "register\ncreate\ndevice NoSuchChip\nsethost\nstart\ntick\n"
                   "expect message \"Device NoSuchChip not currently supported.\"\nstop\nrelease\n", 0,
                   "[message warning] Device Parameters: Device NoSuchChip not currently supported."},
        ScriptCase{"menu_command", std::string(kStart) + "tick\nmenu-run \"&Pin Assignment Report\"\n"
                   "press Close\nexpect result S_OK\nmenu-run 1\nexpect result NOT_HANDLED\nmenu-run 10\npress Close\n"
                   "stop\nrelease\n", 0, "menu-run: S_OK"},
        ScriptCase{"release_in_a_dialog", std::string(kStart) + "tick\nconfigure Oscillator\nrelease\n", 1,
                   "failed: dialog \"Oscillator Configuration\" is open: press OK, Cancel or Close first"},
        ScriptCase{"unregistered", "create\n", 1, "failed: the class PXActiveXForm.PXForm is not registered"},
        ScriptCase{"unregister", "register\nunregister\ncreate\n", 1, "is not registered"},
        ScriptCase{"failing_expect", std::string(kStart) + "expect channels 2\n", 1,
                   ":7: expect channels 2\n  failed: 1 channels are open"},
        ScriptCase{"unknown_command", "frobnicate\n", 1, "failed: unknown command \"frobnicate\""},
        ScriptCase{"wrong_arguments", "tick 1 2\n", 1, "failed: usage: tick [N]"},
        ScriptCase{"no_control", "start\n", 1, "failed: no control"},
        ScriptCase{"load_folder", "echo a\nload-file /\n", 1, ":2: load-file /\n  failed: cannot read /: Is a directory"},
        ScriptCase{"save_onto_device", "load-file shell/testdata/reposload_corpus/teq27f_usart.pxcfg\nsave-file /dev/full\n", 1,
                   ":2: save-file /dev/full\n  failed: cannot write /dev/full: it is not a regular file"}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST(HostProgram, UsageAndCheck) {
  struct Case {
    std::string args;
    int exitCode;
    const char* output;
  };
  const Case cases[] = {
      {"--help", 0, "check [--install-dir DIR] DEVICE"},
      {"", 2, "usage: pelorin"},
      {"check", 2, "usage: pelorin"},
      {"check a b", 2, "usage: pelorin"},
      {"check --install-dir", 2, "usage: pelorin"},
      {"check --bogus sxTEQ41F7250", 2, "usage: pelorin"},
      {"run", 2, "usage: pelorin"},
      {"run /no/such/script.pxs", 1, "cannot read /no/such/script.pxs: No such file or directory"},
      {"run /", 1, "cannot read /: Is a directory"},
      {"run /dev/zero", 1, "cannot read /dev/zero: larger than"},
      {"check sxTEQ41F7250", 0, "Device: sxTEQ41F7250"},
      {"check TEQ27C452", 0, "Device: TEQ27C452"},
      {"check sxTEQ41F7250", 0, "\nDerived values:\n  RTC\n    timerPeriod -> i1_PR = "},
      {"check NoSuchChip", 1, "Device NoSuchChip not currently supported."},
      {"check --install-dir /no/such/folder sxTEQ41F7250", 1, "not currently supported"},
      {"check ../XML/sxTEQ41F7250", 1, "not currently supported"},
  };
  for (const Case& c : cases) {
    RunResult r = RunPelorin(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.output), std::string::npos) << c.args << "\n" << r.output;
  }
}

// A copy of the bundled install that lacks the code template: the load goes
// on after its message, and the check fails.
TEST(HostProgram, CheckFailsOnADamagedInstall) {
  const std::filesystem::path install = TempPath("damaged_install");
  std::filesystem::copy(std::string(PX_SOURCE_DIR) + "/data/install", install,
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(install / "dlls/XML/sxTEQ41F_CodeTemplate.xml");
  RunResult r = RunPelorin("check --install-dir " + install.string() + " sxTEQ41F7250");
  std::filesystem::remove_all(install);
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("Messages: 1\n  [File not Found Error] Error code template XML file: "), std::string::npos)
      << r.output;
}

TEST(HostProgram, ShellReadsCommandsAndGoesOnAfterAFailure) {
  std::string input = WriteScript("shell_input.txt", "register\ncreate\nbogus\ngetname\nrelease\n");
  RunResult r = RunPelorin("shell < " + input);
  std::remove(input.c_str());
  EXPECT_EQ(r.exitCode, 1) << r.output;
  EXPECT_NE(r.output.find("failed: unknown command \"bogus\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("name: Pelorin"), std::string::npos) << r.output;
}

// The demo writes its files into the folder it runs in, and nowhere else.
TEST(HostProgram, DemoSessionRunsInItsFolder) {
  const std::filesystem::path folder = TempPath("demo");
  std::filesystem::create_directories(folder);
  RunResult r = RunPelorin("run " + std::string(PX_SOURCE_DIR) + "/data/demo/session.pxs", folder.string());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  for (const char* file : {"uart.png", "chip.png", "pins.pdf", "setup.txt", "project.pxcfg", "project/init_px.h"})
    EXPECT_TRUE(std::filesystem::exists(folder / file)) << file;
  std::filesystem::remove_all(folder);
}

// The mistakes a newcomer makes on the way in, with only the README and
// --help: each failed line says what to do next, in these words.
struct Mistake {
  const char* name;
  const char* how;  // "run" a script, "shell" with the text as input, or "args" to the program
  std::string text;
  int exitCode;
  std::string says;               // a part of what the program prints
  const char* absent = nullptr;   // a text it does not print
};

void PrintTo(const Mistake& c, std::ostream* os) { *os << c.name; }

const std::string kLoaded = kStart + "tick\n";

// The bundled install with the 28-pin device's icon area cut to one slot,
// so that the second built-in icon stands on the next page.
std::filesystem::path OneSlotInstall() { return TempPath("one_slot_install"); }

class NewcomerMistakes : public ::testing::TestWithParam<Mistake> {
 protected:
  static void SetUpTestSuite() {
    std::filesystem::remove_all(OneSlotInstall());
    std::filesystem::copy(std::filesystem::path(PX_SOURCE_DIR) / "data/install", OneSlotInstall(), std::filesystem::copy_options::recursive);
    const std::filesystem::path pins = OneSlotInstall() / "dlls/XML/sxTEQ41F2011 SPDIP28 PinsDefinitions.xml";
    std::string xml = ReadWholeFile(pins);
    for (const auto& [attribute, value] : {std::pair<std::string, std::string>{"leftTopY", "400"}, {"pinHeight", "70"}}) {
      const std::size_t at = xml.find(" " + attribute + "=\"");
      ASSERT_NE(at, std::string::npos) << attribute;
      const std::size_t from = at + attribute.size() + 3;
      xml.replace(from, xml.find('"', from) - from, value);
    }
    std::ofstream(pins) << xml;
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(OneSlotInstall()); }
};

TEST_P(NewcomerMistakes, SayWhatToDoNext) {
  const Mistake& c = GetParam();
  std::string text = c.text;
  for (std::size_t at; (at = text.find("$ONE_SLOT")) != std::string::npos;)
    text.replace(at, 9, OneSlotInstall().string());
  const std::string how = c.how;
  const std::string file = how == "args" ? "" : WriteScript(std::string(c.name) + ".txt", text);
  RunResult r = RunPelorin(how == "args" ? text : how == "run" ? "run " + file : "shell < " + file);
  if (!file.empty()) std::remove(file.c_str());
  EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
  EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  if (c.absent) {
    EXPECT_EQ(r.output.find(c.absent), std::string::npos) << r.output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NewcomerMistakes,
    ::testing::Values(
        Mistake{"create_first", "run", "create\n", 1,
                "failed: the class PXActiveXForm.PXForm is not registered (run register first)"},
        Mistake{"start_without_host", "run", "register\ncreate\ndevice sxTEQ41F7250\nstart\n", 1,
                ":4: start\n  failed: the plug-in has no IDE object: run sethost, then start"},
        Mistake{"palette_before_tick", "run", kStart + "palette\n", 1,
                "failed: the device is not loaded yet: it loads on the first tick after start (run tick)"},
        Mistake{"drag_before_tick", "run", kStart + "drag UART1\n", 1,
                "failed: the device is not loaded yet: it loads on the first tick after start (run tick)"},
        Mistake{"configure_before_tick", "run", kStart + "configure Oscillator\n", 1,
                "failed: the device is not loaded yet: it loads on the first tick after start (run tick)"},
        Mistake{"hint_before_tick", "run", kStart + "hint 9\n", 1,
                "failed: the device is not loaded yet: it loads on the first tick after start (run tick)"},
        Mistake{"code_before_tick", "run", kStart + "code-show\n", 1,
                ":7: code-show\n  failed: the device is not loaded yet: it loads on the first tick after start "
                "(run tick)"},
        Mistake{"icon_on_next_page", "run",
                "install-dir $ONE_SLOT\nregister\ncreate\ndevice sxTEQ41F2011\nproject none\nsethost\nstart\ntick\n"
                "configure \"Interrupts and Traps\"\n",
                1, "failed: the icon Interrupts and Traps is on another page of the icon area (page down)"},
        Mistake{"icon_on_previous_page", "run",
                "install-dir $ONE_SLOT\nregister\ncreate\ndevice sxTEQ41F2011\nproject none\nsethost\nstart\ntick\n"
                "page down\ntick\nclick Oscillator\n",
                1, "failed: the icon Oscillator is on another page of the icon area (page up)"},
        Mistake{"icon_under_zoom", "run",
                kLoaded + "drag SPI1\nconfigure SPI1\npress OK\nzoom SPI1\npopup Oscillator Zoom\n", 1,
                "failed: the icon Oscillator is not shown while the zoom view is open (zoom close)"},
        // The 8-bit device calls its serial port USART1.
        Mistake{"entry_of_another_family", "run",
                "register\ncreate\ndevice TEQ27F452\nproject none\nsethost\nstart\ntick\ndrag UART1\n", 1,
                "failed: no palette entry UART1; there are: USART1, Port A, "},
        Mistake{"icon_misspelt", "run", kLoaded + "click Oscilator\n", 1,
                "failed: no icon Oscilator; there are: Oscillator, Interrupts and Traps (icons lists them)"},
        Mistake{"control_misspelt", "run", kLoaded + "configure Oscillator\nset primaryMod 1\n", 1,
                "failed: the dialog has no control primaryMod; there are: primaryMode, primaryModeLabel, GenGrp, "
                "fcyLabel, fcy, ApplyBtn, clockFreq, showAdvanced, AdvOscGrp, aux32Khz, OkBtn, CancelBtn and 8 more "
                "(dialog lists them)"},
        Mistake{"page_misspelt", "run", kLoaded + "drag UART1\nconfigure UART1\ntab Transmiter\n", 1,
                "failed: the dialog has no page Transmiter; there are: Transmitter"},
        Mistake{"no_pages_at_all", "run", kLoaded + "configure Oscillator\ntab Transmitter\n", 1,
                "failed: the dialog has no page Transmitter (there are none)"},
        Mistake{"button_misspelt", "run", kLoaded + "configure Oscillator\npress Aply\n", 1,
                "failed: the dialog has no button Aply; there are: Apply, "},
        Mistake{"menu_row_misspelt", "run", kLoaded + "menu-run \"Pins Report\"\n", 1,
                "failed: no Tools menu row Pins Report; there are: "},
        Mistake{"menu_id_unknown", "run", kLoaded + "menu-run 99\necho after\n", 1,
                ":8: menu-run 99\n  failed: no Tools menu row 99 that the plug-in handles; there are: 9, ",
                "after"},
        Mistake{"menu_before_start", "run", "register\ncreate\nmenu-run 2\n", 1,
                "failed: the Tools menu holds nothing of the plug-in: it adds its rows on start (run start)"},
        Mistake{"code_save_without_folder", "run",
                "register\ncreate\ndevice sxTEQ41F7250\nproject none\nsethost\nstart\ntick\ncode-save\n", 1,
                "failed: no project folder is open: give the folder to save in (code-save FOLDER [NAME]) or open "
                "one first (project DIR)"},
        Mistake{"shell_quit", "shell", "register\nquit\necho after quit\n", 0, "  register: S_OK\n", "after quit"},
        Mistake{"shell_exit_after_failure", "shell", "bogus\nexit\necho after exit\n", 1,
                "  failed: unknown command \"bogus\"", "after exit"},
        Mistake{"shell_end_after_failure", "shell", "bogus\necho still here\n", 1, "  still here\n"},
        // The device the first tick found nothing to load for, and why.
        Mistake{"no_device_chosen", "run", "register\ncreate\nproject none\nsethost\nstart\ntick\npalette\n", 1,
                "failed: no device was chosen when the plug-in loaded (device NAME chooses one): release the control, "
                "then create, sethost, start and tick again"},
        Mistake{"device_not_supported", "run",
                "register\ncreate\ndevice NoSuchChip\nproject none\nsethost\nstart\ntick\ndrag UART1\n", 1,
                "holds no dlls/XML/NoSuchChip.xml, and no bundled device has that name (they are TEQ27C452, "
                "TEQ27F452, sxTEQ41F2011 and sxTEQ41F7250): release the control"},
        Mistake{"install_folder_without_the_device", "run",
                "install-dir /proc/no/such/install\n" + kStart + "tick\n", 0,
                "  no device is shown: the install folder /proc/no/such/install holds no device sxTEQ41F7250 (no "
                "dlls/XML/sxTEQ41F7250.xml there); the bundled install folder "},
        Mistake{"check_in_an_install_folder_without_the_device", "args",
                "check --install-dir /proc/no/such/install TEQ27F452", 1,
                "\nWhy: the install folder /proc/no/such/install holds no device TEQ27F452 (no dlls/XML/TEQ27F452.xml "
                "there)"},
        Mistake{"device_name_not_exact", "run", "device teq27f452\necho set\n", 0,
                "  warning: no bundled device is named teq27f452 (names are compared exactly): the bundled one is "
                "TEQ27F452 (device TEQ27F452)\n> echo set"},
        Mistake{"device_name_unknown", "run", "device TEQ27X\n", 0,
                "  warning: no bundled device is named TEQ27X (names are compared exactly): they are TEQ27C452, "
                "TEQ27F452, sxTEQ41F2011 and sxTEQ41F7250\n"},
        Mistake{"check_name_not_exact", "args", "check teq27f452", 0,
                "\nWarning: no bundled device is named teq27f452 (names are compared exactly): the bundled one is "
                "TEQ27F452 (check TEQ27F452); a session with this name generates no code\n"},
        Mistake{"device_after_the_first_tick", "run", kLoaded + "device TEQ27F452\n", 0,
                "  the control took its device at its first tick and keeps it: a new control (release, create, "
                "sethost, start, tick) loads TEQ27F452\n"},
        Mistake{"tick_before_start", "run", "register\ncreate\ndevice sxTEQ41F7250\nsethost\ntick\n", 1,
                "failed: the plug-in is not started: its first tick loads the device, and only after start (run "
                "sethost, then start)"},
        Mistake{"start_after_stop", "run", kLoaded + "stop\nstart\n", 1,
                "  start: E_FAIL\n" + TempPath("start_after_stop.txt") + ":9: start\n  failed: a stopped control "
                "does not start again: release it and create a new one"},
        Mistake{"drag_after_stop", "run", kLoaded + "stop\ndrag UART1\n", 1,
                "failed: the plug-in was stopped, and a stopped control shows no device again: release it and create "
                "a new one"},
        Mistake{"show_after_stop", "run", kLoaded + "stop\nshow\n", 0,
                "  show: E_FAIL\n    why: stop gave the IDE object back: a stopped control does not start again"},
        Mistake{"load_after_the_first_tick", "run", kLoaded + "save\nload\n", 0,
                "  load: E_UNEXPECTED\n    why: the control shows a device already: a configuration is loaded only "
                "after start and before the first tick (release, create, sethost, start, load, then tick)"},
        Mistake{"save_before_the_device", "run", kStart + "save\n", 0,
                "  save: E_UNEXPECTED\n    why: The configuration was not saved: no device is loaded yet."},
        // The project and the files that hold a configuration.
        Mistake{"project_without_configuration", "run", kStart + "load\ntick\nexpect no-messages\n", 0,
                "  the project holds no configuration: the control starts empty\n  init-new: S_OK\n",
                "could not be read"},
        Mistake{"save_file_says_what_it_wrote", "run",
                "load-file shell/testdata/reposload_corpus/teq27f_usart.pxcfg\nsave-file " + TempPath("copy.pxcfg") + "\n",
                0, TempPath("copy.pxcfg") + ": 1477 bytes\n"},
        Mistake{"load_file_alone", "run", "load-file shell/testdata/reposload_corpus/teq27f_usart.pxcfg\n", 0,
                ": load gives them to a control (after its start, before its first tick)\n"},
        Mistake{"save_says_where", "run", kLoaded + "save\n", 0,
                " bytes of configuration (kept in this session's project, as the IDE keeps them in its project "
                "file; save-file FILE writes them to a file)\n"},
        Mistake{"project_folder_missing", "run", "project /proc/no/such/project\n", 0,
                "  the folder /proc/no/such/project does not exist; the project is opened on it all the same\n"},
        // Behind an open dialog.
        Mistake{"drag_behind_a_dialog", "run", kLoaded + "configure Oscillator\ndrag UART1\n", 1,
                "failed: dialog \"Oscillator Configuration\" is open: press OK, Cancel or Close first"},
        Mistake{"configure_behind_a_dialog", "shell", kLoaded + "configure Oscillator\nconfigure Oscillator\npress Cancel\n",
                1, "failed: dialog \"Oscillator Configuration\" is open: press OK, Cancel or Close first"},
        Mistake{"code_behind_a_dialog", "run", kLoaded + "configure Oscillator\ncode-show\n", 1,
                "failed: dialog \"Oscillator Configuration\" is open: press OK, Cancel or Close first"},
        Mistake{"palette_behind_a_dialog", "shell", kLoaded + "drag SPI1\nconfigure SPI1\npalette\npress Cancel\n", 0,
                "  (behind the dialog \"SPI1 Configuration\" only the open group's entries are seen)\n  RTC: (closed)\n",
                "Timers: 16-bit"},
        Mistake{"state_behind_a_dialog", "shell",
                kLoaded + "drag UART1\nconfigure UART1\ndirty\nicons\npress Cancel\n", 0,
                "  dirty: S_OK (yes: the configuration has changes that are not saved)\n  Oscillator: not configured\n"
                "  Interrupts and Traps: not configured\n  UART1: not configured\n"},
        // Refusals with their reasons.
        Mistake{"drag_a_placed_entry", "run", kLoaded + "drag UART1\ndrag UART1\n", 0,
                "  UART1: refused: UART1 is on the chip already (drag-icon UART1 palette takes it back)\n"},
        Mistake{"drop_off_the_chip", "run", kLoaded + "drag UART1 outside\n", 0,
                "  UART1: refused: a palette entry dropped off the chip picture places nothing (drag UART1 chip, or "
                "pin N)\n"},
        Mistake{"icon_back_to_the_palette", "run", kLoaded + "drag UART1\ndrag-icon UART1 palette\nicons\n", 0,
                "  UART1: dropped\n  clock at 100 ms: the tick that removes UART1 ran\n", "  UART1: not configured"},
        // Ending a session with a dialog open, and failures in a dialog.
        Mistake{"shell_quit_in_a_dialog", "shell", kLoaded + "configure Oscillator\nquit\necho after quit\n", 1,
                "input:9: the session quit while the dialog \"Oscillator Configuration\" was open; it is cancelled\n"
                "  dialog \"Oscillator Configuration\" closed\n", "after quit"},
        Mistake{"shell_ends_in_a_dialog", "shell", kLoaded + "configure Oscillator\n", 1,
                "input:8: the input ended while the dialog \"Oscillator Configuration\" was open; it is cancelled\n"
                "  dialog \"Oscillator Configuration\" closed\n"},
        Mistake{"shell_failure_in_a_dialog", "shell", kLoaded + "configure Oscillator\nset nothing 1\npress Cancel\n", 1,
                "  failed: the dialog has no control nothing"},
        // Small words.
        Mistake{"help_of_a_command", "shell", "help drag\n", 0,
                "  usage: drag ENTRY [chip|pin N|outside]\n  drags a palette entry onto the chip"},
        Mistake{"help_of_no_command", "shell", "help drg\n", 1, "  failed: no command drg; there are: drag, "},
        Mistake{"control_on_a_hidden_group", "run", kLoaded + "configure Oscillator\nchoose primaryMode XT\n", 1,
                "failed: primaryMode is on AdvOscGrp, which is not shown: the check box showAdvanced (\"View Advanced "
                "Oscillator Settings\") shows it (check showAdvanced on)"},
        Mistake{"name_with_blanks_unquoted", "run", kLoaded + "configure Interrupts and Traps\n", 1,
                "failed: usage: configure ICON (quote a name with blanks: configure \"Interrupts and Traps\")"},
        Mistake{"text_with_blanks_unquoted", "run", kLoaded + "configure Oscillator\nset clockFreq 7.37 MHz\n", 1,
                "failed: usage: set NAME TEXT (quote a name with blanks: set clockFreq \"7.37 MHz\")"},
        Mistake{"entry_with_blanks_unquoted", "run", kLoaded + "drag 16-bit Timer 4\n", 1,
                "failed: no palette entry 16-bit (a name with blanks is quoted: drag \"16-bit Timer 4\")"},
        Mistake{"count_with_blanks", "run", "tick 1 2\n", 1, "failed: usage: tick [N]\n", "quote"},
        Mistake{"drop_on_a_pin_without_its_number", "run", kLoaded + "drag UART1 pin\n", 1,
                "failed: pin takes the pin's number (pin N)"},
        Mistake{"press_without_a_dialog", "run", kLoaded + "press OK\n", 1,
                "failed: no dialog is open (configure ICON, system-parameters or menu-run opens one)"},
        Mistake{"control_on_a_page_not_shown", "run", kLoaded + "drag UART1\nconfigure UART1\ncheck transmitEnable on\n",
                1, "failed: transmitEnable is on the page \"Transmitter\", which is not shown (tab Transmitter shows it)"},
        Mistake{"item_in_the_wrong_case", "run",
                kLoaded + "configure Oscillator\ncheck showAdvanced on\nchoose primaryMode \"xt w/pll x4\"\n", 1,
                "failed: primaryMode has no item \"xt w/pll x4\"; there are: XT w/PLL x4, XT w/PLL x8, "},
        Mistake{"save_pressed_in_the_preview", "run", kLoaded + "menu-run 3\npress Save\npress Close\n", 0,
                "  save dialog \"Save Report\" cancelled: no file name is typed into it here (report-save FILE and "
                "code-save [FOLDER [NAME]] give one)\n"},
        Mistake{"create_twice", "run", "register\ncreate\ncreate\n", 1,
                "failed: a control exists already (release it first to make a new one)"},
        Mistake{"zoom_of_a_peripheral_not_configured", "run", kLoaded + "drag UART1\nzoom UART1\n", 0,
                "  no zoom view for UART1 (a peripheral shows its pins once configured: configure UART1, then press "
                "OK)\n"},
        Mistake{"zoom_closed_then_configure", "run",
                kLoaded + "drag SPI1\nconfigure SPI1\npress OK\nzoom SPI1\nzoom close\nconfigure SPI1\npress Cancel\n", 0,
                "  clock at 100 ms: the tick that closes the zoom view ran\n> configure SPI1\n"
                "  dialog \"SPI1 Configuration\" is open\n"},
        // A package change reloads the device as the dialog closes: the
        // lines after it work the new package, on an empty chip.
        Mistake{"package_change", "run",
                "register\ncreate\ndevice sxTEQ41F2011\nproject none\nsethost\nstart\ntick\ndrag UART1\n"
                "system-parameters\nchoose PackageTypeCombo SOIC28\npress OK\nicons\n",
                0,
                "  dialog \"System Parameters\" closed\n  clock at 100 ms: the tick that reloads the device in SOIC28 ran "
                "(a new package starts with no peripheral placed)\n> icons\n  Oscillator: not configured\n"
                "  Interrupts and Traps: not configured\n",
                "  UART1: not configured"},
        Mistake{"package_change_cancelled_then_applied", "run",
                "register\ncreate\ndevice sxTEQ41F2011\nproject none\nsethost\nstart\ntick\n"
                "system-parameters\nchoose PackageTypeCombo SOIC28\npress Cancel\n"
                "system-parameters\nchoose PackageTypeCombo SOIC28\npress Apply\n"
                "system-parameters\nexpect control PackageTypeCombo SOIC28\npress Cancel\n",
                0,
                "> press Apply\n  dialog \"System Parameters\" closed\n  clock at 100 ms: the tick that reloads the device "
                "in SOIC28 ran"},
        Mistake{"comment_line", "run", "# a comment\necho after the comment\n", 0, "  after the comment\n"},
        Mistake{"help_says_quoting_and_where", "args", "--help", 0,
                "The program is build/normal/host/pelorin in the repository's folder"},
        Mistake{"unknown_program_command", "args", "foo", 2, "pelorin: unknown command \"foo\"\n\nusage: pelorin"},
        Mistake{"help_shows_the_first_session", "args", "--help", 0,
                "A first session, line by line:\n  register              loads"}),
    [](const ::testing::TestParamInfo<Mistake>& info) { return std::string(info.param.name); });

bool First(Session&, const Args&, std::string&) { return true; }
bool Second(Session&, const Args&, std::string&) { return false; }

// A row whose name is taken is refused, and the first row of the name stays.
TEST(HostCommands, DuplicateNamesAreRefused) {
  CommandTable table;
  EXPECT_TRUE(AddCommands(table, {{"one", "", "", 0, 0, First}, {"two", "", "", 0, 0, First}}).empty());
  EXPECT_EQ(AddCommands(table, {{"three", "", "", 0, 0, Second}, {"one", "", "", 0, 0, Second},
                                {"two", "", "", 0, 0, Second}}),
            (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(table.at("one").run, First);
  EXPECT_EQ(table.at("two").run, First);
  EXPECT_TRUE(RefusedCommands().empty()) << RefusedCommands().front();
}

TEST(HostCommands, LinesSplitIntoWords) {
  struct Case {
    const char* line;
    bool ok;
    Args words;
  };
  const Case cases[] = {
      {"", true, {}},
      {"   # a comment", true, {}},
      {"tick 3", true, {"tick", "3"}},
      {"  echo  a   b ", true, {"echo", "a", "b"}},
      {"echo \"a b\" c", true, {"echo", "a b", "c"}},
      {"echo \"a\\\"b\"", true, {"echo", "a\"b"}},
      {"echo \"\"", true, {"echo", ""}},
      {"echo #not-a-comment", true, {"echo", "#not-a-comment"}},
      {"echo \"open", false, {}},
  };
  for (const Case& c : cases) {
    Args words;
    std::string why;
    EXPECT_EQ(SplitLine(c.line, words, why), c.ok) << c.line;
    if (c.ok) {
      EXPECT_EQ(words, c.words) << c.line;
    }
  }
}

}  // namespace
