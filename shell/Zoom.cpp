// The zoom view: a box over the chip picture with one row per pin that a
// configured peripheral claims, and a route from each row to its pin.
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "model/FeatureInstance.h"
#include "model/Resources.h"
#include "platform/core/MessageBox.h"
#include "shell/PlacingTable.h"
#include "shell/Workspace.h"

namespace {
// The chip pictures write each pin's number within 16 pixels of the pin's
// inner end; a route, drawn 4 pixels wide, ends beyond them, and its lanes
// keep off them.
constexpr int kPinNumberRoom = 16 + 2;
// The box's title keeps this margin on each side; a title that needs more
// room than the box gives is written on the two lines of the icon's caption.
constexpr int kTitleMargin = 4;
// The rows stand 32 pixels apart; where the room inside the pin rows cannot
// hold that many, they stand closer, down to 18 pixels, their arrows
// smaller. The box keeps a margin from the pin numbers and the name, and
// stands beside the name's columns when it would reach a few pixels into
// them.
constexpr int kRowPitch = 32;
constexpr int kMinRowPitch = 18;
constexpr int kBoxMargin = 2;
constexpr int kNudge = 8;
// How often the routes are laid out again in another order when some find
// no clear path.
constexpr int kRouteAttempts = 4;

// The height of a row's arrow at a distance of rows.
int ArrowHeight(int pitch) { return pitch >= kRowPitch ? 24 : pitch - 8; }

struct BoxPlace {
  int top = 0;
  int pitch = kRowPitch;
};

// Where the box of n rows stands, in picture pixels: centred over the
// picture as far as the room inside the pin rows allows; below the device
// name when it stands in the name's columns (above it, when the name stands
// low); leaving a lane above or below it for each pin that its route must
// reach from over or under the box (above, below); its rows closer when the
// room cannot hold them.
BoxPlace PlaceBox(int pictureHeight, const TRect& room, const TRect& name, int left, int right, int n, int fixed,
                  int above, int below) {
  int lo = room.Top + kBoxMargin, hi = room.Bottom - kBoxMargin;
  if (left < name.Right + kBoxMargin && name.Left - kBoxMargin <= right) {
    if (name.Top < pictureHeight / 2)
      lo = std::max(lo, name.Bottom + kBoxMargin);
    else
      hi = std::min(hi, name.Top - kBoxMargin);
  }
  if (above) lo += (above + 1) * ZoomRoutes::kLane;
  if (below) hi -= (below + 1) * ZoomRoutes::kLane;
  BoxPlace place;
  if (n > 0 && n * place.pitch + fixed > hi - lo) place.pitch = std::max(kMinRowPitch, (hi - lo - fixed) / n);
  const int h = n * place.pitch + fixed;
  place.top = std::max(lo, std::min(pictureHeight / 2 - h / 2, hi - h));
  return place;
}

// What the bundled picture prints on the body inside the room (the
// package's name, the pin 1 mark): boxes around the pixels of another colour
// than the body's, those less than a lane apart in one box.
constexpr int kMarkCell = 4;
struct BodyPrint {
  TColor body = clBlack;
  std::vector<TRect> marks;
};

BodyPrint PrintedMarks(const TBitmap& picture, const TRect& room) {
  BodyPrint print;
  std::map<TColor, int> count;
  for (int y = room.Top; y < room.Bottom; y += kMarkCell)
    for (int x = room.Left; x < room.Right; x += kMarkCell) ++count[picture.Pixel(x, y)];
  if (count.empty()) return print;
  print.body = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  // Cells of the room that hold a printed pixel, gathered into boxes of
  // cells at most one cell apart.
  const int cw = (room.Right - room.Left + kMarkCell - 1) / kMarkCell,
            ch = (room.Bottom - room.Top + kMarkCell - 1) / kMarkCell;
  std::vector<char> printed(static_cast<size_t>(cw * ch), 0);
  for (int y = room.Top; y < room.Bottom; ++y)
    for (int x = room.Left; x < room.Right; ++x)
      if (picture.Pixel(x, y) != print.body)
        printed[static_cast<size_t>((y - room.Top) / kMarkCell * cw + (x - room.Left) / kMarkCell)] = 1;
  for (int start = 0; start < cw * ch; ++start) {
    if (printed[static_cast<size_t>(start)] != 1) continue;
    int x0 = cw, y0 = ch, x1 = -1, y1 = -1;
    std::vector<int> todo{start};
    printed[static_cast<size_t>(start)] = 2;
    while (!todo.empty()) {
      const int cell = todo.back(), cx = cell % cw, cy = cell / cw;
      todo.pop_back();
      x0 = std::min(x0, cx), y0 = std::min(y0, cy), x1 = std::max(x1, cx), y1 = std::max(y1, cy);
      for (int ny = std::max(0, cy - 2); ny <= std::min(ch - 1, cy + 2); ++ny)
        for (int nx = std::max(0, cx - 2); nx <= std::min(cw - 1, cx + 2); ++nx)
          if (printed[static_cast<size_t>(ny * cw + nx)] == 1) {
            printed[static_cast<size_t>(ny * cw + nx)] = 2;
            todo.push_back(ny * cw + nx);
          }
    }
    print.marks.push_back({room.Left + x0 * kMarkCell, room.Top + y0 * kMarkCell, room.Left + (x1 + 1) * kMarkCell,
                           room.Top + (y1 + 1) * kMarkCell});
  }
  return print;
}

// Where the route of a pin ends: beside the pin's number, in the middle of
// the pin, and the way the route arrives there.
ZoomRoutes::End RouteEnd(const PinEntry& e) {
  const int mw = e.marker->Width, mh = e.marker->Height;
  switch (e.side) {
    case PinSide::Left:
      return {{e.x + mw + 2 + kPinNumberRoom, e.y + mh / 2}, -1, 0};
    case PinSide::Bottom:
      return {{e.x + mw / 2, e.y - 2 - kPinNumberRoom}, 0, 1};
    case PinSide::Right:
      return {{e.x - 2 - kPinNumberRoom, e.y + mh / 2}, 1, 0};
    default:
      return {{e.x + mw / 2, e.y + mh + 2 + kPinNumberRoom}, 0, -1};
  }
}
}  // namespace

