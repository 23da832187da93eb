#pragma once
// A control driven as the host drives it, over the bundled install folder:
// the fake host objects, the recorded message boxes, and the virtual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loader/SystemPath.h"
#include "model/Repository.h"
#include "platform/com/ComStream.h"
#include "platform/core/MessageBox.h"
#include "platform/forms/Application.h"
#include "platform/registry/Registry.h"
#include "shell/PXForm.h"
#include "shell/PXFormImpl.h"
#include "testsupport/HostFakes.h"

inline constexpr char kDspDevice[] = "sxTEQ41F7250";

class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Registry().GetContents();
    Registry().WriteString(RegistryHive::LocalMachine, kInstallDirKey, kInstallDirValue,
                           std::string(PX_SOURCE_DIR) + "/data/install");
    ide.device.SetName(kDspDevice);
  }
  void TearDown() override {
    ReleaseControl();
    EXPECT_EQ(ide.AllRefs(), 0u) << "every host reference given back";
    EXPECT_EQ(GetRepository(), nullptr);
    EXPECT_EQ(ActiveFormImpl, nullptr);
    EXPECT_FALSE(IsPluginRunning());
    Registry().SetContents(saved_);
  }

  TPXFormImpl* Create() {
    ReleaseControl();
    control = new TPXFormImpl();
    return control;
  }
  void ReleaseControl() {
    if (control) control->Release();
    control = nullptr;
  }
  // Creation, SetHost and Start as the host does them.
  void CreateAndStart() {
    Create();
    ASSERT_EQ(control->SetHost(static_cast<IHostIde*>(&ide)), S_OK);
    ASSERT_EQ(control->Start(), S_OK);
  }
  static void Tick(int n = 1) { TApplication::Instance().AdvanceClock(50ull * n); }
  TPXForm& Form() { return *control->Form(); }

  std::vector<std::uint8_t> SaveBytes(bool clearDirty = false, HRESULT expect = S_OK) {
    MemoryStream mem;
    IStream* s = ComStreamAdapter::Create(mem);
    EXPECT_EQ(control->Save(s, clearDirty), expect);
    s->Release();
    return mem.Data();
  }
  HRESULT LoadBytes(const std::vector<std::uint8_t>& bytes) {
    MemoryStream mem(bytes);
    IStream* s = ComStreamAdapter::Create(mem);
    HRESULT hr = control->Load(s);
    s->Release();
    return hr;
  }

  RecordingMessageSink messages;
  FakeHostIde ide;
  TPXFormImpl* control = nullptr;

 private:
  RegistryStore::Contents saved_;
};
