#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

namespace {

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Registry().GetContents();
    Registry().Clear();
  }
  void TearDown() override { Registry().SetContents(saved_); }
  RegistryStore::Contents saved_;
};

TEST_F(RegistryTest, KeysAndValuesIgnoreCase) {
  RegistryStore& r = Registry();
  EXPECT_TRUE(r.WriteString(RegistryHive::LocalMachine, "Software\\Maker\\Tool", "InstallDir", "/opt/tool"));
  EXPECT_EQ(r.ReadString(RegistryHive::LocalMachine, "SOFTWARE\\maker\\tool\\", "installdir").value(), "/opt/tool");
  EXPECT_TRUE(r.KeyExists(RegistryHive::LocalMachine, "Software\\Maker"));
  EXPECT_FALSE(r.KeyExists(RegistryHive::CurrentUser, "Software\\Maker"));
  EXPECT_FALSE(r.ReadString(RegistryHive::LocalMachine, "Software\\Maker\\Tool", "Other").has_value());
  EXPECT_FALSE(r.WriteString(RegistryHive::LocalMachine, "", "x", "y"));
}

TEST_F(RegistryTest, DeletingAKeyRemovesItsSubkeysOnly) {
  RegistryStore& r = Registry();
  r.WriteString(RegistryHive::ClassesRoot, "CLSID\\{1}\\InprocServer32", "", "lib.so");
  r.WriteString(RegistryHive::ClassesRoot, "CLSID\\{1}\\ProgID", "", "A.B");
  r.WriteString(RegistryHive::ClassesRoot, "CLSID\\{10}", "", "other");
  EXPECT_EQ(r.SubKeys(RegistryHive::ClassesRoot, "CLSID").size(), 2u);
  EXPECT_TRUE(r.DeleteKey(RegistryHive::ClassesRoot, "clsid\\{1}"));
  EXPECT_FALSE(r.KeyExists(RegistryHive::ClassesRoot, "CLSID\\{1}\\ProgID"));
  EXPECT_TRUE(r.KeyExists(RegistryHive::ClassesRoot, "CLSID\\{10}"));
  EXPECT_FALSE(r.DeleteKey(RegistryHive::ClassesRoot, "CLSID\\{1}"));
  EXPECT_TRUE(r.DeleteValue(RegistryHive::ClassesRoot, "CLSID\\{10}", ""));
  EXPECT_FALSE(r.ValueExists(RegistryHive::ClassesRoot, "CLSID\\{10}", ""));
}

TEST_F(RegistryTest, ReadOnlyKeyNeitherCreatesNorWrites) {
  {
    TRegistry reg(RegistryHive::LocalMachine, KEY_READ);
    EXPECT_FALSE(reg.OpenKey("Software\\Absent", true));
    EXPECT_FALSE(reg.OpenKeyReadOnly("Software\\Absent"));
  }
  EXPECT_TRUE(Registry().GetContents().empty());
  Registry().WriteString(RegistryHive::LocalMachine, "Software\\Present", "v", "1");
  RegistryStore::Contents before = Registry().GetContents();
  TRegistry reg(RegistryHive::LocalMachine, KEY_READ);
  ASSERT_TRUE(reg.OpenKey("Software\\Present", false));
  EXPECT_EQ(reg.ReadString("v"), "1");
  EXPECT_EQ(reg.ReadString("absent"), "");
  EXPECT_FALSE(reg.WriteString("v", "2"));
  EXPECT_FALSE(reg.DeleteValue("v"));
  reg.CloseKey();
  EXPECT_EQ(reg.ReadString("v"), "");
  EXPECT_EQ(Registry().GetContents().size(), before.size());
  EXPECT_EQ(Registry().ReadString(RegistryHive::LocalMachine, "Software\\Present", "v").value(), "1");
}

TEST_F(RegistryTest, WritableKeyIsCreatedAndRemoved) {
  TRegistry reg(RegistryHive::ClassesRoot);
  ASSERT_TRUE(reg.OpenKey("A.B\\CLSID", true));
  EXPECT_TRUE(reg.WriteString("", "{1}"));
  reg.CloseKey();
  EXPECT_EQ(Registry().ReadString(RegistryHive::ClassesRoot, "A.B\\CLSID", "").value(), "{1}");
  EXPECT_TRUE(reg.DeleteKey("A.B"));
  EXPECT_FALSE(Registry().KeyExists(RegistryHive::ClassesRoot, "A.B\\CLSID"));
}

}  // namespace
