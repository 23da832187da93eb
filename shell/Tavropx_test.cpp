#include "shell/Tavropx.h"

#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "shell/ControlTestFixture.h"

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** out);
extern "C" HRESULT DllCanUnloadNow();

namespace {

TEST_F(ControlTest, ClassFactoryMakesTheControlAndLocksTheModule) {
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(DllGetClassObject(IID_IPlugin, IID_IClassFactory, &out), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(DllCanUnloadNow(), S_OK);
  IClassFactory* factory = nullptr;
  ASSERT_EQ(DllGetClassObject(CLSID_PXForm, IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
  EXPECT_EQ(DllCanUnloadNow(), S_FALSE) << "a held factory locks the module";
  IPlugin* plugin = nullptr;
  EXPECT_EQ(factory->CreateInstance(factory, IID_IPlugin, reinterpret_cast<void**>(&plugin)), CLASS_E_NOAGGREGATION);
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IHostIde, reinterpret_cast<void**>(&plugin)), E_NOINTERFACE);
  EXPECT_EQ(plugin, nullptr);
  EXPECT_EQ(GetRepository(), nullptr) << "the refused control went again";
  ASSERT_EQ(factory->CreateInstance(nullptr, IID_IPlugin, reinterpret_cast<void**>(&plugin)), S_OK);
  factory->Release();
  EXPECT_EQ(DllCanUnloadNow(), S_FALSE) << "a live control locks the module";
  plugin->Release();
  EXPECT_EQ(DllCanUnloadNow(), S_OK);
  EXPECT_EQ(factory->LockServer(1), S_OK);
  EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
  EXPECT_EQ(factory->LockServer(0), S_OK);
  EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

TEST(RegistrationTest, RegisteringWritesTheClassAndUnregisteringRemovesIt) {
  RegistryStore::Contents saved = Registry().GetContents();
  Registry().Clear();
  const RegistryHive cr = RegistryHive::ClassesRoot;
  const std::string key = "CLSID\\{FAEFC920-F93A-455E-BD86-87ADFA81D9CC}";
  ASSERT_TRUE(RegisterControlClass("/opt/px/libpelorin.so"));
  struct Entry {
    std::string path, name, value;
  };
  const Entry entries[] = {
      {"PXActiveXForm.PXForm\\CLSID", "", "{FAEFC920-F93A-455E-BD86-87ADFA81D9CC}"},
      {key + "\\ProgID", "", "PXActiveXForm.PXForm"},
      {key + "\\InprocServer32", "", "/opt/px/libpelorin.so"},
      {key + "\\InprocServer32", "ThreadingModel", "Apartment"},
      {key + "\\ToolboxBitmap32", "", "/opt/px/libpelorin.so,1"},
      {key + "\\MiscStatus\\1", "", "131473"},
      {key + "\\Verb\\0", "", "Properties,0,2"},
      {key + "\\TypeLib", "", "{DA19CD48-D459-40FE-B103-CE4A23492590}"},
      {"TypeLib\\{DA19CD48-D459-40FE-B103-CE4A23492590}\\1.0", "", "PXActiveXForm Library"},
  };
  for (const Entry& e : entries) EXPECT_EQ(Registry().ReadString(cr, e.path, e.name), e.value) << e.path;
  EXPECT_TRUE(Registry().KeyExists(cr, key + "\\Control"));
  EXPECT_TRUE(Registry().KeyExists(cr, key + "\\Implemented Categories\\{23DD0110-9C76-48A6-A990-74BF0B3AD5D1}"));
  EXPECT_TRUE(Registry().KeyExists(cr, key + "\\Implemented Categories\\{7A9AA9E1-1365-11D7-8509-006008368E4D}"));
  ASSERT_TRUE(UnregisterControlClass());
  EXPECT_FALSE(Registry().KeyExists(cr, key));
  EXPECT_FALSE(Registry().KeyExists(cr, "PXActiveXForm.PXForm"));
  EXPECT_TRUE(Registry().KeyExists(cr, "TypeLib\\{DA19CD48-D459-40FE-B103-CE4A23492590}")) << "the type library stays";
  EXPECT_FALSE(UnregisterControlClass()) << "nothing left to remove";
  Registry().SetContents(saved);
}

}  // namespace
