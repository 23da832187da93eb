// The workspace of a control that loaded a bundled device, driven through
// the forms' automation as the host drives it.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/forms/Automation.h"
#include "shell/ControlTestFixture.h"
#include "shell/Workspace.h"
#include "testsupport/TempPath.h"

namespace {

class ChipRenderTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    CreateAndStart();
    Tick();  // the first load
    ASSERT_TRUE(Form().HasDevice());
  }
  // Configure in the peripheral's dialog: OK applies what it shows.
  void Apply(const std::string& name) { ASSERT_TRUE(Configure(Node(name)->icon)); }
};

}  // namespace

TEST_F(ChipRenderTest, TheRenderedFormShowsThePinColours) {
  Apply("Oscillator");  // claims the oscillator pins 45 and 46
  const std::string path = TempPath("chip_render.png");
  ASSERT_TRUE(Automation::Render(Form()).SaveToPngFile(path));
  TBitmap shot;
  ASSERT_TRUE(shot.LoadFromFile(path));
  std::remove(path.c_str());
  TImage* chip = Ws().SimChipImage;
  const TPoint origin = chip->ScreenOrigin();
  const TRect picture = chip->PictureRect();
  auto pinColour = [&](int pin) {
    const PinEntry& e = Ws().Chip().pinTable[static_cast<size_t>(pin - 1)];
    return shot.Pixel(origin.x + picture.Left + e.x + 2, origin.y + picture.Top + e.y + 2);
  };
  EXPECT_EQ(pinColour(45), clLime);
  EXPECT_EQ(pinColour(46), clLime);
  EXPECT_EQ(pinColour(1), RGBColor(254, 255, 255));
  EXPECT_EQ(pinColour(80), RGBColor(254, 255, 255));
  int notConfigurable = 0;
  for (int pin = 1; pin <= 80; ++pin) {
    if (Ws().Chip().pinTable[static_cast<size_t>(pin - 1)].state != kPinNotConfigurable) continue;
    EXPECT_EQ(pinColour(pin), clBlack) << pin;
    ++notConfigurable;
  }
  EXPECT_GT(notConfigurable, 0);
  // The oscillator's icon stands where it was laid out.
  TImage* icon = Node("Oscillator")->icon;
  const TPoint at = icon->ScreenOrigin();
  EXPECT_EQ(shot.Pixel(at.x + 16, at.y + 16), icon->Picture.Pixel(16, 16));
}

TEST_F(ChipRenderTest, TheThirtyTwoBitTimerConflictsWithTheSixteenBitTimerItIsMadeOf) {
  ASSERT_TRUE(Drop(3, "32-bit Timer 2/3"));
  ASSERT_TRUE(Drop(3, "16-bit Timer 2"));
  Apply("32-bit Timer 2/3");
  EXPECT_EQ(Node("32-bit Timer 2/3")->iconState, 0);
  Apply("16-bit Timer 2");
  PlacedPeripheral* timer16 = Node("16-bit Timer 2");
  PlacedPeripheral* timer32 = Node("32-bit Timer 2/3");
  EXPECT_EQ(timer16->iconState, 1);
  EXPECT_EQ(timer32->iconState, 1);
  const std::string text = ide.output.TextOf("Pelorin");
  EXPECT_EQ(text.rfind("Conflict:\nSFR:  T2CON\nClaimer #1:  ", 0), 0u) << text;
  EXPECT_NE(text.find("16bitTimer2 ["), std::string::npos);
  EXPECT_NE(text.find("32bitTimer2 ["), std::string::npos);
  // A click on the conflicting icon writes the conflict text again.
  for (auto& entry : ide.output.channels) entry.second.text.clear();
  EXPECT_TRUE(timer16->icon->UserClick());
  EXPECT_EQ(ide.output.TextOf("Pelorin"), text);
  // Dragged back onto the palette, the 16-bit timer goes on the next tick
  // and takes its conflict with it.
  ASSERT_TRUE(Automation::DragAndDrop(timer16->icon, Ws().ListBar()->ListView(), 10, 10));
  Tick();
  EXPECT_EQ(Node("16-bit Timer 2"), nullptr);
  EXPECT_EQ(timer32->iconState, 0);
  EXPECT_EQ(ide.output.TextOf("Pelorin"), "");
}

TEST_F(ChipRenderTest, TheChipMenuOpensTheSystemParametersDialog) {
  EXPECT_EQ(Automation::PopupItems(Ws().SimChipImage),
            (std::vector<std::string>{"System Parameters", "Change Package", "Help"}));
  std::string active;
  modal.QueueModal([&](TForm& dialog) {
    if (dialog.ActiveControl()) active = dialog.ActiveControl()->Name;
    Press(dialog, "CancelBtn");
  });
  ASSERT_TRUE(Automation::ChoosePopupItem(Ws().SimChipImage, "Change Package"));
  EXPECT_EQ(modal.ModalCaptions, std::vector<std::string>{"System Parameters"});
  EXPECT_EQ(active, "PackageTypeCombo");  // the change-package command starts at the package
  EXPECT_TRUE(messages.Messages().empty());
  EXPECT_EQ(Form().requestCode, kRequestNone);  // cancelled: no reload
  EXPECT_EQ(Screen::FindForm("SysParamForm"), nullptr);  // it freed itself on closing
  ASSERT_TRUE(Automation::ChoosePopupItem(Ws().SimChipImage, "Help"));  // does nothing
  EXPECT_TRUE(messages.Messages().empty());
}
