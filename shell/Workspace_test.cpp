#include "shell/Workspace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/forms/Automation.h"
#include "platform/forms/DragDrop.h"
#include "testsupport/ModelFixture.h"

namespace {

class FakeHost : public WorkspaceHost {
 public:
  explicit FakeHost(std::string folder) : folder_(std::move(folder)) {}
  void PostRequest(Request code) override { requests.push_back(code); }
  AnsiString DataFolder() const override { return folder_; }
  void WriteOutput(const AnsiString& text) override {
    output = text;
    ++writes;
  }
  void ClearOutput() override { output.clear(); }
  AnsiString PendingPackage() const override { return pending; }
  void SetPendingPackage(const AnsiString& package) override { pending = package; }

  std::vector<Request> requests;
  AnsiString pending;
  AnsiString output;
  int writes = 0;

 private:
  std::string folder_;
};

const TColor kFree = RGBColor(254, 255, 255);

// A package: its side counts and type, the fill point expected for each pin
// number (from pin 1), and the picture size.
struct PackageCase {
  const char* name;
  int pinsTop, pinsBottom, pinsLeft, pinsRight;
  const char* type;
  std::vector<TPoint> fillPoints;
};

// Geometry shared by the packages: pitch 22, pins 20 long and 12 wide, a
// 400 x 400 picture in a 500 x 500 chip picture control (both even, so the
// left edge's parity correction is 1 and the others 0).
const PackageCase kFourSided{"Q8", 2, 2, 2, 2, "TQFP",
                             {{3, 63}, {3, 85}, {62, 382}, {84, 382}, {382, 85}, {382, 63}, {84, 3}, {62, 3}}};
const PackageCase kTwoSided{"D6", 0, 0, 3, 3, "PDIP", {{3, 63}, {3, 85}, {3, 107}, {382, 107}, {382, 85}, {382, 63}}};
const PackageCase kPlcc{"L8", 2, 2, 2, 2, "PLCC",
                        {{3, 63}, {3, 85}, {62, 382}, {84, 382}, {382, 85}, {382, 63}, {84, 3}, {62, 3}}};

// A white picture with a black chip outline and a black-bordered pin at
// each fill point.
TBitmap ChipPicture(const PackageCase& package, int size) {
  TBitmap picture(size, size, clWhite);
  picture.Canvas().FrameRect({20, 20, size - 20, size - 20}, clBlack);
  for (const TPoint& p : package.fillPoints) picture.Canvas().FrameRect({p.x - 3, p.y - 3, p.x + 6, p.y + 6}, clBlack);
  return picture;
}

struct WorkspaceFixture : ::testing::Test {
  ModelFixture fx;
  std::string folder;
  std::unique_ptr<FakeHost> host;
  std::unique_ptr<TForm> form;
  std::unique_ptr<PXWorkspace> ws;
  FeatureInstance* uart1 = nullptr;
  FeatureInstance* uart2 = nullptr;

  void SetUp() override {
    folder = ::testing::TempDir() + "workspace_test_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    std::filesystem::create_directories(folder + "Images");
    TBitmap icon(32, 32, clWhite);
    icon.Canvas().FrameRect({0, 0, 32, 32}, clBlack);
    icon.Canvas().FrameRect({20, 20, 32, 32}, clBlack);
    for (const char* name : {"Uart.bmp", "Oscillator.bmp", "Interrupts.bmp", "TimerR.bmp"})
      icon.SaveToPngFile(folder + "Images/" + name);
    host = std::make_unique<FakeHost>(folder);
  }

  void TearDown() override {
    ws.reset();
    form.reset();
    std::filesystem::remove_all(folder);
  }