int PXWorkspace::RowMiddle(int r) const {
  return zoomTop_ + (r - 1) * zoomPitch_ + 16 + ArrowHeight(zoomPitch_) / 2;
}

TRect PXWorkspace::ZoomRoom() const {
  const int W = SimChipImage->Picture.Width(), H = SimChipImage->Picture.Height();
  const int band = chip_.pinHeight + kPinNumberRoom - 2;
  const bool fourSided = chip_.pinsTop != 0;
  return {band, fourSided ? band : 0, W - band, fourSided ? H - band : H};
}

void PXWorkspace::OpenZoomView(PlacedPeripheral* node) {
  FeatureInstance* fi = node->fi;
  if (!fi) return;
  const int n = static_cast<int>(fi->GetClaimedPins().Count());
  HideIcons(0, 50);
  HidePageButtons();

  auto* box = new TImage(SimChipImage);
  box->Name = "ZoomBox";
  box->Stretch = true;
  box->Width = 125;
  TCanvas& canvas = box->Canvas();
  canvas.Font.Size = 10;
  canvas.Font.Bold = true;
  std::vector<AnsiString> title{node->name};
  if (canvas.TextWidth(node->name) > box->Width - 2 * kTitleMargin) {
    const auto [first, second] = CaptionLines(node->name);
    title = {first, second};
  }
  const int lineHeight = canvas.TextHeight(node->name);
  const int fixed = 44 + (static_cast<int>(title.size()) - 1) * lineHeight;
  const int W = SimChipImage->Picture.Width(), H = SimChipImage->Picture.Height();

  // The marks printed on the body, from the picture as it is bundled.
  TBitmap plain;
  const BodyPrint print =
      LoadPicture(plain, chip_.picturePath, false) ? PrintedMarks(plain, ZoomRoom()) : BodyPrint{};
  // The box, its rows and their routes, laid out around the device name
  // where it stands, and off the marks on the body where marks is true.
  auto layOut = [&](const TRect& name, bool marks) {
    // A box whose rows at their distance would reach the name's lines and
    // that would stand a few pixels into its columns stands beside them
    // instead, so that it may use the whole height.
    int L = W / 2 - box->Width / 2;
    const int centredTop = H / 2 - (n * kRowPitch + fixed) / 2, centredBottom = centredTop + n * kRowPitch + fixed;
    const bool level = centredTop < name.Bottom + kBoxMargin && name.Top - kBoxMargin < centredBottom;
    if (level && L + box->Width > name.Left - kBoxMargin && L + box->Width - (name.Left - kBoxMargin) <= kNudge)
      L = name.Left - kBoxMargin - box->Width;
    else if (level && name.Right + kBoxMargin > L && name.Right + kBoxMargin - L <= kNudge)
      L = name.Right + kBoxMargin;
    zoomLeft_ = L;
    const int R = L + box->Width - 1;
    int above = 0, below = 0;
    std::vector<ZoomRoutes::End> ends;
    std::vector<std::pair<int, int>> routed;  // row from 1, pin
    int k = 0;
    for (PinResource* pin : fi->GetClaimedPins()) {
      const int p = pin->GetPinInfo().GetPinNumber();
      const PinEntry* entry = EntryOf(p);
      ++k;
      if (!entry) continue;
      ends.push_back(RouteEnd(*entry));
      if (pin->FindClaimantOf(fi)) routed.emplace_back(k, p);
      if ((entry->side == PinSide::Bottom || entry->side == PinSide::Top) && L - 12 < entry->x && entry->x <= R)
        ++(entry->side == PinSide::Bottom ? below : above);
    }
    const BoxPlace place = PlaceBox(H, ZoomRoom(), name, L, R, n, fixed, above, below);
    zoomTop_ = place.top;
    zoomPitch_ = place.pitch;
    const int h = n * zoomPitch_ + fixed;
    std::vector<int> rows;
    for (int row = 1; row <= n; ++row) rows.push_back(RowMiddle(row));
    std::vector<TRect> obstacles{{name.Left - 2, name.Top - 2, name.Right + 2, name.Bottom + 2}};
    if (marks)
      for (const TRect& m : print.marks) obstacles.push_back({m.Left - 2, m.Top - 2, m.Right + 2, m.Bottom + 2});
    return PlanZoomRoutes(routed, box->Width, h,
                          ZoomRoutes(ZoomRoom(), {L, zoomTop_, L + box->Width, zoomTop_ + h}, obstacles, rows, ends));
  };
  // Routes that find no clear path past the name where it stands may find
  // one with the name written as far from the picture's bottom edge as it
  // stands from the top, or with the marks printed on the body that they
  // cross taken away (the device name names the package too, the pin
  // numbers the first pin): the picture is drawn again so while the zoom
  // view is open. The first of these that leaves the fewest routes without
  // a clear path is kept.
  const TRect top = chip_.deviceTextRect;
  const TRect low{top.Left, H - top.Bottom, top.Right, H - top.Top};
  struct Way {
    TRect name;
    bool marks;
  };
  const Way ways[] = {{top, true}, {low, true}, {top, false}, {low, false}};
  size_t chosen = 0, fewest = layOut(top, true), last = 0;
  for (size_t i = 1; i < std::size(ways) && fewest > 0; ++i) {
    last = i;
    if (const size_t left = layOut(ways[i].name, ways[i].marks); left < fewest) {
      fewest = left;
      chosen = i;
    }
  }
  if (chosen != last) layOut(ways[chosen].name, ways[chosen].marks);
  if (chosen > 0) {
    LoadChipPicture();
    TCanvas& chipCanvas = SimChipImage->Canvas();
    chipCanvas.Brush.Color = print.body;
    if (!ways[chosen].marks)
      for (const TRect& m : print.marks)
        if (routes_.Crosses(m)) chipCanvas.FillRect(m);
    DrawDeviceNameAt(ways[chosen].name.Left, ways[chosen].name.Top);
    PaintPinMarkers();
  }

  box->Height = n * zoomPitch_ + fixed;
  box->Picture.SetSize(box->Width, box->Height, clWhite);
  canvas.Brush.Color = clSilver;
  canvas.FloodFill(0, 0, clBlue);
  box->OnClick = [this, node](TObject*) { ZoomBoxClick(node); };
  box->SetParent(ChipPanel);

  canvas.Font.Color = clBlack;
  int y = box->Height - 24 - (static_cast<int>(title.size()) - 1) * lineHeight;
  for (const AnsiString& line : title) {
    canvas.TextOut(62 - canvas.TextWidth(line) / 2, y, line);
    y += lineHeight;
  }
  node->zoomImage = box;
  node->zoomOpen = 1;
  chip_.zoomOpen = 1;

  canvas.Font.Size = 8;
  canvas.Font.Bold = false;
  int k = 0;
  for (PinResource* pin : fi->GetClaimedPins()) {
    const int p = pin->GetPinInfo().GetPinNumber();
    const PinClaimant* claimant = pin->FindClaimantOf(fi);
    if (claimant && EntryOf(p)) {
      DrawZoomRow(box, claimant->GetDirection(), claimant->GetPinName(), k, p);
      DrawZoomRoute(node, p, k + 1, claimant->GetDirection());
    }
    ++k;
  }
}

