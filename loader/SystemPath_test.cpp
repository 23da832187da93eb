#include "loader/SystemPath.h"

#include <gtest/gtest.h>

#include "platform/registry/Registry.h"

namespace {

TEST(SystemPath, DataFolderFollowsTheRegistry) {
  struct Case {
    const char* name;
    bool key;
    const char* value;  // null: the key has no such value
    const char* folder;
  };
  const Case cases[] = {
      {"key absent", false, nullptr, "C:\\Program Files\\TAVRO IDE\\dlls\\"},
      {"install folder", true, "D:\\Tools\\Host", "D:\\Tools\\Host\\dlls\\"},
      {"value absent", true, nullptr, "\\dlls\\"},
      {"trailing backslash kept", true, "D:\\Tools\\Host\\", "D:\\Tools\\Host\\\\dlls\\"},
      {"host path", true, "/opt/tavro", "/opt/tavro\\dlls\\"},
  };
  RegistryStore::Contents saved = Registry().GetContents();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Registry().Clear();
    if (c.key) Registry().CreateKey(RegistryHive::LocalMachine, kInstallDirKey);
    if (c.value) Registry().WriteString(RegistryHive::LocalMachine, kInstallDirKey, kInstallDirValue, c.value);
    RegistryStore::Contents before = Registry().GetContents();
    EXPECT_EQ(GetSystemPath(), c.folder);
    // Only read: nothing is created or changed.
    EXPECT_EQ(Registry().GetContents().size(), before.size());
    EXPECT_EQ(Registry().KeyExists(RegistryHive::LocalMachine, kInstallDirKey), c.key);
    AnsiString folder = "untouched";
    EXPECT_EQ(ReadInstallDir(folder), c.key);
    EXPECT_EQ(folder, c.key ? AnsiString(c.value ? c.value : "") : AnsiString("untouched"));
  }
  // Read afresh on every call.
  Registry().WriteString(RegistryHive::LocalMachine, kInstallDirKey, kInstallDirValue, "E:\\New");
  EXPECT_EQ(GetSystemPath(), "E:\\New\\dlls\\");
  Registry().SetContents(saved);
}

}  // namespace