  // Loads the package with pins named RP1... (pin 2 also "U1TX", pin 7
  // also "U2RX") and two UARTs that claim pin 2, one also pin 7.
  void Load(const PackageCase& package, int extraPlaced = 0, int pictureSize = 400) {
    const int count = static_cast<int>(package.fillPoints.size());
    std::vector<PinSpec> pins;
    for (int n = 1; n <= count; ++n) {
      PinSpec pin{"RP" + std::to_string(n), {}, n};
      if (n == 2) pin.aliases.push_back("U1TX");
      if (n == count - 1) pin.aliases.push_back("U2RX");
      if (n == 4) pin.aliases.push_back("B4");
      if (n == 5 || n == 6) pin.aliases.push_back("R" + std::to_string(n));
      pins.push_back(pin);
    }
    fx.SetPins(pins);
    Feature* uart = fx.AddFeature("UART");
    fx.AddChoice(uart, "mode", 0, {{"on", "On", {ClaimSpec::Pin("U1TX", 1), ClaimSpec::Pin("U2RX", 0)}}});
    uart1 = fx.AddInstance(uart, "1");
    uart2 = fx.AddInstance(uart, "2");
    Feature* spi = fx.AddFeature("SPI");
    fx.AddChoice(spi, "mode", 0,
                 {{"on", "On", {ClaimSpec::Pin("R5", 1), ClaimSpec::Pin("R6", 1), ClaimSpec::Pin("B4", 0)}}});
    fx.AddInstance(spi, "1");
    Feature* timer = fx.AddFeature("16bitTimer");
    for (int i = 1; i <= extraPlaced; ++i) fx.AddInstance(timer, std::to_string(i));
    PackageInfo& pkg = fx.Repo().GetDeviceInfo().GetPackageInfo();
    pkg.numberOfPins = count;
    pkg.sidePins[0] = package.pinsTop;
    pkg.sidePins[1] = package.pinsBottom;
    pkg.sidePins[2] = package.pinsLeft;
    pkg.sidePins[3] = package.pinsRight;
    pkg.pinSpacing = 10;
    pkg.pinWidth = 12;
    pkg.pinHeight = 20;
    pkg.leftTopY = 60;
    pkg.topLeftX = 60;
    pkg.packageType = package.type;
    pkg.deviceName = "T1";
    pkg.selectedPackage = package.name;
    pkg.chipPictureFile = "Images\\chip.bmp";
    ChipPicture(package, pictureSize).SaveToPngFile(folder + "Images/chip.bmp");

    form = std::make_unique<TForm>(nullptr);
    form->Visible = true;  // shown, so that a person can reach its controls
    ws = std::make_unique<PXWorkspace>(*form, *host, CreateWorkspaceParts(*form));
    form->SetBounds(0, 0, 605, 500);
    ws->CreatePalette();
    ws->LoadChipView(false);
    ws->FillPalette(&fx.Repo());
  }

  TColor At(const TPoint& p) const { return ws->SimChipImage->Picture.Pixel(p.x, p.y); }
  TPaintBox* Marker(int pin) { return ws->Chip().pinTable[static_cast<size_t>(pin - 1)].marker; }

  // Drags the palette entry of the open panel onto (x, y) of the target.
  bool DragEntry(int panel, const std::string& caption, TControl* target, int x, int y) {
    KRBListBar* bar = ws->ListBar();
    bar->Panel(panel).header->UserClick();
    TListView* view = bar->ListView();
    view->UserSelect(view->IndexOf(caption));
    return Automation::DragAndDrop(view, target, x, y);
  }
  PlacedPeripheral* Node(const std::string& name) {
    for (PlacedPeripheral* n = ws->Head(); n; n = n->next)
      if (n->name == name) return n;
    return nullptr;
  }
};

}  // namespace

TEST_F(WorkspaceFixture, MarkersRunCounterClockwiseOnFourSides) {
  Load(kFourSided);
  const auto& table = ws->Chip().pinTable;
  const PinSide sides[] = {PinSide::Left,  PinSide::Left,  PinSide::Bottom, PinSide::Bottom,
                           PinSide::Right, PinSide::Right, PinSide::Top,    PinSide::Top};
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("pin " + std::to_string(n));
    EXPECT_EQ(table[static_cast<size_t>(n - 1)].side, sides[n - 1]);
    EXPECT_EQ(At(kFourSided.fillPoints[static_cast<size_t>(n - 1)]), kFree);
    EXPECT_EQ(Marker(n)->Hint, "Pin " + std::to_string(n) + " (RP" + std::to_string(n) + ") - Not Assigned");
  }
  EXPECT_EQ(At({100, 200}), clWhite);  // the chip body is not filled
  // The device text stands right, lower down, when the top has pins.
  EXPECT_EQ(At({200, 33}), clWhite);
  EXPECT_EQ(At({400 - 50 - 2, 57}), clBlack);
  // The marker lies over its pin: picture origin (50, 50) in the control.
  EXPECT_EQ(Marker(1)->Left, 51);
  EXPECT_EQ(Marker(1)->Top, 111);
  EXPECT_EQ(Marker(1)->Width, 19);
  EXPECT_EQ(Marker(1)->Height, 10);
  EXPECT_EQ(Marker(3)->Width, 10);
  EXPECT_EQ(Marker(3)->Height, 19);
}

TEST_F(WorkspaceFixture, ATwoSidedPackageHasLeftAndRightMarkersOnly) {
  Load(kTwoSided);
  const auto& table = ws->Chip().pinTable;
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(table[static_cast<size_t>(n - 1)].side, n <= 3 ? PinSide::Left : PinSide::Right) << n;
    EXPECT_EQ(At(kTwoSided.fillPoints[static_cast<size_t>(n - 1)]), kFree) << n;
  }
  // The device text is centred at the top, on its black box.
  EXPECT_EQ(At({200, 33}), clBlack);
  EXPECT_EQ(At({200, 57}), clWhite);
}

TEST_F(WorkspaceFixture, PlccPackagesShowPinNumbersFromSeven) {
  Load(kPlcc);
  const int shown[] = {7, 8, 1, 2, 3, 4, 5, 6};
  for (int n = 1; n <= 8; ++n)
    EXPECT_EQ(Marker(n)->Hint.rfind("Pin " + std::to_string(shown[n - 1]) + " (RP" + std::to_string(n) + ")", 0), 0u)
        << Marker(n)->Hint;
}

