#include "platform/files/ReplaceFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "testsupport/FileSizeLimit.h"
#include "testsupport/FileText.h"

namespace {

namespace fs = std::filesystem;

struct ReplaceCase {
  const char* name;
  std::optional<rlim_t> sizeLimit;       // the process's file size limit during the save
  std::optional<std::uint64_t> failAt;   // an injected write failure at that byte
  bool replaces;
  const char* why;  // the reason of a failure
};

// Every save finds the temporary file an interrupted save left beside the
// old file: a save that succeeds leaves the new file whole, one that fails
// the old file whole, and neither leaves a temporary file behind.
TEST(ReplaceFile, LeavesTheNewFileOrTheOldOneWhole) {
  const ReplaceCase cases[] = {
      {"plain", std::nullopt, std::nullopt, true, ""},
      {"full_disk", 100, std::nullopt, false, "File too large"},
      {"failed_write", std::nullopt, 1000, false, "the data could not be written"},
  };
  const fs::path folder = fs::path(::testing::TempDir()) / ("px_replace_" + std::to_string(getpid()));
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "report.pdf";
    std::ofstream(path, std::ios::binary) << "old";
    std::ofstream(TemporaryFileOf(path.string()), std::ios::binary) << "left by a save that was killed";
    const std::string bytes(5000, 'n');
    std::string why;
    bool replaced;
    {
      std::optional<FileSizeLimit> limit;
      if (c.sizeLimit) limit.emplace(*c.sizeLimit);
      std::optional<FaultyStream> faulty;
      replaced = ReplaceFile(
          path.string(), [&](Stream& out) { return SUCCEEDED(out.Write(bytes.data(), 5000, nullptr)); }, why,
          [&](Stream& file) -> Stream* {
            if (!c.failAt) return &file;
            faulty.emplace(file);
            faulty->FailWritesAt(*c.failAt);
            return &*faulty;
          });
    }
    EXPECT_EQ(replaced, c.replaces) << why;
    EXPECT_EQ(ReadWholeFile(path), c.replaces ? bytes : "old");
    if (!c.replaces) {
      EXPECT_EQ(why, c.why);
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"report.pdf"});
  }
  fs::remove_all(folder);
}

}  // namespace