bool PXWorkspace::ZoomBoxShown() const {
  for (const PlacedPeripheral* node = head_; node; node = node->next)
    if (node->zoomImage) return true;
  return false;
}

void PXWorkspace::PositionZoomView(PlacedPeripheral* node) {
  TImage* box = node->zoomImage;
  if (!box) return;
  box->Left = SimChipImage->Width / 2 - SimChipImage->Picture.Width() / 2 + zoomLeft_;
  box->Top = SimChipImage->Height / 2 - SimChipImage->Picture.Height() / 2 + zoomTop_;
}

void PXWorkspace::DrawZoomRow(TImage* box, int direction, const AnsiString& pinName, int k, int pin) {
  PinEntry* entry = EntryOf(pin);
  if (!entry) return;
  TCanvas& canvas = box->Canvas();
  const int f = direction == kPinShared ? 1 : direction;
  const int y0 = k * zoomPitch_ + 16, a = ArrowHeight(zoomPitch_);
  canvas.Pen.Width = 1;
  TColor fill;
  if (f == 0) {
    canvas.Pen.Color = clNavy;
    fill = clBlue;
  } else {
    canvas.Pen.Color = clGray;
    fill = clYellow;
  }
  const int cx = SimChipImage->Picture.Width() / 2;
  const int side = static_cast<int>(entry->side), x = entry->x;
  const bool vertical = side == 1 || side == 3;
  const bool right = (side == 0 && f == 0) || (side == 2 && f == 1) || (vertical && x > cx && f == 1) ||
                     (vertical && x < cx && f == 0);
  const bool left = (side == 0 && f == 1) || (side == 2 && f == 0) || (vertical && x > cx && f == 0) ||
                    (vertical && x < cx && f == 1);
  if (right) {
    canvas.Polygon({{76, y0}, {100, y0 + a / 2}, {76, y0 + a}});
  } else {
    if (!left) ShowMessageBox(MessageKind::Plain, "Triangle position discrepency detected", "Warning");
    canvas.Polygon({{100, y0}, {76, y0 + a / 2}, {100, y0 + a}});
  }
  canvas.Brush.Color = fill;
  canvas.FloodFill(88, y0 + a / 2, canvas.Pen.Color);
  canvas.Brush.Color = clSilver;
  canvas.Font.Color = clBlack;
  canvas.TextOut(19, y0 + a / 2 - 5, pinName);
}