TEST_F(WorkspaceFixture, PinsShowClaimsConflictsAndReleases) {
  Load(kFourSided);
  const TPoint pin2 = kFourSided.fillPoints[1], pin7 = kFourSided.fillPoints[6];
  ASSERT_TRUE(DragEntry(11, "UART1", ws->SimChipImage, 250, 250));
  ASSERT_TRUE(DragEntry(11, "UART2", Marker(5), 1, 1));  // a drop on a pin marker places too
  PlacedPeripheral* n1 = Node("UART1");
  PlacedPeripheral* n2 = Node("UART2");
  ASSERT_TRUE(n1 && n2);
  EXPECT_EQ(n1->fi, uart1);
  EXPECT_EQ(uart1->GetPlacedPeripheral(), n1);

  EXPECT_TRUE(ws->ApplyFeature(n1, false));
  EXPECT_EQ(At(pin2), clLime);
  EXPECT_EQ(At(pin7), clLime);
  EXPECT_EQ(Marker(2)->Hint, "Pin 2 (RP2) - Claimed by UART1-U1TX");
  EXPECT_EQ(n1->iconState, 0);
  EXPECT_EQ(n1->icon->Picture.Pixel(30, 30), clLime);

  EXPECT_TRUE(ws->ApplyFeature(n2, false));
  EXPECT_EQ(At(pin2), clRed);
  EXPECT_EQ(Marker(2)->Hint, "Pin 2 (RP2) - Claimed by UART2-U1TX and UART1-U1TX");
  EXPECT_EQ(n2->icon->Picture.Pixel(30, 30), clRed);
  EXPECT_EQ(n1->icon->Picture.Pixel(30, 30), clRed);  // the other claimer learns of it too
  EXPECT_EQ(n2->defaultItem, n2->errorItem);
  EXPECT_TRUE(n2->errorItem->Enabled);
  EXPECT_NE(host->output.find("Claimer #2:  "), AnsiString::npos);

  // UART2 dragged back onto the palette goes on the next tick; UART1 is
  // then the only claimer again.
  host->requests.clear();
  ASSERT_TRUE(Automation::DragAndDrop(n2->icon, ws->ListBar()->ListView(), 5, 5));
  EXPECT_EQ(host->requests, std::vector<Request>{Request::RemovePlaced});
  ws->RemoveMarkedPeripherals();
  EXPECT_EQ(Node("UART2"), nullptr);
  EXPECT_FALSE(uart2->IsAttached());
  EXPECT_EQ(At(pin2), clLime);
  EXPECT_EQ(Marker(2)->Hint, "Pin 2 (RP2) - Claimed by UART1-U1TX");
  EXPECT_EQ(n1->icon->Picture.Pixel(30, 30), clLime);
  EXPECT_EQ(host->output, "");  // no conflict left: the channel is cleared

  // UART1 dragged off the chip picture: its pins are free again.
  ASSERT_TRUE(Automation::DragAndDrop(n1->icon, ws->SimChipImage, 2, 2));
  ws->RemoveMarkedPeripherals();
  EXPECT_EQ(At(pin2), kFree);
  EXPECT_EQ(At(pin7), kFree);
  EXPECT_EQ(Marker(2)->Hint, "Pin 2 (RP2) - Not Assigned");
}

TEST_F(WorkspaceFixture, APinThatIsNotConfigurableStaysBlack) {
  fx.SetPins({});
  Load(kFourSided);
  fx.Repo().GetPins()->At(1)->GetPinInfo().SetAccessible(false);
  ws->LoadChipView(true);
  const TPoint pin2 = kFourSided.fillPoints[1];
  EXPECT_EQ(At(pin2), clBlack);
  EXPECT_EQ(Marker(2)->Hint, "Pin 2 (RP2) - Not Configurable");
  ASSERT_TRUE(DragEntry(11, "UART1", ws->SimChipImage, 250, 250));
  ws->ApplyFeature(Node("UART1"), false);
  EXPECT_EQ(At(pin2), clBlack);
  EXPECT_EQ(Marker(2)->Hint, "Pin 2 (RP2) - Not Configurable");
}

TEST_F(WorkspaceFixture, PinNumbersOutsideThePackageNeverIndexThePinTable) {
  Load(kFourSided);
  auto* pins = fx.Repo().GetPins();
  pins->At(0)->GetPinInfo().SetNumber(0);
  pins->At(1)->GetPinInfo().SetNumber(99);
  ws->LoadChipView(true);  // markers are made; the bad pins are skipped
  EXPECT_EQ(Marker(1)->Hint, "");
  ASSERT_TRUE(DragEntry(11, "UART1", ws->SimChipImage, 250, 250));
  EXPECT_FALSE(ws->ApplyFeature(Node("UART1"), false));  // pin 99 claimed: no redraw
}

