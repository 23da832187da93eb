// The host program played on small scripts, as a user runs it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "host/Commands.h"
#include "testsupport/TempPath.h"

namespace {

struct RunResult {
  int exitCode = -1;
  std::string output;
};

RunResult RunPelorin(const std::string& args) {
  RunResult r;
  std::string command = std::string(PX_PELORIN) + " " + args + " 2>&1";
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
                   "failed: the dialog \"Oscillator Configuration\" is open; close it first"},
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

TEST(HostProgram, ShellReadsCommandsAndGoesOnAfterAFailure) {
  std::string input = WriteScript("shell_input.txt", "register\ncreate\nbogus\ngetname\nrelease\n");
  RunResult r = RunPelorin("shell < " + input);
  std::remove(input.c_str());
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("failed: unknown command \"bogus\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("name: Pelorin"), std::string::npos) << r.output;
}

TEST(HostProgram, DemoSessionRuns) {
  RunResult r = RunPelorin("run " + std::string(PX_SOURCE_DIR) + "/data/demo/session.pxs");
  EXPECT_EQ(r.exitCode, 0) << r.output;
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
