#pragma once
// Stands in for the workspace under the configuration dialogs in tests and
// benchmarks.
#include <string>
#include <utility>
#include <vector>

#include "dialogs/DialogHost.h"
#include "dialogs/PlacedPeripheral.h"
#include "model/ControlBinding.h"
#include "model/FeatureInstance.h"
#include "model/UserControl.h"

// Applies as the workspace does (the controls written back when asked,
// then the instance applied) and records every call. Installs itself for
// its lifetime.
class FakeDialogHost : public DialogHost {
 public:
  FakeDialogHost() { previous_ = SetDialogHost(this); }
  ~FakeDialogHost() override { SetDialogHost(previous_); }
  FakeDialogHost(const FakeDialogHost&) = delete;
  FakeDialogHost& operator=(const FakeDialogHost&) = delete;

  bool ApplyFeature(PlacedPeripheral* node, bool readControls) override {
    applies.emplace_back(node, readControls);
    if (!node || !node->fi) return false;
    if (readControls)
      for (UserControl* setting : node->fi->GetUserControls()) updateValueFromControl(setting);
    node->fi->Apply();
    return true;
  }
  void UpdateErrorState(PlacedPeripheral* node) override { errorStates.push_back(node); }
  bool RedrawPins(PlacedPeripheral* node) override {
    redrawn.push_back(node ? std::string(node->name) : std::string());
    return true;
  }
  void SetPendingPackage(const AnsiString& package) override { pending = package; }
  void ReapplyClockDependents(PlacedPeripheral* except) override { reapplied.push_back(except); }

  std::vector<std::pair<PlacedPeripheral*, bool>> applies;
  std::vector<PlacedPeripheral*> errorStates;
  std::vector<std::string> redrawn;
  std::vector<PlacedPeripheral*> reapplied;
  AnsiString pending;

 private:
  DialogHost* previous_;
};