TEST_F(WorkspaceFixture, DropsThatTheChipRefuses) {
  Load(kFourSided);
  const int placed = ws->PlacedCount();
  EXPECT_FALSE(DragEntry(11, "UART1", ws->SimChipImage, 49, 250));  // outside the picture
  EXPECT_TRUE(DragEntry(11, "UART1", ws->SimChipImage, 50, 50));  // on its corner: inside
  EXPECT_FALSE(DragEntry(11, "UART1", ws->SimChipImage, 250, 250));  // already placed
  // A press on no entry of the list names nothing.
  ws->ListBar()->ListView()->UserSelect(-1);
  EXPECT_FALSE(Automation::DragAndDrop(ws->ListBar()->ListView(), ws->SimChipImage, 250, 250));
  // A placed icon dropped inside the picture stays.
  PlacedPeripheral* node = Node("UART1");
  EXPECT_FALSE(Automation::DragAndDrop(node->icon, ws->SimChipImage, 250, 250));
  EXPECT_EQ(node->state, kNodeShown);
  EXPECT_EQ(ws->PlacedCount(), placed + 1);
  // Placing with a selection that names no palette entry does nothing.
  ws->SetDragSelection(11, 7);
  ws->PlaceSelected();
  ws->SetDragSelection(-1, 0);
  ws->PlaceSelected();
  EXPECT_EQ(ws->PlacedCount(), placed + 1);
}

TEST_F(WorkspaceFixture, BuiltInsArePlacedFirstAndCannotBeDragged) {
  Load(kFourSided);
  EXPECT_EQ(ws->ImageList1->Count(), 19);  // the palette's pictures
  EXPECT_EQ(ws->MiscImageList->Count(), 2);  // the page-button glyphs
  PlacedPeripheral* osc = ws->Head();
  ASSERT_NE(osc, nullptr);
  EXPECT_EQ(osc->name, "Oscillator");
  ASSERT_NE(osc->next, nullptr);
  EXPECT_EQ(osc->next->name, "Interrupts and Traps");
  EXPECT_EQ(osc->next->label1->Caption, "Interrupts");
  ASSERT_NE(osc->next->label2, nullptr);
  EXPECT_EQ(osc->next->label2->Caption, "and Traps");
  EXPECT_EQ(osc->icon->DragMode, TDragMode::Manual);
  EXPECT_EQ(Automation::PopupItems(osc->icon),
            (std::vector<std::string>{"Configure", "Error (disabled)", "Zoom", "Help (disabled)"}));
  ws->SetIconState(3, osc);
  EXPECT_EQ(osc->icon->Picture.Pixel(30, 30), clSilver);
}

TEST_F(WorkspaceFixture, AClickOnAPlacedIconPerformsItsDefaultItem) {
  Load(kFourSided);
  ASSERT_TRUE(DragEntry(11, "UART1", ws->SimChipImage, 250, 250));
  PlacedPeripheral* node = Node("UART1");
  ws->SetIconState(3, node);
  EXPECT_EQ(node->icon->Picture.Pixel(30, 30), clWhite);
  // The click opens the UART's dialog; its OK applies the settings shown.
  ScriptedModalDriver modal;
  modal.QueueModal([](TForm& dialog) {
    auto* ok = dynamic_cast<TControl*>(Automation::FindByName(&dialog, "OkBtn"));
    ASSERT_NE(ok, nullptr);
    ok->UserClick();
  });
  EXPECT_TRUE(node->icon->UserClick());
  EXPECT_EQ(modal.ModalCaptions, std::vector<std::string>{"UART1 Configuration"});
  EXPECT_TRUE(uart1->IsInUse());
  EXPECT_EQ(node->iconState, 0);
}

TEST_F(WorkspaceFixture, ZoomBoxHasARowPerClaimedPinAndClosesOnTheNextTick) {
  Load(kFourSided);
  ASSERT_TRUE(DragEntry(11, "UART1", ws->SimChipImage, 250, 250));
  PlacedPeripheral* node = Node("UART1");
  EXPECT_TRUE(Automation::ChoosePopupItem(node->icon, "Zoom"));  // never configured: nothing
  EXPECT_EQ(node->zoomImage, nullptr);
  ws->ApplyFeature(node, false);
  EXPECT_TRUE(Automation::ChoosePopupItem(node->icon, "Zoom"));
  ASSERT_NE(node->zoomImage, nullptr);
  EXPECT_EQ(node->zoomImage->Height, 2 * 32 + 44);
  EXPECT_EQ(node->zoomImage->Width, 125);
  EXPECT_EQ(node->zoomImage->Left, 250 - 62);
  EXPECT_EQ(node->zoomImage->Top, 250 - 54);
  EXPECT_FALSE(node->icon->Visible);
  // Rows are drawn in the order of the claimed pins: the output arrow of
  // U1TX (yellow) and the input arrow of U2RX (blue).
  const TBitmap& box = node->zoomImage->Picture;
  std::vector<TColor> arrows = {box.Pixel(88, 16 + 12), box.Pixel(88, 48 + 12)};
  std::sort(arrows.begin(), arrows.end());
  EXPECT_EQ(arrows, (std::vector<TColor>{clYellow, clBlue}));
  EXPECT_EQ(box.Pixel(2, 2), clSilver);
  // Drops are refused while the zoom view is open.
  EXPECT_FALSE(DragEntry(11, "UART2", ws->SimChipImage, 250, 250));
  host->requests.clear();
  node->zoomImage->UserClick();
  EXPECT_EQ(host->requests, std::vector<Request>{Request::ZoomClosed});
  ws->RestoreAfterZoom();
  EXPECT_EQ(node->zoomImage, nullptr);
  EXPECT_TRUE(node->icon->Visible);
  EXPECT_EQ(At(kFourSided.fillPoints[1]), clLime);  // pins repainted after the reload
}

