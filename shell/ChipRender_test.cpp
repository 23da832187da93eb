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
  EXPECT_EQ(Form().requestCode, Request::None);  // cancelled: no reload
  EXPECT_EQ(Screen::FindForm("SysParamForm"), nullptr);  // it freed itself on closing
  ASSERT_TRUE(Automation::ChoosePopupItem(Ws().SimChipImage, "Help"));  // does nothing
  EXPECT_TRUE(messages.Messages().empty());
}

namespace {

bool Overlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

std::string Describe(const TControl* c) {
  const TLabel* label = dynamic_cast<const TLabel*>(c);
  return (label ? "label \"" + label->Caption + "\"" : c->Name.empty() ? "icon " + c->Hint : c->Name) + " at " +
         std::to_string(c->Left) + "," + std::to_string(c->Top);
}

// Every icon page of a chip with every palette entry placed: the icons,
// their captions and the page buttons stand on the plain chip body (no pin,
// pin number, package name or body edge under them), clear of the device
// name and of each other, and each caption line within its icon's cell.
class IconPages : public ControlTest, public ::testing::WithParamInterface<PackageCase> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    StartOn(GetParam());
    ASSERT_TRUE(Form().HasDevice());
    KRBListBar* bar = Ws().ListBar();
    for (int panel = 0; panel < bar->PanelCount(); ++panel) {
      const auto items = bar->Panel(panel).items;
      for (const auto& item : items) ASSERT_TRUE(Drop(panel, item.caption)) << item.caption;
    }
  }

  // Checks the page shown; returns how many icons it shows.
  int CheckPage(const TBitmap& plain) {
    const s_px_chip_properties& chip = Ws().Chip();
    TImage* image = Ws().SimChipImage;
    const int ox = image->Width / 2 - plain.Width() / 2, oy = image->Height / 2 - plain.Height() / 2;
    const TColor body = plain.Pixel(plain.Width() / 2, plain.Height() / 2);
    std::vector<const TControl*> shown;
    for (int i = 0; i < Ws().ChipPanel->ControlCount(); ++i) {
      const TControl* c = Ws().ChipPanel->Controls(i);
      const bool iconArea = dynamic_cast<const TLabel*>(c) || dynamic_cast<const TBitBtn*>(c) || Ws().FindByIcon(c);
      if (c->Visible && iconArea) shown.push_back(c);
    }
    int icons = 0;
    for (const TControl* c : shown) {
      const TRect r{c->Left - ox, c->Top - oy, c->Left - ox + c->Width, c->Top - oy + c->Height};
      if (Ws().FindByIcon(c)) ++icons;
      EXPECT_FALSE(Overlap(r, chip.deviceTextRect)) << Describe(c) << " covers the device name";
      bool plainBody = true;
      for (int y = r.Top; y < r.Bottom && plainBody; ++y)
        for (int x = r.Left; x < r.Right && plainBody; ++x) plainBody = plain.Pixel(x, y) == body;
      EXPECT_TRUE(plainBody) << Describe(c) << " covers more than the chip body";
      if (dynamic_cast<const TLabel*>(c)) {
        EXPECT_LE(c->Width, 66) << Describe(c) << " is wider than its icon's cell";
      }
      for (const TControl* other : shown)
        if (other < c && Overlap({c->Left, c->Top, c->Left + c->Width, c->Top + c->Height},
                                 {other->Left, other->Top, other->Left + other->Width, other->Top + other->Height}))
          ADD_FAILURE() << Describe(c) << " overlaps " << Describe(other);
    }
    return icons;
  }
};

TEST_P(IconPages, StandOnThePlainChipBodyClearOfTheDeviceName) {
  TBitmap plain;
  ASSERT_TRUE(plain.LoadFromFile(Ws().Chip().picturePath));
  int pages = 0, seen = 0;
  for (;;) {
    SCOPED_TRACE("page " + std::to_string(pages));
    seen += CheckPage(plain);
    ++pages;
    TBitBtn* down = Ws().Chip().pageDownButton;
    if (!down) break;
    ASSERT_TRUE(down->UserClick());
    Tick();
    ASSERT_LT(pages, 20);
  }
  EXPECT_GT(pages, 1) << "every entry placed fills more than one page";
  EXPECT_GE(seen, Ws().PlacedCount()) << "every icon was shown on a page";
}

