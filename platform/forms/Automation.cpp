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