TEST_F(WorkspaceFixture, IconsBeyondThePageAreHiddenAndPagedIn) {
  Load(kFourSided, 5, 200);
  // A 200 x 200 picture with pins 20 long gives one slot: one column, one row.
  EXPECT_EQ(ws->iconsPerRow, 1);
  EXPECT_EQ(ws->iconsPerPage, 1);
  ASSERT_NE(ws->Chip().pageDownButton, nullptr);  // the interrupts' icon is already off the page
  EXPECT_EQ(ws->Chip().pageUpButton, nullptr);
  EXPECT_TRUE(ws->Head()->icon->Visible);
  EXPECT_FALSE(ws->Head()->next->icon->Visible);
  host->requests.clear();
  ws->Chip().pageDownButton->UserClick();
  EXPECT_EQ(ws->Chip().firstVisible, 1);
  EXPECT_FALSE(ws->Head()->icon->Visible);
  EXPECT_TRUE(ws->Head()->next->icon->Visible);
  ASSERT_NE(ws->Chip().pageUpButton, nullptr);
  EXPECT_EQ(host->requests, std::vector<Request>{Request::RemovePageDown});  // the last icon is visible
  ws->RemovePageDownButton();
  ws->Chip().pageUpButton->UserClick();
  EXPECT_EQ(ws->Chip().firstVisible, 0);
  EXPECT_TRUE(ws->Head()->icon->Visible);
  EXPECT_EQ(host->requests.back(), Request::RemovePageUp);
}

TEST_F(WorkspaceFixture, APictureThatFailsToLoadStillLaysOutIcons) {
  Load(kFourSided);
  std::filesystem::remove(folder + "Images/chip.bmp");
  fx.Messages().Clear();
  ws->LoadChipView(true);
  EXPECT_TRUE(ws->SimChipImage->Picture.Empty());
  EXPECT_EQ(ws->iconsPerRow, 1);
  EXPECT_GE(ws->iconsPerPage, 1);
  ASSERT_EQ(fx.Messages().Messages().size(), 1u);
  EXPECT_EQ(fx.Messages().Messages()[0].caption, "Error");
  EXPECT_TRUE(DragEntry(11, "UART1", ws->SimChipImage, 250, 250));
}

TEST_F(WorkspaceFixture, AChipPictureFileThatChangesIsReadAgain) {
  Load(kFourSided);
  ASSERT_EQ(ws->SimChipImage->Picture.Width(), 400);
  ws->LoadChipView(true);
  EXPECT_EQ(ws->SimChipImage->Picture.Width(), 400);
  ChipPicture(kFourSided, 420).SaveToPngFile(folder + "Images/chip.bmp");
  ws->LoadChipView(true);
  EXPECT_EQ(ws->SimChipImage->Picture.Width(), 420);
  // Another data folder's picture of the same name is its own.
  const std::string other = folder + "other/";
  std::filesystem::create_directories(other + "Images");
  ChipPicture(kFourSided, 440).SaveToPngFile(other + "Images/chip.bmp");
  FakeHost otherHost(other);
  TForm otherForm(nullptr);
  PXWorkspace second(otherForm, otherHost, CreateWorkspaceParts(otherForm));
  second.LoadChipView(true);
  EXPECT_EQ(second.SimChipImage->Picture.Width(), 440);
}

TEST_F(WorkspaceFixture, ZoomRoutesRunOnLanesTowardsTheirPins) {
  Load(kFourSided);
  ASSERT_TRUE(DragEntry(9, "SPI1", ws->SimChipImage, 250, 250));
  PlacedPeripheral* node = Node("SPI1");
  ws->ApplyFeature(node, false);
  ASSERT_TRUE(Automation::ChoosePopupItem(node->icon, "Zoom"));
  ASSERT_NE(node->zoomImage, nullptr);
  EXPECT_EQ(node->zoomImage->Height, 3 * 32 + 44);
  const TBitmap& chip = ws->SimChipImage->Picture;
  // The claimed pins come newest first: the bottom pin has row 1, then the
  // two right-side outputs rows 2 and 3. Their routes end beside the pin
  // numbers, 18 pixels short of the pins at 378; their vertical lanes lie
  // three quarters of that gap from the box's right edge (x 262 to 360)
  // less 12 pixels per row: x 323, and 12 pixels nearer the box, 311. The
  // first of them would run into its pin at y 66 through the device name
  // (x 309 to 350, y 56 to 72): it leaves that lane for a clear path, and
  // the second keeps its own.
  EXPECT_EQ(chip.Pixel(311, 130), clYellow);
  EXPECT_EQ(chip.Pixel(317, 130), clWhite);
  EXPECT_EQ(chip.Pixel(323, 130), clWhite);
  const TRect& name = ws->Chip().deviceTextRect;
  ASSERT_EQ(name.Left, 309);
  for (int y = name.Top; y < name.Bottom; ++y)
    for (int x = name.Left; x < name.Right; ++x) ASSERT_NE(chip.Pixel(x, y), clYellow) << x << "," << y;
  ASSERT_EQ(ws->ZoomRouteMap().Taken().size(), 3u);
  EXPECT_EQ(ws->ZoomRouteMap().Taken()[1].back().y, 66);  // it still reaches its pin
  // A bottom input far left of the box: one line down to the pin, in blue.
  EXPECT_EQ(chip.Pixel(87, 300), clBlue);
}

