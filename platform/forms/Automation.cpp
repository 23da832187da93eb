#include "platform/forms/Automation.h"

#include <algorithm>

#include "platform/forms/DragDrop.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"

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

TRect ClientRect(const TControl& control) {
  TPoint p{control.Left, control.Top};
  for (const TControl* parent = control.Parent(); parent && parent->Parent(); parent = parent->Parent()) {
    p.x += parent->Left;
    p.y += parent->Top;
  }
  return {p.x, p.y, p.x + control.Width, p.y + control.Height};
}

namespace {

// How a fault names a control: its Name, else its kind and caption.
std::string Called(const TControl& c) {
  if (!c.Name.empty()) return c.Name;
  const TControlDescription d = c.Describe();
  return std::string(KindName(d.kind)) + (d.caption.empty() ? "" : " \"" + d.caption + "\"");
}

bool Overlap(const TControl& a, const TControl& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

constexpr int kTextFromFrame = 4;

void CheckLayout(const TControl& parent, std::vector<std::string>& faults) {
  std::vector<const TControl*> shown;
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const TControl* c = parent.Controls(i);
    if (c->ShownInParent() && c->Width > 0 && c->Height > 0) shown.push_back(c);
  }
  // A first child that fills its parent is the backdrop the others stand
  // on (a picture with controls over it): they cover it by design.
  const TControl* backdrop = !shown.empty() && shown.front()->Align == TAlign::Client ? shown.front() : nullptr;
  // Text in a group box or a page keeps off the frame drawn at its edge.
  const TControlKind kind = parent.Describe().kind;
  const bool framed = kind == TControlKind::GroupBox || kind == TControlKind::Page;
  for (size_t i = 0; i < shown.size(); ++i) {
    const TControl& c = *shown[i];
    const TControlDescription d = c.Describe();
    if (!d.scrolls && d.needs > c.Width)
      faults.push_back(Called(c) + ": its text needs " + std::to_string(d.needs) + " pixels, it has " +
                       std::to_string(c.Width));
    if (c.Left < 0 || c.Top < 0 || c.Left + c.Width > parent.Width || c.Top + c.Height > parent.Height)
      faults.push_back(Called(c) + ": reaches out of " + Called(parent));
    else if (framed && d.kind == TControlKind::Label && parent.Width - (c.Left + d.needs) < kTextFromFrame)
      faults.push_back(Called(c) + ": its text ends " + std::to_string(parent.Width - (c.Left + d.needs)) +
                       " pixels from the right edge of " + Called(parent) + ", which needs " +
                       std::to_string(kTextFromFrame));
    for (size_t j = i + 1; j < shown.size() && !d.invisible && &c != backdrop; ++j)
      if (Overlap(c, *shown[j]) && !shown[j]->Describe().invisible)
        faults.push_back(Called(c) + ": overlaps " + Called(*shown[j]));
    CheckLayout(c, faults);
  }
}

}  // namespace

std::vector<std::string> LayoutFaults(TControl& root) {
  std::vector<std::string> faults;
  CheckLayout(root, faults);
  return faults;
}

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

// Each control draws itself, then what stands in it, in child order.
void DrawTree(TCanvas& canvas, const TControl& c, int x, int y) {
  c.Paint(canvas, {x, y, x + c.Width, y + c.Height});
  canvas.Brush.Style = TBrushStyle::Solid;
  for (int i = 0; i < c.ControlCount(); ++i) {
    const TControl* child = c.Controls(i);
    if (child->ShownInParent()) DrawTree(canvas, *child, x + child->Left, y + child->Top);
  }
}

}  // namespace

TBitmap Render(TControl& root) {
  TBitmap out(std::max(1, root.Width), std::max(1, root.Height), root.Color < 0 ? clBlack : root.Color);
  DrawTree(out.Canvas(), root, 0, 0);
  return out;
}

TBitmap Render(TForm& form) {
  const TPoint size = form.WindowSize(), offset = form.FrameOffset();
  TBitmap out(std::max(1, size.x), std::max(1, size.y), form.Color < 0 ? clBlack : form.Color);
  form.PaintFrame(out.Canvas(), {0, 0, size.x, size.y});
  DrawTree(out.Canvas(), form, offset.x, offset.y);
  return out;
}

}  // namespace Automation
