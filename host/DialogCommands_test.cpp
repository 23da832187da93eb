// Dialogs worked from a session script as a person works them: the lines
// after the one that opens a dialog act on it until it closes.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <streambuf>
#include <tuple>
#include <vector>

#include "host/Commands.h"
#include "host/Session.h"
#include "platform/forms/Automation.h"
#include "platform/forms/StdCtrls.h"

namespace {

struct ScriptRun {
  bool succeeded;
  std::string output;
};

// A script served a line at a time, as the session asks for it: a line
// "look" is not served but runs the look, so a test sees what the lines
// before it did while a dialog is still open.
class LookingScript : public std::streambuf {
 public:
  LookingScript(const std::string& text, std::function<void()> look) : look_(std::move(look)) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) lines_.push_back(line);
  }

 protected:
  int_type underflow() override {
    while (next_ < lines_.size() && lines_[next_] == "look") {
      ++next_;
      look_();
    }
    if (next_ == lines_.size()) return traits_type::eof();
    line_ = lines_[next_++] + "\n";
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::string line_;
  std::function<void()> look_;
};

// Starts the plug-in on a bundled device (the DSP device by default) and
// plays the script's lines; a line "look" runs the look on the session.
ScriptRun Play(const std::string& lines, const std::string& device = "sxTEQ41F7250",
               const std::function<void(Session&)>& look = {}) {
  std::ostringstream out;
  bool ok = false;
  {
    Session s(out);
    s.quiet = true;
    LookingScript script("install-dir " + DefaultInstallDir() + "\nregister\ncreate\ndevice " + device +
                             "\nproject none\nsethost\nstart\ntick\n" + lines,
                         [&] { look(s); });
    std::istream in(&script);
    ok = RunScript(s, in, "script");
    std::string why;
    RunLine(s, "stop", why);
    RunLine(s, "release", why);
  }
  return {ok, out.str()};
}

struct DialogCase {
  const char* name;
  const char* lines;
  bool succeeds;
  const char* output;  // a part of what the session prints
};

void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.name; }

class DialogSession : public ::testing::TestWithParam<DialogCase> {};

