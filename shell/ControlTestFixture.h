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
#include "platform/forms/Automation.h"
#include "platform/forms/Forms.h"
#include "platform/registry/Registry.h"
#include "shell/PXForm.h"
#include "shell/PXFormImpl.h"
#include "shell/Workspace.h"
#include "testsupport/HostFakes.h"

inline constexpr char kDspDevice[] = "sxTEQ41F7250";

// A bundled device in one of its packages.
struct PackageCase {
  const char* device;
  const char* package;  // empty: the device's first package
};

inline void PrintTo(const PackageCase& c, std::ostream* os) { *os << c.device << " " << c.package; }

// The test name of a package case.
inline std::string PackageCaseName(const ::testing::TestParamInfo<PackageCase>& info) {
  return std::string(info.param.device) + (*info.param.package ? "_" : "") + info.param.package;
}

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
  // Creation and start on the device, its first load, and the change to
  // the package when one is given.
  void StartOn(const PackageCase& c) {
    ide.device.SetName(c.device);
    CreateAndStart();
    Tick();
    if (*c.package) {
      Form().pendingPackage = c.package;
      Form().PostRequest(Request::PackageChange);
      Tick();
    }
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

  PXWorkspace& Ws() { return Form().Workspace(); }
  // Drags a palette entry of the panel onto the middle of the chip.
  bool Drop(int panel, const std::string& caption) {
    KRBListBar* bar = Ws().ListBar();
    bar->Panel(panel).header->UserClick();
    TListView* view = bar->ListView();
    view->UserSelect(view->IndexOf(caption));
    TImage* chip = Ws().SimChipImage;
    return Automation::DragAndDrop(view, chip, chip->Width / 2, chip->Height / 2);
  }
  PlacedPeripheral* Node(const std::string& name) {
    for (PlacedPeripheral* n = Ws().Head(); n; n = n->next)
      if (n->name == name) return n;
    return nullptr;
  }
  // Presses a button of the dialog in front, by Name, as a person would.
  static void Press(TForm& dialog, const std::string& button) {
    auto* control = dynamic_cast<TControl*>(Automation::FindByName(&dialog, button));
    ASSERT_NE(control, nullptr) << button;
    EXPECT_TRUE(control->UserClick()) << button;
  }
  // Opens the placed icon's dialog through its pop-up menu; the action acts
  // on the dialog while it is shown (by default OK is pressed).
  bool Configure(TControl* icon, std::function<void(TForm&)> act = [](TForm& d) { Press(d, "OkBtn"); }) {
    modal.QueueModal(std::move(act));
    return Automation::ChoosePopupItem(icon, "Configure");
  }

  RecordingMessageSink messages;
  ScriptedModalDriver modal;
  FakeHostIde ide;
  TPXFormImpl* control = nullptr;

 private:
  RegistryStore::Contents saved_;
};