TEST_F(WorkspaceFixture, RemovingAnIconMovesTheFollowingOnesUp) {
  Load(kFourSided);
  ASSERT_TRUE(DragEntry(11, "UART1", ws->SimChipImage, 250, 250));
  ASSERT_TRUE(DragEntry(11, "UART2", ws->SimChipImage, 250, 250));
  ASSERT_TRUE(DragEntry(9, "SPI1", ws->SimChipImage, 250, 250));
  PlacedPeripheral* uart2 = Node("UART2");
  PlacedPeripheral* spi = Node("SPI1");
  const int left = uart2->icon->Left, top = uart2->icon->Top;
  EXPECT_EQ(spi->index, 4);
  ASSERT_TRUE(Automation::DragAndDrop(uart2->icon, ws->SimChipImage, 0, 0));
  ws->RemoveMarkedPeripherals();
  EXPECT_EQ(ws->PlacedCount(), 4);
  EXPECT_EQ(spi->index, 3);
  EXPECT_EQ(spi->slot, 3);
  EXPECT_EQ(spi->icon->Left, left);
  EXPECT_EQ(spi->icon->Top, top);
  EXPECT_EQ(spi->label1->Top, top + 32 + 4);
}

TEST_F(WorkspaceFixture, ResizingTheChipPanelMovesMarkersAndIcons) {
  Load(kFourSided);
  form->SetBounds(0, 0, 705, 600);  // the chip picture control becomes 600 x 600
  EXPECT_EQ(Marker(1)->Left, 100 + 1);
  EXPECT_EQ(Marker(1)->Top, 100 + 61);
  EXPECT_EQ(ws->Head()->icon->Left, 300 - (200 - 4 * 20));
  EXPECT_EQ(ws->Head()->icon->Top, 300 - (200 - 60 - 10));
  EXPECT_FALSE(ws->IsOutsideChipPicture(100, 100));
  EXPECT_TRUE(ws->IsOutsideChipPicture(99, 100));
  EXPECT_FALSE(ws->IsOutsideChipPicture(500, 500));
  EXPECT_TRUE(ws->IsOutsideChipPicture(500, 501));
}

TEST_F(WorkspaceFixture, AnotherWorkspaceComingAndGoingLeavesIconUpdatesWithThisOne) {
  Load(kFourSided);
  ASSERT_TRUE(DragEntry(11, "UART1", ws->SimChipImage, 250, 250));
  ASSERT_TRUE(DragEntry(11, "UART2", ws->SimChipImage, 250, 250));
  {
    TForm other(nullptr);
    PXWorkspace second(other, *host, CreateWorkspaceParts(other));
  }
  PlacedPeripheral* n1 = Node("UART1");
  ws->ApplyFeature(n1, false);
  ws->ApplyFeature(Node("UART2"), false);
  EXPECT_EQ(n1->iconState, 1);  // told of the conflict its pin is now in
  // A node this workspace does not hold is not touched.
  PlacedPeripheral stranger;
  ws->SetIconState(1, &stranger);
  EXPECT_EQ(stranger.iconState, 0);
}

TEST_F(WorkspaceFixture, TheDefaultGeometryGivesSixColumnsAndFiveRows) {
  Load(kFourSided);
  ws->SimChipImage->Picture.SetSize(557, 554);
  ws->Chip().leftTopY = 75;
  ws->Chip().pinHeight = 20;
  EXPECT_EQ(ws->IconsPerRow(), 6);
  EXPECT_EQ(ws->IconsPerPage(), 30);
  ws->SimChipImage->Picture.SetSize(167, 554);  // one pixel short of one column
  EXPECT_EQ(ws->IconsPerRow(), 1);
}

TEST_F(WorkspaceFixture, TheZoomBoxOfAPeripheralWithoutPinsShowsItsNameOnly) {
  Load(kFourSided, 1);
  ASSERT_TRUE(DragEntry(3, "16-bit Timer 1", ws->SimChipImage, 250, 250));
  PlacedPeripheral* node = Node("16-bit Timer 1");
  ASSERT_NE(node->fi, nullptr);
  ws->ApplyFeature(node, false);
  ASSERT_TRUE(Automation::ChoosePopupItem(node->icon, "Zoom"));
  ASSERT_NE(node->zoomImage, nullptr);
  EXPECT_EQ(node->zoomImage->Height, 44);
  EXPECT_EQ(node->zoomImage->Picture.Pixel(2, 2), clSilver);
}

