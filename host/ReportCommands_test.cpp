// The report and view commands played in a session: a report previewed from
// the Tools menu, saved as text and PDF and printed; the repository view
// listed and an instance's feature view opened from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "host/Commands.h"
#include "host/Session.h"
#include "platform/canvas/Canvas.h"
#include "testsupport/FileText.h"
#include "testsupport/TempPath.h"

namespace {

namespace fs = std::filesystem;

// Starts the plug-in on the bundled DSP device and plays the script, whose
// lines work the forms shown modally; returns what the session printed.
std::string Play(const std::string& lines, bool& succeeded) {
  std::ostringstream out;
  {
    Session s(out);
    s.quiet = true;
    std::istringstream script("install-dir " + DefaultInstallDir() +
                              "\nregister\ncreate\ndevice sxTEQ41F7250\nproject none\nsethost\nstart\ntick\n" + lines +
                              "stop\nrelease\n");
    succeeded = RunScript(s, script, "test.pxs");
  }
  return out.str();
}

struct ReportCase {
  const char* name;
  std::string lines;
  bool succeeds;
  std::vector<std::string> output;  // parts of what the session prints, in this order
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class ReportSession : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ReportSession, PlaysAsExpected) {
  bool succeeded = false;
  const std::string output = Play(GetParam().lines, succeeded);
  EXPECT_EQ(succeeded, GetParam().succeeds) << output;
  std::size_t at = 0;
  for (const std::string& part : GetParam().output) {
    const std::size_t found = output.find(part, at);
    EXPECT_NE(found, std::string::npos) << part << "\n---\n" << output;
    if (found != std::string::npos) at = found + part.size();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ReportSession,
    ::testing::Values(
        ReportCase{"no_preview", "report-save x.pdf\n", false, {"no print preview is open"}},
        ReportCase{"bad_clock", "clock tomorrow\n", false, {"give the date and time as YYYY-MM-DD hh:mm:ss, or off"}},
        ReportCase{"unwritable",
                   "menu-run 5\nreport-save /proc/pelorin_none/sfr.pdf\n",
                   false,
                   {"dialog \"Print Preview\" is open", "save dialog \"Save Report\": /proc/pelorin_none/sfr.pdf",
                    "The report could not be saved to /proc/pelorin_none/sfr.pdf.", "closed"}},
        ReportCase{"repository_view",
                   "menu-run 10\ndialog\ndouble-click InstanceList \" UART\"\ndouble-click InstanceList UART1\n"
                   "dialog\npress Close\npress Close\n",
                   true,
                   {"dialog \"Repository Debug\" is open",
                    "  InstanceList  list box  items: Oscillator |  Oscillator | ", " | UART1 |  UART | UART2 |  UART | ",
                    "  DeviceInfoView  tree view  enabled  rect 512,208,248,216 needs 144\n    | name: sxTEQ41F7250\n"
                    "    | revision:  ",
                    "  StatusBar1  status bar  items: clean | ", "dialog \"Feature Instance\" is open",
                    "  InstanceNameE  read-only edit  \"Instance Name\"  = \"UART1\"",
                    "  ControlsTree  tree view  enabled  rect 8,72,300,400 needs 365\n    | enable\n"
                    "    |   state=  enabled,visible\n",
                    "  ConflictListL  memo  = \"1 lines\"  enabled  rect 316,72,396,89 needs 64\n    | No Conflicts.\n",
                    "dialog \"Feature Instance\" closed", "dialog \"Repository Debug\" closed"}}));

// A report saved as text and PDF and printed, at a clock the script sets:
// the same script gives the same bytes.
TEST(ReportCommands, SavesAndPrintsTheReportOfThePreview) {
  const std::string txt = TempPath("pins.txt"), pdf = TempPath("pins.pdf"), printed = TempPath("printed.pdf"),
                    again = TempPath("again.pdf"), picture = TempPath("preview.png");
  bool succeeded = false;
  const std::string output = Play("clock 2026-12-26 15:59:26\nmenu-run 3\ndialog\nreport-save " + txt +
                                      "\nreport-save " + pdf + "\nreport-print " + printed + "\nrender " + picture +
                                      "\npress Close\nmenu-run 3\nreport-save " + again + "\npress Close\nclock off\n",
                                  succeeded);
  EXPECT_TRUE(succeeded) << output;
  EXPECT_NE(output.find("  PageList  list box  = \"Page 1\"  items: Page 1"), std::string::npos) << output;
  EXPECT_NE(output.find("  printed to " + printed + ": "), std::string::npos) << output;
  EXPECT_EQ(ReadWholeFile(txt).rfind("Pins Report\nPin, Pin Name, Pin Assignment\n---, --------, --------------\n", 0), 0u);
  EXPECT_EQ(ReadWholeFile(pdf).rfind("%PDF-", 0), 0u);
  EXPECT_EQ(ReadWholeFile(printed), ReadWholeFile(pdf));
  EXPECT_EQ(ReadWholeFile(again), ReadWholeFile(pdf));
  // The picture is the preview in front, which fits a 1024 x 768 screen.
  TBitmap shot;
  ASSERT_TRUE(shot.LoadFromFile(picture));
  EXPECT_GT(shot.Width(), 600);
  EXPECT_LE(shot.Width(), 1024);
  EXPECT_LE(shot.Height(), 768);
  for (const std::string& p : {txt, pdf, printed, again, picture}) fs::remove(p);
}

}  // namespace
