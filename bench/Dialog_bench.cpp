// Opening a dialog (its construction with the binding of every control) and
// its Apply are on the user's path: the UART dialog on the bundled DSP
// device, beside the device load.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchRatios.h"
#include "builtins/InstallBuiltIns.h"
#include "dialogs/ConfigDialog.h"
#include "dialogs/DialogFactory.h"
#include "loader/SystemPath.h"
#include "loader/XMLContainer.h"
#include "model/ControlBinding.h"
#include "model/FeatureInstance.h"
#include "model/Repository.h"
#include "model/UserControl.h"
#include "platform/core/MessageBox.h"
#include "platform/registry/Registry.h"
#include "dialogs/FakeDialogHost.h"

namespace {

bool LoadDsp() {
  Registry().WriteString(RegistryHive::LocalMachine, kInstallDirKey, kInstallDirValue,
                         std::string(PX_SOURCE_DIR) + "/data/install");
  DeleteRepository();
  TXMLContainer container;
  const bool loaded = container.LoadDevice(GetOrCreateRepository(), "sxTEQ41F7250");
  container.Close();
  if (loaded) InstallBuiltIns();
  return loaded;
}

void OpenUartDialog(benchmark::State& state) {
  RecordingMessageSink quiet;
  if (!LoadDsp()) {
    state.SkipWithError("the device did not load");
    return;
  }
  PlacedPeripheral node;
  node.name = "UART1";
  for (auto _ : state) {
    std::unique_ptr<TForm> dialog(CreateConfigDialog("TUARTCfgForm", nullptr, &node, ""));
    benchmark::DoNotOptimize(dialog.get());
  }
  if (!node.fi || !quiet.Messages().empty()) state.SkipWithError("the dialog did not bind cleanly");
  DeleteRepository();
}

void ApplyUartDialog(benchmark::State& state) {
  RecordingMessageSink quiet;
  if (!LoadDsp()) {
    state.SkipWithError("the device did not load");
    return;
  }
  FakeDialogHost host;
  PlacedPeripheral node;
  node.name = "UART1";
  auto* dialog = dynamic_cast<TConfigDialog*>(CreateConfigDialog("TUARTCfgForm", nullptr, &node, ""));
  if (node.fi) node.fi->SetPlacedPeripheral(&node);
  for (auto _ : state) dialog->ApplyBtnClick(nullptr);
  if (!node.fi || !node.fi->IsInUse()) state.SkipWithError("the instance was not applied");
  if (node.fi) node.fi->SetPlacedPeripheral(nullptr);
  delete dialog;
  DeleteRepository();
}

const bool registered = [] {
  benchmark::RegisterBenchmark("Dialog/open UART, bundled DSP", OpenUartDialog)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Dialog/apply UART, bundled DSP", ApplyUartDialog)->Unit(benchmark::kMillisecond);
  RegisterRatio("open UART dialog / load, bundled DSP", "Dialog/open UART, bundled DSP", "Load/bundled DSP");
  RegisterRatio("apply UART dialog / load, bundled DSP", "Dialog/apply UART, bundled DSP", "Load/bundled DSP");
  return true;
}();

}  // namespace