namespace {
class PackageColours : public WorkspaceFixture, public ::testing::WithParamInterface<const PackageCase*> {};
void PrintTo(const PackageCase* c, std::ostream* os) { *os << c->name; }
}  // namespace

// On every kind of package the pins UART1 claims turn green, red when UART2
// claims them too, and back when the claims go.
TEST_P(PackageColours, FillPointsFollowClaimsConflictsAndReleases) {
  const PackageCase& package = *GetParam();
  Load(package);
  const int count = static_cast<int>(package.fillPoints.size());
  const TPoint pinA = package.fillPoints[1], pinB = package.fillPoints[static_cast<size_t>(count - 2)];
  const TPoint other = package.fillPoints[0];
  ASSERT_TRUE(DragEntry(11, "UART1", ws->SimChipImage, 250, 250));
  ASSERT_TRUE(DragEntry(11, "UART2", ws->SimChipImage, 250, 250));
  struct Step {
    const char* what;
    std::function<void()> act;
    TColor expected;
  } steps[] = {
      {"claim", [&] { ws->ApplyFeature(Node("UART1"), false); }, clLime},
      {"conflict", [&] { ws->ApplyFeature(Node("UART2"), false); }, clRed},
      {"one claim left",
       [&] {
         Node("UART2")->state = kNodeMarked;
         ws->RemoveMarkedPeripherals();
       },
       clLime},
      {"release",
       [&] {
         Node("UART1")->state = kNodeMarked;
         ws->RemoveMarkedPeripherals();
       },
       kFree},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(At(pinA), step.expected) << step.what;
    EXPECT_EQ(At(pinB), step.expected) << step.what;
    EXPECT_EQ(At(other), kFree) << step.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Packages, PackageColours, ::testing::Values(&kFourSided, &kTwoSided, &kPlcc));

TEST_F(WorkspaceFixture, ABottomPinUnderTheCentreGetsTheDiscrepancyWarning) {
  Load(kFourSided);
  ws->Chip().topLeftX = 178;  // pin 4, the second of the bottom side, now lies at x = 200, the centre
  ws->PlacePinMarker(3, PinSide::Bottom);
  ASSERT_EQ(ws->Chip().pinTable[3].x, 200);
  ASSERT_TRUE(DragEntry(9, "SPI1", ws->SimChipImage, 250, 250));
  PlacedPeripheral* node = Node("SPI1");
  ws->ApplyFeature(node, false);
  fx.Messages().Clear();
  ASSERT_TRUE(Automation::ChoosePopupItem(node->icon, "Zoom"));
  EXPECT_EQ(fx.MessageTexts(), std::vector<std::string>{"Warning: Triangle position discrepency detected"});
  ASSERT_NE(node->zoomImage, nullptr);
  // Drawing goes on: the row of the bottom pin (row 1) has its left-pointing
  // blue arrow, filled from its middle.
  EXPECT_EQ(node->zoomImage->Picture.Pixel(88, 16 + 12), clBlue);
  EXPECT_EQ(node->zoomImage->Picture.Pixel(98, 16 + 12), clBlue);
  EXPECT_EQ(node->zoomImage->Picture.Pixel(76, 16 + 12), clNavy);  // its point, on the left
}

TEST_F(WorkspaceFixture, RemovingTheFirstVisibleIconKeepsThePageOnItsRow) {
  Feature* port = fx.AddFeature("IOPort");
  for (const char* letter : {"A", "B", "C", "D", "E", "F", "G", "H"}) fx.AddInstance(port, letter);
  Load(kFourSided, 5);  // four columns of four rows: 16 slots
  ASSERT_EQ(ws->iconsPerRow, 4);
  ASSERT_EQ(ws->iconsPerPage, 16);
  for (const char* entry : {"Port A", "Port B", "Port C", "Port D", "Port E", "Port F", "Port G", "Port H"})
    ASSERT_TRUE(DragEntry(2, entry, ws->SimChipImage, 250, 250)) << entry;
  for (int n = 1; n <= 5; ++n) ASSERT_TRUE(DragEntry(3, "16-bit Timer " + std::to_string(n), ws->SimChipImage, 250, 250));
  ASSERT_TRUE(DragEntry(11, "UART1", ws->SimChipImage, 250, 250));
  ASSERT_TRUE(DragEntry(11, "UART2", ws->SimChipImage, 250, 250));
  ASSERT_EQ(ws->PlacedCount(), 17);
  ASSERT_NE(ws->Chip().pageDownButton, nullptr);
  EXPECT_FALSE(Node("UART2")->icon->Visible);

  ws->Chip().pageDownButton->UserClick();
  ASSERT_EQ(ws->Chip().firstVisible, 4);
  EXPECT_TRUE(Node("UART2")->icon->Visible);
  // The first visible icon goes: its successor takes its place and the page
  // still starts at the second row.
  PlacedPeripheral* first = ws->FindPlacedPeripheral(4);
  PlacedPeripheral* next = ws->FindPlacedPeripheral(5);
  const int left = first->icon->Left, top = first->icon->Top;
  ASSERT_TRUE(Automation::DragAndDrop(first->icon, ws->SimChipImage, 0, 0));
  ws->RemoveMarkedPeripherals();
  EXPECT_EQ(ws->Chip().firstVisible, 4);
  EXPECT_EQ(next->index, 4);
  EXPECT_EQ(next->icon->Left, left);
  EXPECT_EQ(next->icon->Top, top);
  EXPECT_EQ(ws->Chip().pageDownButton, nullptr);  // all 16 now fit from the first row
  // Back to the top, every icon is reachable again.
  ws->Chip().pageUpButton->UserClick();
  EXPECT_EQ(ws->Chip().firstVisible, 0);
  EXPECT_TRUE(ws->Head()->icon->Visible);
  EXPECT_EQ(host->requests.back(), Request::RemovePageUp);
}

TEST_F(WorkspaceFixture, AnOpenZoomViewStaysCentredWhenTheChipPanelIsResized) {
  Load(kFourSided);
  ASSERT_TRUE(DragEntry(11, "UART1", ws->SimChipImage, 250, 250));
  PlacedPeripheral* node = Node("UART1");
  ws->ApplyFeature(node, false);
  ASSERT_TRUE(Automation::ChoosePopupItem(node->icon, "Zoom"));
  form->SetBounds(0, 0, 705, 600);  // a 600 x 600 chip picture control
  ASSERT_NE(node->zoomImage, nullptr);
  EXPECT_EQ(node->zoomImage->Left, 300 - 62);
  EXPECT_EQ(node->zoomImage->Top, 300 - 54);
  EXPECT_FALSE(node->icon->Visible);  // hidden icons are not laid out again
}

// The arrow of a zoom row points into the chip for an input and out of it
// for an output, judged by the pin's side (and, on the bottom and top, by
// the side of the centre it lies on); a shared pin is drawn as an output.
TEST_F(WorkspaceFixture, ZoomRowArrowsPointByPinSideAndDirection) {
  Load(kFourSided);
  ws->Chip().pinTable[2].x = 300;  // pin 3 on the bottom, right of the centre
  ws->Chip().pinTable[6].x = 300;  // pin 7 on the top, right of the centre
  const struct {
    int pin;
    int direction;
    bool right;  // the arrow points right
    TColor fill;
  } cases[] = {
      {1, kPinInput, true, clBlue},    {1, kPinOutput, false, clYellow}, {1, kPinShared, false, clYellow},
      {5, kPinInput, false, clBlue},   {5, kPinOutput, true, clYellow},  {5, kPinShared, true, clYellow},
      {3, kPinInput, false, clBlue},   {3, kPinOutput, true, clYellow},  {4, kPinInput, true, clBlue},
      {4, kPinOutput, false, clYellow}, {7, kPinInput, false, clBlue},   {8, kPinShared, false, clYellow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("pin " + std::to_string(c.pin) + " direction " + std::to_string(c.direction));
    TImage box(nullptr);
    box.Picture.SetSize(125, 76, clSilver);
    box.Canvas().Brush.Color = clSilver;
    ws->DrawZoomRow(&box, c.direction, "RP", 0, c.pin);
    // Near its wide end an arrow is filled; near its point it is not.
    EXPECT_EQ(box.Picture.Pixel(c.right ? 78 : 98, 16 + 4), c.fill);
    EXPECT_EQ(box.Picture.Pixel(c.right ? 98 : 78, 16 + 4), clSilver);
  }
}

// Each icon state fills the icon's status region and sets its default item
// and Error item; a state outside the table keeps the last colour.
TEST_F(WorkspaceFixture, IconStatesColourTheIconAndChooseItsDefaultItem) {
  Load(kFourSided);
  ASSERT_TRUE(DragEntry(11, "UART1", ws->SimChipImage, 250, 250));
  PlacedPeripheral* uart = Node("UART1");
  PlacedPeripheral* osc = ws->Head();
  const struct {
    PlacedPeripheral* node;
    int state;
    TColor fill;
    bool errorDefault;
  } cases[] = {
      {uart, 3, clWhite, false}, {uart, 1, clRed, true},    {uart, 2, clRed, false},
      {uart, 0, clLime, false},  {osc, 3, clSilver, false}, {osc, 0, clLime, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.node->name + " state " + std::to_string(c.state));
    ws->SetIconState(c.state, c.node);
    EXPECT_EQ(c.node->iconState, c.state);
    EXPECT_EQ(c.node->icon->Picture.Pixel(30, 30), c.fill);
    EXPECT_EQ(c.node->defaultItem, c.errorDefault ? c.node->errorItem : c.node->configureItem);
    EXPECT_EQ(c.node->errorItem->Enabled, c.errorDefault);
  }
}
