#include "platform/files/FileBytes.h"
#include "platform/files/ReplaceFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST(FileBytes, ReadsUpToTheLimitAndRefusesMore) {
  const fs::path folder = fs::temp_directory_path() / ("px_filebytes_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string path = (folder / "four").string();
  std::string why;
  ASSERT_TRUE(ReplaceFileBytes(path, "abcd", 4).InPlace());
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(ReadFileBytes(path, 4, bytes, why)) << why;
  EXPECT_EQ(bytes, (std::vector<std::uint8_t>{'a', 'b', 'c', 'd'}));
  EXPECT_FALSE(ReadFileBytes(path, 3, bytes, why));
  EXPECT_EQ(why, "larger than 3 bytes");
  EXPECT_EQ(bytes.size(), 4u) << "a refused read leaves the bytes as they were";
  EXPECT_TRUE(SyncFolder(folder.string(), why)) << why;
  EXPECT_FALSE(SyncFolder((folder / "none").string(), why));
  EXPECT_EQ(why, "No such file or directory");
  fs::remove_all(folder);
}

}  // namespace
