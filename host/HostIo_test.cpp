// The host's commands meeting files they cannot read or write and counts
// that do not fit the clock: each is a failed line that says what and why,
// and nothing is taken for done that was not.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "host/Commands.h"
#include "host/Session.h"

namespace {

namespace fs = std::filesystem;

struct IoCase {
  const char* name;
  std::string line;
  bool succeeds;
  std::string says;  // a part of the failure's words, or of the output
};

void PrintTo(const IoCase& c, std::ostream* os) { *os << c.name; }

class HostIoFailures : public ::testing::TestWithParam<IoCase> {
 protected:
  static fs::path Folder() { return fs::path(::testing::TempDir()) / ("pelorin_io_" + std::to_string(getpid())); }
  static void SetUpTestSuite() { fs::create_directories(Folder() / "sub"); }
  static void TearDownTestSuite() { fs::remove_all(Folder()); }
};

TEST_P(HostIoFailures, FailTheLineWithWhereAndWhy) {
  const IoCase& c = GetParam();
  std::ostringstream out;
  Session s(out);
  s.quiet = true;
  std::string why;
  for (const std::string& line : {"install-dir " + DefaultInstallDir(), std::string("register"), std::string("create"),
                                 std::string("device sxTEQ41F7250"), std::string("project none"),
                                 std::string("sethost"), std::string("start"), std::string("tick"), std::string("save")})
    ASSERT_TRUE(RunLine(s, line, why)) << line << ": " << why;
  const std::vector<std::uint8_t> before = s.projectStream;
  std::string line = c.line;
  for (std::size_t at; (at = line.find("$DIR")) != std::string::npos;) line.replace(at, 4, Folder().string());
  const bool ok = RunLine(s, line, why);
  EXPECT_EQ(ok, c.succeeds) << line << ": " << why << "\n" << out.str();
  EXPECT_NE((ok ? out.str() : why).find(c.says), std::string::npos) << (ok ? out.str() : why);
  if (!ok) {
    EXPECT_EQ(s.projectStream, before) << "a failed read leaves the project's configuration as it was";
  }
  RunLine(s, "stop", why);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostIoFailures,
    ::testing::Values(
        IoCase{"load_folder", "load-file $DIR/sub", false, "sub: Is a directory"},
        IoCase{"load_without_end", "load-file /dev/zero", false, "cannot read /dev/zero: larger than 1048576 bytes"},
        IoCase{"load_unreadable", "load-file /proc/self/mem", false, "cannot read /proc/self/mem: Input/output error"},
        IoCase{"load_missing", "load-file $DIR/none.pxcfg", false, "none.pxcfg: No such file or directory"},
        IoCase{"save_onto_device", "save-file /dev/full", false, "cannot write /dev/full: it is not a regular file"},
        IoCase{"save_onto_folder", "save-file $DIR/sub", false, "sub: Is a directory"},
        IoCase{"expect_from_folder", "expect stream-equals $DIR/sub", false, "sub: Is a directory"},
        IoCase{"render_onto_device", "render /dev/full", false, "cannot write /dev/full: it is not a regular file"},
        IoCase{"render_no_folder", "render /proc/pelorin_none/x.png", false, "x.png: No such file or directory"},
        IoCase{"code_unwritable", "code-save /proc/pelorin_none x.s", false,
               "not written: /proc/pelorin_none/x.s, /proc/pelorin_none/init_px.h, /proc/pelorin_none/init_px.inc "
               "(\"Error opening file '/proc/pelorin_none/x.s' for saving.\nNo such file or directory\")"},
        IoCase{"tick_overflows", "tick 9223372036854775807", false,
               "the clock cannot advance by 9223372036854775807 ticks: its time would overflow"},
        IoCase{"advance_overflows", "advance 9223372036854775807", false,
               "the clock cannot advance by 9223372036854775807 ms: its time would overflow"},
        IoCase{"count_too_large", "tick 18446744073709551616", false, "not a count: 18446744073709551616"},
        IoCase{"count_negative", "advance -50", false, "not a count: -50"},
        // Over a hundred billion ms of idle loop pass at once, not one tick at a time.
        IoCase{"long_idle_tick", "tick 2147483648", true, " ms, 2147483648 timer ticks"}),
    [](const ::testing::TestParamInfo<IoCase>& info) { return std::string(info.param.name); });

}  // namespace
