// The zoom views of every peripheral of every bundled device and package,
// each with all the pins its settings can claim in use: the box stands off
// the pin rows, the pin numbers and the device name; the routes run off the
// name, the numbers and what the picture prints on the body where it still
// shows, and no two of them share a segment or meet other than by crossing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/FeatureInstance.h"
#include "model/Resources.h"
#include "model/UserControl.h"
#include "platform/forms/Automation.h"
#include "shell/ControlTestFixture.h"
#include "shell/Workspace.h"
#include "testsupport/TempPath.h"

namespace {

std::string Text(const TRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + " to " + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

bool Overlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// What a route segment covers, drawn with the 4-pixel pen.
TRect Pen(TPoint a, TPoint b) {
  return {std::min(a.x, b.x) - 2, std::min(a.y, b.y) - 2, std::max(a.x, b.x) + 2, std::max(a.y, b.y) + 2};
}

// Two segments of different routes share one when they are parallel, less
// than a pen and a gap apart, and their lengths overlap.
bool Shared(TPoint a0, TPoint a1, TPoint b0, TPoint b1) {
  const bool aLevel = a0.y == a1.y, bLevel = b0.y == b1.y;
  if (aLevel != bLevel || (a0.x == a1.x && a0.y == a1.y) || (b0.x == b1.x && b0.y == b1.y)) return false;
  if (aLevel)
    return std::abs(a0.y - b0.y) < 6 && std::min(a0.x, a1.x) < std::max(b0.x, b1.x) &&
           std::min(b0.x, b1.x) < std::max(a0.x, a1.x);
  return std::abs(a0.x - b0.x) < 6 && std::min(a0.y, a1.y) < std::max(b0.y, b1.y) &&
         std::min(b0.y, b1.y) < std::max(a0.y, a1.y);
}

// The pins and the numbers the picture writes beside them, in picture
// pixels, each with its number.
std::vector<std::pair<int, TRect>> PinRows(const s_px_chip_properties& chip) {
  std::vector<std::pair<int, TRect>> rows;
  for (size_t i = 0; i < chip.pinTable.size(); ++i) {
    const PinEntry& e = chip.pinTable[i];
    if (!e.marker) continue;
    TRect r{e.x, e.y, e.x + e.marker->Width, e.y + e.marker->Height};
    switch (e.side) {
      case PinSide::Left: r.Right += 16; break;
      case PinSide::Bottom: r.Top -= 16; break;
      case PinSide::Right: r.Left -= 16; break;
      default: r.Bottom += 16; break;
    }
    rows.emplace_back(static_cast<int>(i) + 1, r);
  }
  return rows;
}

// Where a level and an upright segment of different routes meet other than
// by crossing, one ending or turning on the other: they look joined.
bool Joined(TPoint a0, TPoint a1, TPoint b0, TPoint b1) {
  if ((a0.y == a1.y) == (b0.y == b1.y)) return false;
  const bool aLevel = a0.y == a1.y;
  const TPoint h0 = aLevel ? a0 : b0, h1 = aLevel ? a1 : b1, v0 = aLevel ? b0 : a0, v1 = aLevel ? b1 : a1;
  const int hx0 = std::min(h0.x, h1.x), hx1 = std::max(h0.x, h1.x), vy0 = std::min(v0.y, v1.y),
            vy1 = std::max(v0.y, v1.y);
  const bool meet = v0.x >= hx0 - 2 && v0.x <= hx1 + 2 && h0.y >= vy0 - 2 && h0.y <= vy1 + 2;
  const bool cross = v0.x > hx0 + 2 && v0.x < hx1 - 2 && h0.y > vy0 + 2 && h0.y < vy1 - 2;
  return meet && !cross;
}

// The colour most of the room inside the pin numbers has: the body's.
TColor BodyColour(const TBitmap& picture, const TRect& room) {
  std::map<TColor, int> count;
  for (int y = room.Top; y < room.Bottom; y += 3)
    for (int x = room.Left; x < room.Right; x += 3) ++count[picture.Pixel(x, y)];
  return std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// A pixel under the pen, inside the room and off the device name, that the
// picture prints in another colour than the body's; x -1 when there is none.
TPoint MarkUnder(const TBitmap& picture, const TRect& pen, const TRect& room, const TRect& name, TColor body) {
  for (int y = std::max(pen.Top, room.Top); y < std::min(pen.Bottom, room.Bottom); ++y)
    for (int x = std::max(pen.Left, room.Left); x < std::min(pen.Right, room.Right); ++x)
      if (!(x >= name.Left - 2 && x < name.Right + 2 && y >= name.Top - 2 && y < name.Bottom + 2) &&
          picture.Pixel(x, y) != body)
        return {x, y};
  return {-1, -1};
}

// Whether the mark printed at p shows while the view is open: a pixel of
// it near p in the room, off every route, looks as it did before.
bool StillShown(const TBitmap& before, const TBitmap& now, TPoint p, const TRect& room,
                const std::vector<ZoomPath>& routes, TColor body) {
  auto underRoute = [&](int x, int y) {
    for (const ZoomPath& route : routes)
      for (size_t s = 1; s < route.size(); ++s) {
        const TRect pen = Pen(route[s - 1], route[s]);
        if (x >= pen.Left && x < pen.Right && y >= pen.Top && y < pen.Bottom) return true;
      }
    return false;
  };
  for (int y = std::max(room.Top, p.y - 8); y <= std::min(room.Bottom - 1, p.y + 8); ++y)
    for (int x = std::max(room.Left, p.x - 8); x <= std::min(room.Right - 1, p.x + 8); ++x)
      if (before.Pixel(x, y) != body && now.Pixel(x, y) == before.Pixel(x, y) && !underRoute(x, y)) return true;
  return false;
}

class ZoomLayout : public ControlTest, public ::testing::WithParamInterface<PackageCase> {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    StartOn(GetParam());
    ASSERT_TRUE(Form().HasDevice());
    const std::string& text = Ws().Chip().deviceText;
    where_ = std::string(GetParam().device) + " " + text.substr(text.rfind(' ') + 1);
  }

  // Every setting of the instance in turn takes the value that claims the
  // most pins, twice round, as a person would set them to use every pin
  // the peripheral has.
  void UseAllPins(PlacedPeripheral* node) {
    auto claimed = [&] {
      Ws().ApplyFeature(node, false);
      return node->fi->GetClaimedPins().Count();
    };
    for (int round = 0; round < 2; ++round)
      for (UserControl* setting : node->fi->GetUserControls()) {
        auto* choice = dynamic_cast<UserControlEnumeration*>(setting);
        if (!choice) continue;
        int best = choice->GetSelectedIndex();
        auto most = claimed();
        for (int i = 0; choice->GetValueAt(i); ++i) {
          choice->SetByIndex(i);
          const auto count = claimed();
          if (count > most) {
            most = count;
            best = i;
          }
        }
        choice->SetByIndex(best);
      }
    claimed();
    messages.Clear();  // the duplicate claims of pins shared by two settings
  }

  // The faults of the open zoom view of the node, each naming the window,
  // the peripheral with its pins in use, and what stands where.
  // before: the chip picture as it was before the view opened.
  // The device name may be written elsewhere while the view is open: off
  // the name where it stood before (beforeName) too.
  std::vector<std::string> Faults(PlacedPeripheral* node, const TBitmap& before, const TRect& beforeName) {
    std::vector<std::string> faults;
    TImage* box = node->zoomImage;
    TImage* chip = Ws().SimChipImage;
    const int ox = chip->Width / 2 - chip->Picture.Width() / 2, oy = chip->Height / 2 - chip->Picture.Height() / 2;
    const TRect at{box->Left - ox, box->Top - oy, box->Left - ox + box->Width, box->Top - oy + box->Height};
    std::ostringstream state;
    state << where_ << ", zoom view of \"" << node->name << "\" with its " << node->fi->GetClaimedPins().Count()
          << " pins in use: ";
    auto fault = [&](const std::string& what) { faults.push_back(state.str() + what); };
    const TRect& name = Ws().Chip().deviceTextRect;
    if (Overlap(at, name)) fault("the box " + Text(at) + " covers the device name " + Text(name));
    std::string covered;
    const auto rows = PinRows(Ws().Chip());
    for (const auto& [pin, r] : rows)
      if (Overlap(at, r)) covered += " " + std::to_string(pin);
    if (!covered.empty()) fault("the box " + Text(at) + " covers pins and their numbers:" + covered);
    if (at.Left < 0 || at.Top < 0 || at.Right > chip->Picture.Width() || at.Bottom > chip->Picture.Height())
      fault("the box " + Text(at) + " reaches out of the chip picture");
    bool frameClear = true;
    for (int y = 0; y < box->Height; ++y)
      for (int x : {0, 1, 2, box->Width - 3, box->Width - 2, box->Width - 1})
        frameClear = frameClear && box->Picture.Pixel(x, y) == clSilver;
    if (!frameClear) fault("the box's rows or title reach its edge");

    // The routes, in the order of the rows.
    std::vector<int> pins;
    for (PinResource* pin : node->fi->GetClaimedPins()) {
      const int p = pin->GetPinInfo().GetPinNumber();
      if (pin->FindClaimantOf(node->fi) && p >= 1 && p <= static_cast<int>(Ws().Chip().pinTable.size()) &&
          Ws().Chip().pinTable[static_cast<size_t>(p - 1)].marker)
        pins.push_back(p);
    }
    const std::map<int, TRect> numbers(rows.begin(), rows.end());
    const TRect room = Ws().ZoomRoom();
    const TColor body = BodyColour(before, room);
    const std::vector<ZoomPath>& routes = Ws().ZoomRouteMap().Taken();
    if (routes.size() != pins.size()) {
      fault(std::to_string(routes.size()) + " routes for " + std::to_string(pins.size()) + " rows");
      return faults;
    }
    for (size_t i = 0; i < routes.size(); ++i) {
      const ZoomPath& route = routes[i];
      const std::string which = "the route of pin " + std::to_string(pins[i]);
      if (route.size() < 2) {
        fault(which + " is missing");
        continue;
      }
      // It ends in front of its pin, beside the pin's number.
      const PinEntry& e = Ws().Chip().pinTable[static_cast<size_t>(pins[i] - 1)];
      const TRect& number = numbers.at(pins[i]);
      const TPoint end = route.back();
      const bool across = e.side == PinSide::Left || e.side == PinSide::Right ? end.y >= e.y && end.y < e.y + e.marker->Height
                                                     : end.x >= e.x && end.x < e.x + e.marker->Width;
      const bool beside = end.x >= number.Left - 6 && end.x < number.Right + 6 && end.y >= number.Top - 6 &&
                          end.y < number.Bottom + 6;
      if (!across || !beside)
        fault(which + " ends at " + std::to_string(end.x) + "," + std::to_string(end.y) + ", not at its pin " +
              Text(number));
      for (size_t s = 1; s < route.size(); ++s) {
        const TRect pen = Pen(route[s - 1], route[s]);
        if (Overlap(pen, name)) fault(which + " crosses the device name " + Text(name) + " at " + Text(pen));
        if (const TPoint mark = MarkUnder(before, pen, room, beforeName, body);
            mark.x >= 0 && StillShown(before, chip->Picture, mark, room, routes, body))
          fault(which + " runs through what the picture prints on the body (its package or pin 1 mark) at " +
                std::to_string(mark.x) + "," + std::to_string(mark.y) + ", segment " + Text(pen));
        for (const auto& [pin, r] : rows)
          if (Overlap(pen, r))
            fault(which + " runs over pin " + std::to_string(pin) + " or its number at " + Text(pen));
        for (size_t j = 0; j < i; ++j)
          for (size_t t = 1; t < routes[j].size(); ++t)
            if (Shared(route[s - 1], route[s], routes[j][t - 1], routes[j][t]))
              fault(which + " and the route of pin " + std::to_string(pins[j]) + " share a segment: " + Text(pen) +
                    " and " + Text(Pen(routes[j][t - 1], routes[j][t])));
            else if (Joined(route[s - 1], route[s], routes[j][t - 1], routes[j][t]))
              fault(which + " and the route of pin " + std::to_string(pins[j]) + " meet without crossing: " +
                    Text(pen) + " and " + Text(Pen(routes[j][t - 1], routes[j][t])));
      }
    }
    return faults;
  }

  // Places, configures, fills with pins, zooms and checks each palette
  // entry in turn, and the built-ins; each entry is removed again so that
  // the next claims its pins alone.
  void CheckEveryZoomView() {
    for (const char* builtIn : {"Oscillator", "Interrupts and Traps"}) ZoomAndCheck(builtIn);
    KRBListBar* bar = Ws().ListBar();
    for (int panel = 0; panel < bar->PanelCount(); ++panel) {
      const auto items = bar->Panel(panel).items;
      for (const auto& item : items) {
        ASSERT_TRUE(Drop(panel, item.caption)) << item.caption;
        ZoomAndCheck(item.caption);
        PlacedPeripheral* node = Node(item.caption);
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(Automation::DragAndDrop(node->icon, bar->ListView(), 10, 10));
        Tick();
      }
    }
  }

  void ZoomAndCheck(const std::string& name) {
    SCOPED_TRACE(name);
    PlacedPeripheral* node = Node(name);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(Configure(node->icon));
    UseAllPins(node);
    const TBitmap before = Ws().SimChipImage->Picture;
    const TRect beforeName = Ws().Chip().deviceTextRect;
    ASSERT_TRUE(Automation::ChoosePopupItem(node->icon, "Zoom"));
    ASSERT_NE(node->zoomImage, nullptr);
    const std::vector<std::string> faults = Faults(node, before, beforeName);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    if (!faults.empty()) {
      std::string file = where_ + " " + name + ".png";
      std::replace_if(
          file.begin(), file.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '.'; },
          '_');
      const std::string path = TempPath(file);
      if (Automation::Render(Form()).SaveToPngFile(path)) ADD_FAILURE() << "the view as it is seen: " << path;
    }
    ++zoomed_;
    ASSERT_TRUE(node->zoomImage->UserClick());
    Tick();
  }

  std::string where_;
  int zoomed_ = 0;
};

TEST_P(ZoomLayout, EveryZoomViewWithAllItsPinsLeavesThePinsNumbersAndNameReadable) {
  CheckEveryZoomView();
  EXPECT_GT(zoomed_, 2);
}

INSTANTIATE_TEST_SUITE_P(Packages, ZoomLayout,
                         ::testing::Values(PackageCase{"sxTEQ41F7250", ""}, PackageCase{"sxTEQ41F7250", "TQFP64"},
                                           PackageCase{"sxTEQ41F2011", ""}, PackageCase{"sxTEQ41F2011", "SOIC28"},
                                           PackageCase{"TEQ27F452", ""}, PackageCase{"TEQ27F452", "PLCC44"},
                                           PackageCase{"TEQ27C452", ""}, PackageCase{"TEQ27C452", "PLCC44"}),
                         PackageCaseName);

}  // namespace