INSTANTIATE_TEST_SUITE_P(Packages, IconPages,
                         ::testing::Values(PackageCase{"sxTEQ41F7250", ""}, PackageCase{"sxTEQ41F7250", "TQFP64"},
                                           PackageCase{"sxTEQ41F2011", ""}, PackageCase{"sxTEQ41F2011", "SOIC28"},
                                           PackageCase{"TEQ27F452", ""}, PackageCase{"TEQ27F452", "PLCC44"}),
                         PackageCaseName);

}  // namespace

namespace {

// The zoom views of the bundled DSP device's peripherals: the box stands
// clear of the device name, its title within it, and the routes end beside
// the pin numbers: the band the pictures write them in stays as drawn.
class ZoomViews : public ChipRenderTest {
 protected:
  void Zoom(const std::string& name) {
    ASSERT_TRUE(Automation::ChoosePopupItem(Node(name)->icon, "Zoom")) << name;
    TImage* box = Node(name)->zoomImage;
    ASSERT_NE(box, nullptr) << name;
    TImage* chip = Ws().SimChipImage;
    const TBitmap& picture = chip->Picture;
    const int ox = chip->Width / 2 - picture.Width() / 2, oy = chip->Height / 2 - picture.Height() / 2;
    const TRect at{box->Left - ox, box->Top - oy, box->Left - ox + box->Width, box->Top - oy + box->Height};
    const TRect& text = Ws().Chip().deviceTextRect;
    EXPECT_FALSE(at.Left < text.Right && text.Left < at.Right && at.Top < text.Bottom && text.Top < at.Bottom)
        << name << ": the box covers the device name";
    bool frameClear = true;
    for (int y = 0; y < box->Height; ++y)
      for (int x : {0, 1, 2, box->Width - 3, box->Width - 2, box->Width - 1})
        frameClear = frameClear && box->Picture.Pixel(x, y) == clSilver;
    EXPECT_TRUE(frameClear) << name << ": the box's title reaches its edge";
    // The bands between the pins and the body's inside, where the numbers
    // stand, are as the picture file has them.
    TBitmap plain;
    ASSERT_TRUE(plain.LoadFromFile(Ws().Chip().picturePath));
    const int W = plain.Width(), H = plain.Height(), ph = Ws().Chip().pinHeight, room = 16;
    const TRect bands[] = {{ph, ph, ph + room, H - ph},
                           {W - ph - room, ph, W - ph, H - ph},
                           {ph, ph, W - ph, ph + room},
                           {ph, H - ph - room, W - ph, H - ph}};
    int touched = 0;
    for (const TRect& band : bands)
      for (int y = band.Top; y < band.Bottom; ++y)
        for (int x = band.Left; x < band.Right; ++x)
          if (picture.Pixel(x, y) != plain.Pixel(x, y) && !(x >= text.Left && x < text.Right && y >= text.Top && y < text.Bottom))
            ++touched;
    EXPECT_EQ(touched, 0) << name << ": routes run over the pin numbers";
    EXPECT_TRUE(box->UserClick());
    Tick();
  }
};

TEST_F(ZoomViews, StandClearOfTheNameAndThePinNumbers) {
  ASSERT_TRUE(Drop(16, "EMI"));
  ASSERT_TRUE(Configure(Node("EMI")->icon, [](TForm& d) {
    EXPECT_TRUE(dynamic_cast<TControl*>(Automation::FindByName(&d, "enable"))->UserClick());
    Press(d, "OkBtn");
  }));
  for (const char* name : {"UART1", "SPI1", "CAN1"}) {
    ASSERT_TRUE(Drop(name[0] == 'U' ? 11 : name[0] == 'S' ? 9 : 12, name));
    Apply(name);
  }
  Apply("Oscillator");
  Apply("Interrupts and Traps");
  for (const char* name : {"EMI", "UART1", "SPI1", "CAN1", "Oscillator", "Interrupts and Traps"}) Zoom(name);
}

}  // namespace
