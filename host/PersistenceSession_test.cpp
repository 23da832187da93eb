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
enum class Project { None, Saved, Truncated, OtherDevice, CorruptRecord, InUseMark, ValueName, NumberText };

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

// Rewrites the string that follows the first string equal to `after` (its
// length included), or the one `skip` strings further on.
void RewriteStringAfter(std::vector<std::uint8_t>& bytes, const std::string& after, int skip, const std::string& to) {
  const std::string key = std::string(1, static_cast<char>(after.size())) + std::string(3, '\0') + after;
  auto at = std::search(bytes.begin(), bytes.end(), key.begin(), key.end());
  ASSERT_NE(at, bytes.end()) << after;
  std::size_t pos = static_cast<std::size_t>(at - bytes.begin()) + key.size();
  auto length = [&](std::size_t p) {
    return static_cast<std::size_t>(bytes[p]) | static_cast<std::size_t>(bytes[p + 1]) << 8;
  };
  for (int i = 0; i < skip; ++i) pos += 4 + length(pos);
  const std::size_t old = length(pos);
  std::vector<std::uint8_t> string = {static_cast<std::uint8_t>(to.size()), 0, 0, 0};
  string.insert(string.end(), to.begin(), to.end());
  bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(pos), bytes.begin() + static_cast<std::ptrdiff_t>(pos + 4 + old));
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pos), string.begin(), string.end());
}

std::vector<std::uint8_t> ProjectBytes(Project p) {
  static const std::vector<std::uint8_t> saved = SavedConfiguration();
  std::vector<std::uint8_t> bytes = p == Project::None ? std::vector<std::uint8_t>() : saved;
  if (p == Project::Truncated) bytes.resize(bytes.size() - 10);
  if (p == Project::OtherDevice) Replace(bytes, kDevice, "sxTEQ41F7251");  // one byte changed
  if (p == Project::CorruptRecord) Replace(bytes, "UART1", "UART9");
  if (p == Project::InUseMark) RewriteStringAfter(bytes, "UART1", 2, "t");  // after the palette group and item
  if (p == Project::ValueName) RewriteStringAfter(bytes, "parity", 0, "nine");
  if (p == Project::NumberText) RewriteStringAfter(bytes, "baudRate", 0, "96\x7f" "0");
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
      if (line.rfind(what, 0) == 0) results.push_back(line.substr(2, line.find(" (") - 2));  // the result only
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
                    {"Warning: The configuration saved in the project could not be read: the device has no peripheral "
                     "\"UART9\"." + kKept,
                     kSaveRefused},
                    false},
        // A saved value that is not one of its setting's values is a damaged
        // configuration, and the warning names what was wrong.
        SessionCase{"damaged_in_use_mark",
                    Project::InUseMark,
                    {"load", "tick", "save"},
                    {"load: E_FAIL", "save: E_FAIL"},
                    {"Warning: The configuration saved in the project could not be read: the in-use mark of UART1 is "
                     "neither T nor F." + kKept,
                     kSaveRefused},
                    false},
        SessionCase{"unknown_value_name",
                    Project::ValueName,
                    {"load", "tick", "save"},
                    {"load: E_FAIL", "save: E_FAIL"},
                    {"Warning: The configuration saved in the project could not be read: the setting parity of UART1 "
                     "has no value nine." + kKept,
                     kSaveRefused},
                    false},
        SessionCase{"damaged_number_text",
                    Project::NumberText,
                    {"load", "tick", "save"},
                    {"load: E_FAIL", "save: E_FAIL"},
                    {"Warning: The configuration saved in the project could not be read: the setting baudRate of "
                     "UART1 has no value 96?0." + kKept,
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
