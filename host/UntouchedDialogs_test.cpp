// Every palette entry of every bundled device, placed, configured and
// OK'd without a change, accepts the bundled defaults at the clock the
// device loads with: no message but a warning for a peripheral it needs
// that is not on the chip.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "host/Commands.h"
#include "host/Session.h"

namespace {

struct Expected {
  const char* device;
  const char* entry;
  const char* message;  // as "messages" lists it
};

const char kTimer2[] = "  [plain] Error: 8 bit Timer 2 is required but not dragged onto chip\n";
const char kTimer1[] = "  [plain] Error: 16 bit Timer 1 is required but not dragged onto chip\n";

// The entries that show a message; every other entry shows none.
const Expected kExpected[] = {
    {"TEQ27F452", "CCP PWM1", kTimer2}, {"TEQ27F452", "CCP PWM2", kTimer2}, {"TEQ27F452", "CCP IC1", kTimer1},
    {"TEQ27F452", "CCP IC2", kTimer1},  {"TEQ27F452", "CCP OC1", kTimer1},  {"TEQ27F452", "CCP OC2", kTimer1},
    {"TEQ27C452", "CCP PWM1", kTimer2}, {"TEQ27C452", "CCP PWM2", kTimer2}, {"TEQ27C452", "CCP IC1", kTimer1},
    {"TEQ27C452", "CCP IC2", kTimer1},  {"TEQ27C452", "CCP OC1", kTimer1},  {"TEQ27C452", "CCP OC2", kTimer1},
    {"sxTEQ41F7250", "", ""},           {"sxTEQ41F2011", "", ""},
};

// What the session printed for the lines, which must all succeed.
std::string Played(Session& s, std::ostringstream& out, const std::string& lines) {
  const std::size_t before = out.str().size();
  std::istringstream in(lines);
  EXPECT_TRUE(RunScript(s, in, "script")) << out.str().substr(before);
  return out.str().substr(before);
}

// The message boxes a "messages" line listed.
std::string Boxes(const std::string& output) {
  std::string boxes;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("  [", 0) == 0) boxes += line + "\n";
  return boxes;
}

// The palette's entries, from the lines "  Group: entry, entry".
std::vector<std::string> Entries(const std::string& listing) {
  std::vector<std::string> entries;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    const auto colon = line.find(": ");
    if (line.rfind("  ", 0) != 0 || colon == std::string::npos) continue;
    std::istringstream items(line.substr(colon + 2));
    for (std::string item; std::getline(items, item, ',');) {
      item.erase(0, item.find_first_not_of(' '));
      if (!item.empty()) entries.push_back(item);
    }
  }
  return entries;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

TEST(UntouchedDialogs, AcceptTheBundledDefaultsOnEveryPaletteEntryOfEveryBundledDevice) {
  std::map<std::string, std::map<std::string, std::string>> expected;
  for (const Expected& e : kExpected) expected[e.device][e.entry] = e.message;
  for (const auto& [device, messages] : expected) {
    SCOPED_TRACE(device);
    std::ostringstream out;
    Session s(out);
    s.quiet = true;
    Played(s, out,
           "install-dir " + DefaultInstallDir() + "\nregister\ncreate\ndevice " + device +
               "\nproject none\nsethost\nstart\ntick\n");
    const std::vector<std::string> entries = Entries(Played(s, out, "palette"));
    EXPECT_GT(entries.size(), 10u);
    std::set<std::string> seen;
    for (const std::string& entry : entries) {
      seen.insert(entry);
      const std::string name = Quoted(entry);
      const std::string shown =
          Played(s, out, "drag " + name + "\nconfigure " + name + "\npress OK\nmessages\ndrag-icon " + name + "\ntick\n");
      auto it = messages.find(entry);
      EXPECT_EQ(Boxes(shown), it == messages.end() ? std::string() : it->second) << entry;
    }
    for (const auto& [entry, message] : messages) {
      if (!entry.empty()) {
        EXPECT_TRUE(seen.count(entry)) << entry << " is not on the palette";
      }
    }
    std::string why;
    RunLine(s, "stop", why);
    RunLine(s, "release", why);
  }
}

}  // namespace