ZoomPath PXWorkspace::LaneRoute(const PinEntry* entry, int r, int w, int h) {
  const int W = SimChipImage->Picture.Width(), H = SimChipImage->Picture.Height();
  const int mh = entry->marker->Height;
  const int x = entry->x;
  const int L = zoomLeft_, R = L + w - 1, C = R - w / 2;
  const int T = zoomTop_;
  const int yr = RowMiddle(r);
  Lanes& g = lanes_;
  // The three-segment route of a left or right pin: out of the box, along a
  // vertical lane, into the pin.
  auto lane = [r](double gap, int& base, int& toggle) {
    auto distance = [&] { return static_cast<int>(std::trunc(gap * 0.75 - (r - 1 - base) * 12 - toggle * 6)); };
    int d = distance();
    if (d < 0) {
      base = r - 1;
      toggle ^= 1;
      d = distance();
    }
    return d;
  };
  ZoomPath path;
  const ZoomRoutes::End arrival = RouteEnd(*entry);
  const TPoint end = arrival.at;
  switch (entry->side) {
    case PinSide::Right: {
      const int d = lane(end.x - R, g.BR, g.TR);
      path = {{R, yr}, {R + d, yr}, {R + d, end.y}, end};
      break;
    }
    case PinSide::Left: {
      const int d = lane(L - end.x, g.BL, g.TL);
      path = {{L, yr}, {L - d, yr}, {L - d, end.y}, end};
      break;
    }
    default: {
      const bool bottom = entry->side == PinSide::Bottom;
      if (x > R || x <= L - 12) {
        const int edge = x > R ? R : L;
        path = {{edge, yr}, {end.x, yr}, end};
        break;
      }
      const bool toRight = x > C;
      int& base = bottom ? (toRight ? g.BBR : g.BBL) : (toRight ? g.BTR : g.BTL);
      int& toggle = bottom ? (toRight ? g.TBR : g.TBL) : (toRight ? g.TTR : g.TTL);
      int& vertical = bottom ? (toRight ? g.VBR : g.VBL) : (toRight ? g.VTR : g.VTL);
      int& shift = bottom ? (toRight ? g.UBR : g.UBL) : (toRight ? g.UTR : g.UTL);
      // A lane that would reach the pins' numbers starts its set again,
      // for this pin already.
      const int edge = mh + kPinNumberRoom;
      auto distance = [&] { return (r - base) * 12 + toggle * 6; };
      int d = distance();
      if (toRight ? W - edge <= R + d : edge >= L - d) {
        base = r;
        toggle ^= 1;
        d = distance();
      }
      auto level = [&] { return bottom ? T + h + vertical * 12 + shift * 6 + 12 : T - 12 - vertical * 12 - shift * 6; };
      int yl = level();
      if (bottom ? H - edge <= yl : edge >= yl) {
        vertical = 0;
        shift ^= 1;
        yl = level();
      }
      ++vertical;
      const int xl = toRight ? R + d : L - d;
      path = {{toRight ? R : L, yr}, {xl, yr}, {xl, yl}, {end.x, yl}, end};
      break;
    }
  }
  return path;
}

