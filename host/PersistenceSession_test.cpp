// The configuration in the project as a user meets it in the IDE: a saved
// configuration that cannot be used is said and kept, every change marks
// the configuration modified, and no refused save goes without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "host/Commands.h"
#include "host/Session.h"

namespace {

const char kDevice[] = "sxTEQ41F7250";

// The project's bytes before the session: none, a configuration saved with
// UART1 placed, or that configuration spoilt as a user's file may be.
enum class Project { None, Saved, Truncated, OtherDevice, CorruptRecord };

// Plays the lines; every one must succeed.
void Play(Session& s, const std::vector<std::string>& lines) {
  std::string why;
  for (const std::string& line : lines)
    if (!RunLine(s, line, why)) ADD_FAILURE() << line << ": " << why;
}

std::vector<std::string> StartLines() {
  return {"install-dir " + DefaultInstallDir(), "register", "create", std::string("device ") + kDevice,
          "project none", "sethost", "start"};
}

std::vector<std::uint8_t> SavedConfiguration() {
  std::ostringstream out;
  Session s(out);
  s.quiet = true;
  std::vector<std::string> lines = StartLines();
  lines.insert(lines.end(), {"tick", "drag UART1", "save", "stop"});
  Play(s, lines);
  return s.projectStream;
}

void Replace(std::vector<std::uint8_t>& bytes, const std::string& from, const std::string& to) {
  auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  ASSERT_NE(at, bytes.end()) << from;
  std::copy(to.begin(), to.end(), at);
}

std::vector<std::uint8_t> ProjectBytes(Project p) {
  static const std::vector<std::uint8_t> saved = SavedConfiguration();
  std::vector<std::uint8_t> bytes = p == Project::None ? std::vector<std::uint8_t>() : saved;
  if (p == Project::Truncated) bytes.resize(bytes.size() - 10);
  if (p == Project::OtherDevice) Replace(bytes, kDevice, "sxTEQ41F7251");  // one byte changed
  if (p == Project::CorruptRecord) Replace(bytes, "UART1", "UART9");
  return bytes;
}

const std::string kKept =
    "\nThe saved configuration is kept unchanged in the project until you change the configuration.";
const std::string kSaveRefused =
    "Error: The configuration was not saved: the configuration saved in the project could not be used and is "
    "kept unchanged until you change the configuration.";

struct SessionCase {
  const char* name;
  Project project;
  std::vector<std::string> lines;  // after the start
  std::vector<std::string> results;   // what the load, save and dirty lines answered, in order
  std::vector<std::string> messages;  // every message box, caption and text
  bool replaced;                      // the project's bytes after differ from those before
};

void PrintTo(const SessionCase& c, std::ostream* os) { *os << c.name; }

class PersistenceSession : public ::testing::TestWithParam<SessionCase> {};

TEST_P(PersistenceSession, SaysKeepsAndSaves) {
  const SessionCase& c = GetParam();
  const std::vector<std::uint8_t> before = ProjectBytes(c.project);  // made by a session of its own
  std::ostringstream out;
  Session s(out);
  s.quiet = true;
  Play(s, StartLines());
  s.projectStream = before;
  Play(s, c.lines);
  Play(s, {"stop"});

  std::vector<std::string> results;
  std::istringstream printed(out.str());
  for (std::string line; std::getline(printed, line);)
    for (const char* what : {"  load: ", "  save: ", "  dirty: "})
      if (line.rfind(what, 0) == 0) results.push_back(line.substr(2));
  EXPECT_EQ(results, c.results) << out.str();
  std::vector<std::string> messages;
  for (const MessageRecord& m : s.AllMessages()) messages.push_back(m.caption + ": " + m.text);
  EXPECT_EQ(messages, c.messages);
  EXPECT_EQ(s.projectStream != before, c.replaced);
  if (c.replaced) {
    EXPECT_FALSE(s.projectStream.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PersistenceSession,
    ::testing::Values(
        SessionCase{"truncated",
                    Project::Truncated,
                    {"load", "tick", "dirty", "save"},
                    {"load: E_FAIL", "dirty: S_FALSE", "save: E_FAIL"},
                    {"Warning: The configuration saved in the project could not be read: it ends early." + kKept,
                     kSaveRefused},
                    false},
        SessionCase{"other_device",
                    Project::OtherDevice,
                    {"load", "tick", "dirty", "save"},
                    {"load: S_OK", "dirty: S_FALSE", "save: E_FAIL"},
                    {"Warning: The configuration saved in the project is for the device sxTEQ41F7251, not for the "
                     "selected device sxTEQ41F7250." + kKept,
                     kSaveRefused},
                    false},
        SessionCase{"corrupt_record",
                    Project::CorruptRecord,
                    {"load", "tick", "save"},
                    {"load: E_FAIL", "save: E_FAIL"},
                    {"Warning: The configuration saved in the project could not be read: it is damaged." + kKept,
                     kSaveRefused},
                    false},
        SessionCase{"change_after_failed_load",
                    Project::Truncated,
                    {"load", "tick", "drag UART1", "dirty", "save", "dirty"},
                    {"load: E_FAIL", "dirty: S_OK", "save: S_OK", "dirty: S_FALSE"},
                    {"Warning: The configuration saved in the project could not be read: it ends early." + kKept},
                    true},
        SessionCase{"save_before_device",
                    Project::Saved,
                    {"save"},
                    {"save: E_UNEXPECTED"},
                    {"Error: The configuration was not saved: no device is loaded yet."},
                    false},
        SessionCase{"placing",
                    Project::None,
                    {"tick", "dirty", "drag UART1", "dirty", "save", "dirty"},
                    {"dirty: S_FALSE", "dirty: S_OK", "save: S_OK", "dirty: S_FALSE"},
                    {},
                    true},
        SessionCase{"removing",
                    Project::Saved,
                    {"load", "tick", "dirty", "drag-icon UART1", "tick", "dirty", "save"},
                    {"load: S_OK", "dirty: S_FALSE", "dirty: S_OK", "save: S_OK"},
                    {},
                    true}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return std::string(info.param.name); });

}  // namespace
