// What a person sees while every peripheral of the bundled DSP device is
// placed and applied in turn, then the oscillator is applied (which applies
// the clock's dependents again) and two peripherals are taken off the chip:
// after each step the output channel and every icon's state, status colour
// and default item, compared with a golden file.
#include <gtest/gtest.h>

#include <sstream>

#include "model/FeatureInstance.h"
#include "shell/ControlTestFixture.h"
#include "shell/Palette.h"
#include "testsupport/Golden.h"

namespace {

class ApplyAll : public ControlTest {
 protected:
  // The channel, then one line per placed icon.
  void Record(const std::string& step) {
    trace << "== " << step << "\n" << ide.output.TextOf("Pelorin");
    for (PlacedPeripheral* n = Ws().Head(); n; n = n->next) {
      const TColor status = n->icon->Picture.Pixel(n->icon->Width - 2, n->icon->Height - 2);
      trace << "  " << n->name << ": state " << int(n->iconState) << ", colour " << std::hex << status << std::dec
            << (n->defaultItem == n->errorItem ? ", Error" : ", Configure")
            << (n->fi ? ", conflicts " + std::to_string(n->fi->GetConflicts().Count()) : std::string()) << "\n";
    }
  }
  // Opens the icon's dialog from its Configure item (also for an icon on
  // a page not shown) and presses OK, then Cancel when OK leaves it open.
  void ConfigureWithOk(PlacedPeripheral* node) {
    ASSERT_NE(node, nullptr);
    modal.QueueModal([](TForm& d) {
      Press(d, "OkBtn");
      if (d.ModalRunning()) Press(d, "CancelBtn");
    });
    node->configureItem->Click();
    Record("OK in " + std::string(node->name.c_str()));
  }

  std::ostringstream trace;
};

TEST_F(ApplyAll, IconsAndChannelFollowEveryApply) {
  CreateAndStart();
  Tick();
  ASSERT_TRUE(Form().HasDevice());
  for (const PaletteEntry& entry : PaletteEntries()) {
    if (!GetRepository()->GetFeatureInstances()->Find(entry.instanceName)) continue;
    if (!Drop(entry.group, entry.caption)) continue;  // the device refuses it
    ConfigureWithOk(Node(entry.caption));
  }
  PlacedPeripheral* oscillator = Node("Oscillator");
  ASSERT_NE(oscillator, nullptr);
  ConfigureWithOk(oscillator);
  for (const char* name : {"16-bit Timer 2", "UART1"}) {
    PlacedPeripheral* node = Node(name);
    ASSERT_NE(node, nullptr) << name;
    // A person pages the icon area until the icon is in view.
    for (int page = 0; !node->icon->Visible && Ws().Chip().pageDownButton && page < 8; ++page) {
      ASSERT_TRUE(Ws().Chip().pageDownButton->UserClick());
      Tick();
    }
    ASSERT_TRUE(Automation::DragAndDrop(node->icon, Ws().SimChipImage, 2, 2)) << name;
    Tick();
    Record(std::string("removed ") + name);
  }
  golden::ExpectGolden(trace.str(), "shell/testdata/apply_all_dsp.txt");
}

}  // namespace
