// The zoom view: a box over the chip picture with one row per pin that a
// configured peripheral claims, and a route from each row to its pin.
#include <cmath>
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
}  // namespace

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
  box->Height = n * 32 + 44 + (static_cast<int>(title.size()) - 1) * lineHeight;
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
  lanes_ = Lanes{};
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

int PXWorkspace::ZoomBoxShift(int w, int h) const {
  const int W = SimChipImage->Picture.Width(), H = SimChipImage->Picture.Height();
  const TRect& name = chip_.deviceTextRect;
  const int left = W / 2 - w / 2, top = H / 2 - h / 2;
  const bool besideName = left + w <= name.Left || name.Right <= left || name.Bottom <= top;
  return besideName ? 0 : name.Bottom + 2 - top;
}

void PXWorkspace::PositionZoomView(PlacedPeripheral* node) {
  TImage* box = node->zoomImage;
  if (!box) return;
  box->Left = SimChipImage->Width / 2 - box->Width / 2;
  box->Top = SimChipImage->Height / 2 - box->Height / 2 + ZoomBoxShift(box->Width, box->Height);
}

void PXWorkspace::DrawZoomRow(TImage* box, int direction, const AnsiString& pinName, int k, int pin) {
  PinEntry* entry = EntryOf(pin);
  if (!entry) return;
  TCanvas& canvas = box->Canvas();
  const int f = direction == kPinShared ? 1 : direction;
  const int y0 = k * 32 + 16;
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
    canvas.Polygon({{76, y0}, {100, y0 + 12}, {76, y0 + 24}});
  } else {
    if (!left) ShowMessageBox(MessageKind::Plain, "Triangle position discrepency detected", "Warning");
    canvas.Polygon({{100, y0}, {76, y0 + 12}, {100, y0 + 24}});
  }
  canvas.Brush.Color = fill;
  canvas.FloodFill(88, y0 + 12, canvas.Pen.Color);
  canvas.Brush.Color = clSilver;
  canvas.Font.Color = clBlack;
  canvas.TextOut(19, k * 32 + 23, pinName);
}

void PXWorkspace::DrawZoomRoute(PlacedPeripheral* node, int pin, int r, int direction) {
  PinEntry* entry = EntryOf(pin);
  TImage* box = node->zoomImage;
  if (!entry || !box) return;
  TCanvas& canvas = SimChipImage->Canvas();
  canvas.Pen.Width = 4;
  canvas.Pen.Color = direction == kPinOutput ? clYellow : clBlue;
  auto line = [&canvas](int x0, int y0, int x1, int y1) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
  };
  const int W = SimChipImage->Picture.Width(), H = SimChipImage->Picture.Height();
  const int w = box->Width, h = box->Height;
  const int mw = entry->marker->Width, mh = entry->marker->Height;
  const int x = entry->x, y = entry->y;
  const int R = W / 2 + w / 2, L = W / 2 - w / 2, C = (W / 2 + w / 2) - w / 2;
  const int T = H / 2 - h / 2 + ZoomBoxShift(w, h);
  const int yr = T + (r - 1) * 32 + 28;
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
  switch (static_cast<int>(entry->side)) {
    case 2: {
      const int x1 = x - 2 - kPinNumberRoom, y1 = y + mh / 2;
      const int d = lane(x1 - R, g.BR, g.TR);
      line(R, yr, R + d, yr);
      line(x1, y1, R + d, y1);
      line(R + d, yr, R + d, y1);
      break;
    }
    case 0: {
      const int x1 = x + mw + 2 + kPinNumberRoom, y1 = y + mh / 2;
      const int d = lane(L - x1, g.BL, g.TL);
      line(L, yr, L - d, yr);
      line(x1, y1, L - d, y1);
      line(L - d, yr, L - d, y1);
      break;
    }
    default: {
      const bool bottom = entry->side == PinSide::Bottom;
      const int x1 = x + mw / 2, y1 = bottom ? y - 2 - kPinNumberRoom : y + mh + 2 + kPinNumberRoom;
      if (x > R || x <= L - 12) {
        const int edge = x > R ? R : L;
        line(edge, yr, x1, yr);
        line(x1, y1, x1, yr);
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
      line(toRight ? R : L, yr, xl, yr);
      line(xl, yr, xl, yl);
      line(xl, yl, x1, yl);
      line(x1, y1, x1, yl);
      break;
    }
  }
}