namespace {

// The 12-bit A/D converter's zoom view with all 16 inputs configured in its
// dialog, as the form shows it: every pin, its number and the device name
// look as they did before the zoom view opened, the box and the routes
// standing clear of them.
class AdcZoomPicture : public ControlTest, public ::testing::WithParamInterface<PackageCase> {
 protected:
  static TBitmap Shot(TForm& form, const std::string& name) {
    const std::string path = TempPath(name);
    EXPECT_TRUE(Automation::Render(form).SaveToPngFile(path));
    TBitmap shot;
    EXPECT_TRUE(shot.LoadFromFile(path));
    std::remove(path.c_str());
    return shot;
  }
};

TEST_P(AdcZoomPicture, ShowsAllSixteenInputsClearOfThePinsTheirNumbersAndTheName) {
  StartOn(GetParam());
  KRBListBar* bar = Ws().ListBar();
  int panel = 0;
  while (panel < bar->PanelCount() && bar->Panel(panel).header->Caption != "ADC") ++panel;
  ASSERT_TRUE(Drop(panel, "12-Bit A to D"));
  PlacedPeripheral* node = Node("12-Bit A to D");
  ASSERT_TRUE(Configure(node->icon, [](TForm& d) {
    auto* inputs = dynamic_cast<TCheckListBox*>(Automation::FindByName(&d, "InputConfigured"));
    ASSERT_NE(inputs, nullptr);
    ASSERT_EQ(inputs->Count(), 16);
    for (int i = 0; i < inputs->Count(); ++i) {
      inputs->ScrollIntoView(i);
      EXPECT_TRUE(inputs->UserToggle(i));
    }
    Press(d, "OkBtn");
  }));
  ASSERT_EQ(node->fi->GetClaimedPins().Count(), 16u);
  const TBitmap before = Shot(Form(), "adc_before.png");
  ASSERT_TRUE(Automation::ChoosePopupItem(node->icon, "Zoom"));
  ASSERT_NE(node->zoomImage, nullptr);
  const TBitmap shot = Shot(Form(), "adc_zoom.png");
  EXPECT_EQ(Ws().ZoomRouteMap().Taken().size(), 16u);
  // Sixteen rows, each with its input arrow, closer than 32 pixels apart.
  TImage* box = node->zoomImage;
  const int boxTop = box->Top - (Ws().SimChipImage->Height / 2 - Ws().SimChipImage->Picture.Height() / 2);
  EXPECT_LT(box->Height, 16 * 32 + 44);
  for (int r = 1; r <= 16; ++r) EXPECT_EQ(box->Picture.Pixel(88, Ws().RowMiddle(r) - boxTop), clBlue) << "row " << r;

  TImage* chip = Ws().SimChipImage;
  const TPoint origin = chip->ScreenOrigin();
  const TRect picture = chip->PictureRect();
  auto unchanged = [&](const TRect& r, const std::string& what) {
    int changed = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        const int sx = origin.x + picture.Left + x, sy = origin.y + picture.Top + y;
        if (shot.Pixel(sx, sy) != before.Pixel(sx, sy)) ++changed;
      }
    EXPECT_EQ(changed, 0) << what << " " << r.Left << "," << r.Top << " to " << r.Right << "," << r.Bottom;
  };
  int inputs = 0;
  for (const auto& [pin, r] : PinRows(Ws().Chip())) {
    unchanged(r, "pin " + std::to_string(pin) + " with its number");
    const PinEntry& e = Ws().Chip().pinTable[static_cast<size_t>(pin - 1)];
    if (shot.Pixel(origin.x + picture.Left + e.x + 2, origin.y + picture.Top + e.y + 2) == clLime) ++inputs;
  }
  EXPECT_EQ(inputs, 16) << "the inputs' pins show as claimed";
  unchanged(Ws().Chip().deviceTextRect, "the device name");
}

INSTANTIATE_TEST_SUITE_P(Packages, AdcZoomPicture,
                         ::testing::Values(PackageCase{"sxTEQ41F7250", ""}, PackageCase{"sxTEQ41F7250", "TQFP64"}),
                         PackageCaseName);

}  // namespace
