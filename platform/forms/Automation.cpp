#include "platform/forms/Automation.h"

#include <algorithm>

#include "platform/forms/DragDrop.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"

namespace Automation {

TComponent* FindByName(TComponent* root, const std::string& name) {
  if (!root) return nullptr;
  for (int i = 0; i < root->ComponentCount(); ++i)
    if (root->Components(i)->Name == name) return root->Components(i);
  for (int i = 0; i < root->ComponentCount(); ++i)
    if (TComponent* found = FindByName(root->Components(i), name)) return found;
  if (auto* control = dynamic_cast<TControl*>(root)) {
    for (int i = 0; i < control->ControlCount(); ++i) {
      TControl* child = control->Controls(i);
      if (child->Name == name) return child;
      if (child->Owner() != root)
        if (TComponent* found = FindByName(child, name)) return found;
    }
  }
  return nullptr;
}

namespace {
void Collect(TControl* root, std::vector<TControl*>& out) {
  for (int i = 0; i < root->ControlCount(); ++i) {
    out.push_back(root->Controls(i));
    Collect(root->Controls(i), out);
  }
}
}  // namespace

std::vector<TControl*> AllControls(TControl* root) {
  std::vector<TControl*> out;
  if (root) Collect(root, out);
  return out;
}

TControl* FindControl(TControl* root, const std::function<bool(TControl*)>& test) {
  for (TControl* c : AllControls(root))
    if (test(c)) return c;
  return nullptr;
}

bool ChoosePopupItem(TControl* control, const std::string& caption) {
  // A hidden or disabled control takes no right click: its menu stays shut.
  if (!control || !control->UserReachable() || !control->PopupMenu) return false;
  control->PopupMenu->Popup();
  TMenuItem* item = control->PopupMenu->Items.Find(caption);
  bool chosen = item && item->UserChoose();
  ProcessMessages();
  return chosen;
}

std::vector<std::string> PopupItems(TControl* control) {
  std::vector<std::string> out;
  if (!control || !control->PopupMenu) return out;
  const TMenuItem& root = control->PopupMenu->Items;
  for (int i = 0; i < root.Count(); ++i) {
    const TMenuItem* item = root.Items(i);
    if (!item->Visible) continue;
    out.push_back(StripHotkey(item->Caption) + (item->Enabled ? "" : " (disabled)"));
  }
  return out;
}

bool DragAndDrop(TControl* source, TControl* target, int x, int y) {
  // Only a control that can be pressed can be dragged.
  if (!source || !source->UserReachable() || !target || !DragEngine::BeginDrag(source)) return false;
  bool delivered = DragEngine::Drop(target, x, y);
  ProcessMessages();
  return delivered;
}

void ProcessMessages() { Screen::ProcessReleases(); }

namespace {

void DrawTextCentred(TCanvas& canvas, const TRect& r, const std::string& text) {
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.TextOut(r.Left + (r.Width() - canvas.TextWidth(text)) / 2,
                 r.Top + (r.Height() - canvas.TextHeight(text)) / 2, text);
  canvas.Brush.Style = TBrushStyle::Solid;
}

void DrawOne(TCanvas& canvas, TControl* c, int x, int y) {
  const TRect r{x, y, x + c->Width, y + c->Height};
  canvas.Brush.Style = TBrushStyle::Solid;
  if (auto* image = dynamic_cast<TImage*>(c)) {
    if (!image->Transparent) {
      canvas.Brush.Color = image->Color;
      canvas.FillRect(r);
    }
    TRect p = image->PictureRect();
    canvas.StretchDraw({x + p.Left, y + p.Top, x + p.Right, y + p.Bottom}, image->Picture);
  } else if (auto* label = dynamic_cast<TLabel*>(c)) {
    canvas.Font = label->Font;
    canvas.Brush.Color = label->Color;
    canvas.Brush.Style = label->Transparent ? TBrushStyle::Clear : TBrushStyle::Solid;
    if (!label->Transparent) canvas.FillRect(r);
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.TextOut(x, y, label->Caption);
  } else if (auto* button = dynamic_cast<TButton*>(c)) {
    canvas.Brush.Color = clBtnFace;
    canvas.FillRect(r);
    canvas.FrameRect(r, clGray);
    auto* bit = dynamic_cast<TBitBtn*>(c);
    if (bit && !bit->Glyph.Empty()) {
      const TBitmap& g = bit->Glyph;
      int gx = x + (c->Width - g.Width()) / 2, gy = y + (c->Height - g.Height()) / 2;
      canvas.StretchDraw({gx, gy, gx + g.Width(), gy + g.Height()}, g);
    }
    canvas.Font = TFont{};
    DrawTextCentred(canvas, r, button->Caption);
  } else if (auto* list = dynamic_cast<TListView*>(c)) {
    canvas.Brush.Color = list->Color;
    canvas.FillRect(r);
    for (size_t i = 0; i < list->Items.size(); ++i) {
      TRect cell = list->ItemRect(static_cast<int>(i));
      if (cell.Bottom > list->Height) break;  // rows below the view are scrolled out of sight
      cell = {cell.Left + x, cell.Top + y, cell.Right + x, cell.Bottom + y};
      if (static_cast<int>(i) == list->ItemIndex) {
        canvas.Brush.Color = clNavy;
        canvas.FillRect(cell);
      }
      const TBitmap* icon = list->LargeImages ? list->LargeImages->Picture(list->Items[i].ImageIndex) : nullptr;
      int ix = cell.Left + (cell.Width() - 32) / 2;
      if (icon) canvas.StretchDraw({ix, cell.Top + 4, ix + 32, cell.Top + 36}, *icon);
      canvas.Font = list->Font;
      DrawTextCentred(canvas, {cell.Left, cell.Top + 38, cell.Right, cell.Top + 56}, list->Items[i].Caption);
    }
  } else if (dynamic_cast<TPaintBox*>(c)) {
    // Draws nothing of its own.
  } else if (auto* edit = dynamic_cast<TEdit*>(c)) {
    canvas.Brush.Color = clWhite;
    canvas.FillRect(r);
    canvas.FrameRect(r, clGray);
    canvas.Font = TFont{};
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.TextOut(x + 3, y + 3, edit->Text);
  } else if (auto* combo = dynamic_cast<TComboBox*>(c)) {
    canvas.Brush.Color = clWhite;
    canvas.FillRect(r);
    canvas.FrameRect(r, clGray);
    canvas.Font = TFont{};
    canvas.Brush.Style = TBrushStyle::Clear;
    canvas.TextOut(x + 3, y + 3, combo->Text());
  } else if (auto* memo = dynamic_cast<TMemo*>(c)) {
    canvas.Brush.Color = memo->Color;
    canvas.FillRect(r);
    canvas.Font = memo->Font;
    canvas.Brush.Style = TBrushStyle::Clear;
    const int lh = canvas.TextHeight("Xg");
    for (int i = 0; i < memo->Lines.Count() && (i + 1) * lh <= c->Height; ++i)
      canvas.TextOut(x + 2, y + 2 + i * lh, memo->Lines[i]);
  } else {
    canvas.Brush.Color = c->Color;
    canvas.FillRect(r);
    std::string caption;
    if (auto* box = dynamic_cast<TCheckBox*>(c)) caption = (box->Checked ? "[x] " : "[ ] ") + box->Caption;
    if (auto* radio = dynamic_cast<TRadioButton*>(c)) caption = (radio->Checked ? "(*) " : "( ) ") + radio->Caption;
    if (auto* group = dynamic_cast<TGroupBox*>(c)) caption = group->Caption;
    if (!caption.empty()) {
      canvas.Font = TFont{};
      canvas.Brush.Style = TBrushStyle::Clear;
      canvas.TextOut(x + 2, y + 2, caption);
    }
  }
  canvas.Brush.Style = TBrushStyle::Solid;
}

void DrawTree(TCanvas& canvas, TControl* c, int x, int y) {
  DrawOne(canvas, c, x, y);
  for (int i = 0; i < c->ControlCount(); ++i) {
    TControl* child = c->Controls(i);
    if (child->ShownInParent()) DrawTree(canvas, child, x + child->Left, y + child->Top);
  }
}

}  // namespace

TBitmap Render(TControl& root) {
  TBitmap out(std::max(1, root.Width), std::max(1, root.Height), root.Color < 0 ? clBlack : root.Color);
  DrawTree(out.Canvas(), &root, 0, 0);
  return out;
}

}  // namespace Automation