size_t PXWorkspace::PlanZoomRoutes(const std::vector<std::pair<int, int>>& rows, int w, int h,
                                   const ZoomRoutes& clear) {
  const int L = zoomLeft_, R = L + w - 1;
  // The routes in turn, each on its lane when that is clear, else on the
  // shortest clear path with the fewest turns. When some find no clear
  // path, they go first in the next try; the try with the fewest left
  // without one is kept (those run on their lanes).
  std::vector<size_t> order(rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  size_t fewest = rows.size() + 1;
  std::vector<ZoomPath> kept;
  for (int attempt = 0; attempt < kRouteAttempts && fewest > 0; ++attempt) {
    lanes_ = Lanes{};
    ZoomRoutes routes = clear;
    std::vector<ZoomPath> paths(rows.size());
    std::vector<size_t> first, later;
    for (size_t i : order) {
      const PinEntry* entry = EntryOf(rows[i].second);
      ZoomPath path = LaneRoute(entry, rows[i].first, w, h);
      if (!routes.IsClear(path)) {
        const int yr = RowMiddle(rows[i].first);
        ZoomPath found = routes.Find({{{L, yr}, -1}, {{R, yr}, 1}}, RouteEnd(*entry));
        (found.empty() ? first : later).push_back(i);
        if (!found.empty()) path = std::move(found);
      } else {
        later.push_back(i);
      }
      routes.Take(path);
      paths[i] = std::move(path);
    }
    if (first.size() < fewest) {
      fewest = first.size();
      kept = std::move(paths);
    }
    first.insert(first.end(), later.begin(), later.end());
    order = std::move(first);
  }
  routes_ = clear;
  zoomPaths_.clear();
  for (size_t i = 0; i < rows.size(); ++i) {
    routes_.Take(kept[i]);
    zoomPaths_.emplace_back(rows[i].first, std::move(kept[i]));
  }
  return fewest;
}

void PXWorkspace::DrawZoomRoute(PlacedPeripheral* node, int pin, int r, int direction) {
  if (!node->zoomImage || !EntryOf(pin)) return;
  for (const auto& [row, path] : zoomPaths_) {
    if (row != r || path.empty()) continue;
    TCanvas& canvas = SimChipImage->Canvas();
    canvas.Pen.Width = 4;
    canvas.Pen.Color = direction == kPinOutput ? clYellow : clBlue;
    canvas.MoveTo(path.front().x, path.front().y);
    for (size_t i = 1; i < path.size(); ++i) canvas.LineTo(path[i].x, path[i].y);
  }
}