TEST_P(DialogSession, PlaysAsExpected) {
  const DialogCase& c = GetParam();
  const ScriptRun run = Play(c.lines);
  EXPECT_EQ(run.succeeded, c.succeeds) << run.output;
  EXPECT_NE(run.output.find(c.output), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DialogSession,
    ::testing::Values(
        // Apply writes what was typed; Cancel keeps the controls as they are;
        // reopened, the dialog shows them, and the setting holds the applied text.
        DialogCase{"apply_cancel_reopen",
                   "drag UART1\nconfigure UART1\nset baudRate 19200\npress Apply\nexpect control baudRateError 1.73\n"
                   "set baudRate 300\npress Cancel\nconfigure UART1\nexpect control baudRate 300\npress OK\n"
                   "echo done\n",
                   true, "  dialog \"UART1 Configuration\" closed\n> echo done"},
        DialogCase{"listing", "configure Oscillator\ndialog\npress Cancel\n", true,
                   "  clockSource  combo box  = \"Primary Oscillator\"  items: Primary Oscillator | "},
        DialogCase{"listing_pages", "drag UART1\nconfigure UART1\ndialog\npress Cancel\n", true,
                   "  transmitEnable  check box  \"Enable Transmit\"  = \"off\"  enabled  page \"Transmitter\"  "
                   "rect 28,349,464,17 needs 93\n"},
        DialogCase{"hidden_group_refuses", "configure Oscillator\nchoose clockSource \"Primary Oscillator\"\n", false,
                   "failed: clockSource is on AdvOscGrp, which is not shown"},
        DialogCase{"hidden_page_refuses", "drag UART1\nconfigure UART1\ncheck transmitEnable on\n", false,
                   "failed: transmitEnable is on the page \"Transmitter\", which is not shown"},
        DialogCase{"tab_shows_the_page",
                   "drag UART1\nconfigure UART1\ntab Transmitter\ncheck transmitEnable on\n"
                   "expect control transmitEnable on\npress Cancel\n",
                   true, "> expect control transmitEnable on"},
        DialogCase{"disabled_refuses", "drag UART1\nconfigure UART1\ncheck highBaudEn on\n", false,
                   "failed: highBaudEn is disabled"},
        DialogCase{"read_only_refuses", "drag UART1\nconfigure UART1\nset baudRateError 1\n", false,
                   "failed: baudRateError is read-only"},
        DialogCase{"unknown_item", "configure Oscillator\ncheck showAdvanced on\nchoose clockSource Nothing\n", false,
                   "failed: clockSource has no item \"Nothing\""},
        DialogCase{"help", "configure Oscillator\npress Help\nexpect help 2\npress Cancel\n", true,
                   "> expect help 2"},
        DialogCase{"wrong_help", "configure Oscillator\npress Help\nexpect help 4\n", false,
                   "failed: the last help asked for was context 2"},
        DialogCase{"no_dialog", "press OK\n", false, "failed: no dialog is open"},
        DialogCase{"system_parameters",
                   "system-parameters\nexpect control PackageTypeCombo TQFP80\ncheck inCircuitDebugger1 on\n"
                   "press OK\nhint 5\n",
                   true, "  dialog \"System Parameters\" closed"},
        DialogCase{"radio_cannot_be_turned_off", "system-parameters\ncheck noDebug off\n", false,
                   "failed: noDebug is turned off by choosing another"},
        // A script that ends, or a line that fails, while a dialog is open
        // cancels it; the place of the failure is told.
        DialogCase{"script_ends_in_a_dialog", "configure Oscillator\n", false,
                   "the input ended while the dialog \"Oscillator Configuration\" was open; it is cancelled"},
        DialogCase{"failure_in_a_dialog_stops_the_script", "configure Oscillator\npress Nothing\necho after\n", false,
                   "script:10: press Nothing\n  failed: the dialog has no button Nothing; there are: OkBtn, OK, "
                   "Help, Cancel, Apply, HelpBtn, CancelBtn, ApplyBtn (dialog lists them)\n  dialog \"Oscillator "
                   "Configuration\" closed\n"}));

TEST(DialogSession, ALineAfterAFailureInADialogDoesNotRun) {
  const ScriptRun run = Play("configure Oscillator\npress Nothing\necho after\n");
  EXPECT_EQ(run.output.find("after"), std::string::npos) << run.output;
}

// A form of the plug-in that is open when the plug-in stops or the device
// is loaded again (a package chosen before the form opened, reloaded by the
// tick the form's lines run) ends there as Cancel: the next line finds it
// gone and cannot act on what the teardown deleted. Under the sanitizer
// build a form that outlived its data would be caught at that line.
struct FormCase {
  const char* name;
  const char* opening;  // lines that open the form
  const char* caption;  // of the form that must close
  const char* action;   // a line that would act on the form
  const char* failure;  // why the action fails once the form is gone
};

struct EndCase {
  const char* name;
  const char* before;  // lines before the form opens
  const char* event;   // the line, run in the form, that ends it
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class FormLifetimeSession : public ::testing::TestWithParam<std::tuple<FormCase, EndCase>> {};

TEST_P(FormLifetimeSession, TheFormEndsAsCancel) {
  const auto& [form, end] = GetParam();
  const ScriptRun run = Play(std::string(end.before) + form.opening + end.event + "\n" + form.action + "\n");
  EXPECT_FALSE(run.succeeded) << run.output;
  const std::size_t ended = run.output.find(std::string("> ") + end.event + "\n");
  ASSERT_NE(ended, std::string::npos) << run.output;
  const std::size_t closed = run.output.find(std::string("  dialog \"") + form.caption + "\" closed\n", ended);
  EXPECT_NE(closed, std::string::npos) << run.output;
  EXPECT_NE(run.output.find(std::string(form.action) + "\n  failed: " + form.failure, ended), std::string::npos)
      << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FormLifetimeSession,
    ::testing::Combine(
        ::testing::Values(
            FormCase{"peripheral", "drag UART1\nconfigure UART1\n", "UART1 Configuration", "press Apply",
                     "no dialog is open"},
            FormCase{"system_parameters", "system-parameters\n", "System Parameters", "press Apply",
                     "no dialog is open"},
            FormCase{"interrupts_and_traps", "configure \"Interrupts and Traps\"\n",
                     "Interrupts and Traps Configuration", "press Apply", "no dialog is open"},
            FormCase{"code_window", "menu-run \"&Code Generation\"\n", "CodeDisplayFrm", "press SaveB",
                     "no dialog is open"},
            FormCase{"report_preview", "menu-run \"&Pin Assignment Report\"\n", "Print Preview",
                     "report-save /nonexistent/pins.pdf", "no print preview is open"},
            FormCase{"repository_view", "menu-run 10\n", "Repository Debug", "press Button1", "no dialog is open"},
            FormCase{"instance_view", "menu-run 10\ndouble-click InstanceList UART1\n", "Feature Instance",
                     "press Close", "no dialog is open"}),
        // A package change reloads at once, as the dialog closes (its
        // reload ending a form shown is the form's own test).
        ::testing::Values(EndCase{"stop", "", "stop"})),
    [](const ::testing::TestParamInfo<std::tuple<FormCase, EndCase>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

TEST(DialogSession, AViewerLeftOpenOutlivesTheReleasedControl) {
  const ScriptRun run = Play("menu-run 8\nstop\nrelease\nviewers\n");
  EXPECT_NE(run.output.find("holds 0 host references\n> viewers\n  PDF Documentation View: "), std::string::npos)
      << run.output;
}

// Check lists worked row by row: each row written back reaches its own
// setting, as the registers of the generated code and the pins show.
struct RowCase {
  const char* name;
  const char* device;
  const char* lines;
  bool succeeds;
  std::vector<const char*> outputs;  // parts of what the session prints
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class CheckListSession : public ::testing::TestWithParam<RowCase> {};

TEST_P(CheckListSession, PlaysAsExpected) {
  const RowCase& c = GetParam();
  const ScriptRun run = Play(c.lines, c.device);
  EXPECT_EQ(run.succeeded, c.succeeds) << run.output;
  for (const char* part : c.outputs) EXPECT_NE(run.output.find(part), std::string::npos) << part << "\n" << run.output;
}

constexpr const char* kDsp = "sxTEQ41F7250";

INSTANTIATE_TEST_SUITE_P(
    Commands, CheckListSession,
    ::testing::Values(
        // CAN: the wake-up and error rows enable WAKIE and ERRIE; the bit
        // rate is computed on Apply.
        RowCase{"can_interrupt_sources", kDsp,
                "drag CAN1\nconfigure CAN1\ntab Interrupt\nrow interruptFlags 7 on\nrow interruptFlags 1 on\n"
                "press Apply\nexpect control baud 625.00\ndialog\npress OK\ncode-show\n",
                true,
                {"interruptFlags  check list box  items: [ ] Invalid Message Recieved | [x] Bus Wake-up Activity "
                 "Detected | ",
                 "| [x] Transmission or Reception Errors  enabled  page \"Interrupt\"",
                 "MOV #0x0060, W0\n\tMOV W0, C1INTE"}},
        // DCI: receive slot 3 and transmit slot 15.
        RowCase{"dci_slots", kDsp,
                "drag DCI\nconfigure DCI\ntab \"Time Slots\"\nrow slotRX 3 on\nrow slotTX 15 on\npress OK\n"
                "code-show\n",
                true, {"MOV #0x8000, W0\n\tMOV W0, TSCON", "MOV #0x0008, W0\n\tMOV W0, RSCON"}},
        // The 12-bit converter: pin 2 analog, input 5 scanned.
        RowCase{"a2d12_inputs", kDsp,
                "drag \"12-Bit A to D\"\nconfigure \"12-Bit A to D\"\nrow InputConfigured 2 on\n"
                "tab \"Sampling Mode\"\nrow InputScanned 5 on\npress OK\ncode-show\n",
                true, {"MOV #0xFFFB, W0", "MOV #0x0020, W0\n\tMOV W0, ADCSSL"}},
        // The small DSP device brings out AN0-AN5, AN8 and AN9: row 6 is pin 8.
        RowCase{"a2d10_inputs_with_a_gap", "sxTEQ41F2011",
                "drag \"10-Bit A to D\"\nconfigure \"10-Bit A to D\"\ndialog\nrow InputConfigured 6 on\npress OK\nhint 24\n",
                true,
                {"items: [ ] Pin 0 | [ ] Pin 1 | [ ] Pin 2 | [ ] Pin 3 | [ ] Pin 4 | [ ] Pin 5 | [ ] Pin 8 | [ ] Pin 9",
                 "Pin 24 (PGC/AN8/RB8) - Claimed by A2D10bit-AN8"}},
        RowCase{"row_on_a_hidden_page", kDsp, "drag CAN1\nconfigure CAN1\nrow interruptFlags 0 on\n", false,
                {"failed: interruptFlags is on the page \"Interrupt\", which is not shown"}},
        RowCase{"no_such_row", kDsp, "drag DCI\nconfigure DCI\ntab \"Time Slots\"\nrow slotRX 16 on\n", false,
                {"failed: slotRX has no row 16 (rows 0 to 15)"}},
        RowCase{"not_a_check_list", kDsp, "drag DCI\nconfigure DCI\nrow enable 0 on\n", false,
                {"failed: enable is no check list box"}},
        RowCase{"row_usage", kDsp, "drag DCI\nconfigure DCI\ntab \"Time Slots\"\nrow slotRX 1 yes\n", false,
                {"failed: usage: row NAME N on|off"}}));

// Every palette entry of every bundled device opens its own dialog from
// Configure: its instance is found (no message at placing), the dialog is
// shown and cancelled.
TEST(DialogSession, EveryPaletteEntryOfEveryBundledDeviceOpensItsDialog) {
  for (const char* device : {"sxTEQ41F7250", "sxTEQ41F2011", "TEQ27F452", "TEQ27C452"}) {
    SCOPED_TRACE(device);
    const ScriptRun listing = Play("palette\necho end\n", device);
    std::istringstream lines(listing.output.substr(listing.output.find("> palette\n") + 10));
    std::string script, line;
    int entries = 0;
    while (std::getline(lines, line) && line.rfind("> echo end", 0) != 0) {
      const std::size_t colon = line.find(": ");
      if (colon == std::string::npos) continue;
      std::istringstream captions(line.substr(colon + 2));
      for (std::string caption; std::getline(captions, caption, ',');) {
        caption.erase(0, caption.find_first_not_of(' '));
        const std::string quoted = "\"" + caption + "\"";
        script += "drag " + quoted + "\nexpect no-messages\nconfigure " + quoted + "\npress Cancel\ndrag-icon " + quoted +
                  "\ntick\n";
        ++entries;
      }
    }
    EXPECT_GT(entries, 10);
    const ScriptRun run = Play(script, device);
    EXPECT_TRUE(run.succeeded) << run.output;
  }
}

// A row, item or tab a script line acts on, and the line before which the
// test looks whether it is in view.
struct InViewCase {
  const char* name;
  const char* lines;    // with "look" where the control is looked at
  const char* control;  // the open dialog's list or page control
  const char* row;      // the row's number, or the item's text
};

void PrintTo(const InViewCase& c, std::ostream* os) { *os << c.name; }

class ScrolledIntoView : public ::testing::TestWithParam<InViewCase> {};

TEST_P(ScrolledIntoView, TheRowActedOnIsShownWhole) {
  const InViewCase& c = GetParam();
  bool looked = false;
  auto look = [&](Session& s) {
    looked = true;
    TForm* dialog = s.modal.Dialog();
    ASSERT_NE(dialog, nullptr);
    TComponent* control = Automation::FindByName(dialog, c.control);
    // Shown whole between the list's edges, the list having scrolled to it.
    auto shownWhole = [](const TControl* list, const TRect& row) {
      return row.Top >= 2 && row.Bottom <= list->Height - 2;
    };
    if (auto* pages = dynamic_cast<TPageControl*>(control)) {
      EXPECT_GT(pages->FirstTab(), 0);
      EXPECT_TRUE(pages->TabShown(pages->ActivePageIndex()));
      EXPECT_EQ(pages->ActivePage()->Caption, c.row);
    } else if (auto* checks = dynamic_cast<TCheckListBox*>(control)) {
      EXPECT_GT(checks->TopIndex, 0);
      EXPECT_TRUE(shownWhole(checks, checks->ItemRect(std::stoi(c.row))));
    } else if (auto* list = dynamic_cast<TListBox*>(control)) {
      EXPECT_GT(list->TopIndex, 0);
      EXPECT_TRUE(shownWhole(list, list->ItemRect(list->IndexOf(c.row))));
    } else {
      ADD_FAILURE() << "no list or page control " << c.control;
    }
  };
  const ScriptRun run = Play(c.lines, "sxTEQ41F7250", look);
  EXPECT_TRUE(run.succeeded) << run.output;
  EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ScrolledIntoView,
    ::testing::Values(
        InViewCase{"tab", "drag CN\nconfigure CN\ntab CN18\nlook\npress Cancel\n", "PortPageControl", "CN18"},
        InViewCase{"row", "drag \"12-Bit A to D\"\nconfigure \"12-Bit A to D\"\nrow InputScanned 13 on\nlook\npress Cancel\n",
                   "InputScanned", "13"},
        // A row already as asked is looked at all the same.
        InViewCase{"row_unchanged",
                   "drag DCI\nconfigure DCI\ntab \"Time Slots\"\nrow slotRX 15 off\nlook\npress Cancel\n", "slotRX",
                   "15"},
        // Configured peripherals bring their interrupts into the list.
        InViewCase{"choose",
                   "drag \"16-bit Timer 1\"\nconfigure \"16-bit Timer 1\"\npress OK\ndrag UART1\nconfigure UART1\n"
                   "press OK\ndrag SPI1\nconfigure SPI1\npress OK\ndrag I2C\nconfigure I2C\npress OK\n"
                   "configure \"Interrupts and Traps\"\nchoose availableInterruptsLB \"External Interrupt 4\"\nlook\n"
                   "press Cancel\n",
                   "availableInterruptsLB", "External Interrupt 4"},
        // The instance view opened by the double-click is closed first.
        InViewCase{"double_click", "menu-run 10\ndouble-click InstanceList WDT\npress Close\nlook\npress Close\n",
                   "InstanceList", "WDT"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
