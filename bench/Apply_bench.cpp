// The oscillator's Apply as the user pays it on the bundled DSP device: a
// new instruction clock re-applies every placed peripheral that follows it,
// so its cost grows with what is placed. Measured with the first 5 palette
// entries placed and with every entry the device has, each applied once in
// its own dialog before.
#include <benchmark/benchmark.h>

#include <limits>

#include "bench/BenchRatios.h"
#include "builtins/InstructionClock.h"
#include "dialogs/ConfigDialog.h"
#include "dialogs/Pxclockcfg.h"
#include "loader/SystemPath.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/forms/Application.h"
#include "platform/forms/Automation.h"
#include "platform/registry/Registry.h"
#include "shell/PXForm.h"
#include "shell/PXFormImpl.h"
#include "shell/Palette.h"
#include "shell/Workspace.h"
#include "testsupport/HostFakes.h"

namespace {

// The control started on the bundled DSP device as the host starts it.
class DspSession {
 public:
  DspSession() {
    saved_ = Registry().GetContents();
    Registry().WriteString(RegistryHive::LocalMachine, kInstallDirKey, kInstallDirValue,
                           std::string(PX_SOURCE_DIR) + "/data/install");
    ide_.device.SetName("sxTEQ41F7250");
    control_ = new TPXFormImpl();
    ok_ = control_->SetHost(static_cast<IHostIde*>(&ide_)) == S_OK && control_->Start() == S_OK;
    TApplication::Instance().AdvanceClock(50);
    ok_ = ok_ && control_->Form()->HasDevice();
  }
  ~DspSession() {
    control_->Release();
    Registry().SetContents(saved_);
  }
  DspSession(const DspSession&) = delete;
  DspSession& operator=(const DspSession&) = delete;

  bool Ok() const { return ok_; }
  PXWorkspace& Ws() { return control_->Form()->Workspace(); }
  // The fake output window logs every call and piece it is given, which a
  // real one does not: over thousands of Applies the log would make later
  // ones pay for its growth.
  void ForgetOutputLog() { ide_.output.ForgetLog(); }

  // Drags the first `count` palette entries the device has onto the chip
  // and applies each in its dialog; false when one could not be placed.
  bool PlaceAndApply(int count) {
    for (const PaletteEntry& entry : PaletteEntries()) {
      if (count-- <= 0) break;
      if (!GetRepository()->GetFeatureInstances()->Find(entry.instanceName)) {
        ++count;
        continue;
      }
      KRBListBar* bar = Ws().ListBar();
      bar->Panel(entry.group).header->UserClick();
      TListView* view = bar->ListView();
      view->UserSelect(view->IndexOf(entry.caption));
      TImage* chip = Ws().SimChipImage;
      if (!Automation::DragAndDrop(view, chip, chip->Width / 2, chip->Height / 2)) return false;
      auto* dialog = Node(entry.caption) ? dynamic_cast<TConfigDialog*>(Node(entry.caption)->dialog) : nullptr;
      if (!dialog) return false;
      dialog->ApplyBtnClick(nullptr);
    }
    return true;
  }
  PlacedPeripheral* Node(const AnsiString& name) {
    for (PlacedPeripheral* n = Ws().Head(); n; n = n->next)
      if (n->name == name) return n;
    return nullptr;
  }

 private:
  RegistryStore::Contents saved_;
  FakeHostIde ide_;
  TPXFormImpl* control_ = nullptr;
  bool ok_ = false;
};

// Each Apply gives the oscillator another crystal, so the clock changes
// and every placed peripheral that follows it is applied again.
void ApplyOscillator(benchmark::State& state, int placed) {
  RecordingMessageSink quiet;
  DspSession session;
  if (!session.Ok() || !session.PlaceAndApply(placed)) {
    state.SkipWithError("the peripherals were not placed");
    return;
  }
  PlacedPeripheral* node = session.Node("Oscillator");
  auto* dialog = node ? dynamic_cast<TClockCfgForm*>(node->dialog) : nullptr;
  if (!dialog) {
    state.SkipWithError("the oscillator has no dialog");
    return;
  }
  // The dialog is not shown: its controls are set as its own code sets them.
  dialog->clockSource->SetItemIndex(dialog->clockSource->IndexOf("Primary Oscillator"));
  dialog->clockSourceChange(nullptr);
  dialog->primaryMode->SetItemIndex(dialog->primaryMode->IndexOf("XT w/PLL x4"));
  dialog->primaryModeChange(nullptr);
  const char* crystals[] = {"7.3728", "8"};
  int turn = 0;
  auto apply = [&] {
    dialog->clockFreq->Text = crystals[turn ^= 1];
    dialog->clockFreqChange(nullptr);
    dialog->ApplyBtnClick(nullptr);
  };
  apply();  // from here on every Apply changes the clock
  double fcy = GetFcy();
  bool changed = true;
  for (auto _ : state) {
    apply();
    session.ForgetOutputLog();
    changed = changed && GetFcy() != fcy;
    fcy = GetFcy();
  }
  if (!changed) state.SkipWithError("the clock did not change");
  int count = 0;
  for (PlacedPeripheral* n = session.Ws().Head(); n; n = n->next) ++count;
  state.counters["placed"] = count;
}

const bool registered = [] {
  const char* five = "Apply/oscillator, 5 placed, bundled DSP";
  const char* all = "Apply/oscillator, every peripheral placed, bundled DSP";
  benchmark::RegisterBenchmark(five, ApplyOscillator, 5)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(all, ApplyOscillator, std::numeric_limits<int>::max())->Unit(benchmark::kMillisecond);
  RegisterRatio("oscillator apply, every peripheral / 5 placed", all, five, 10);
  return true;
}();

}  // namespace
