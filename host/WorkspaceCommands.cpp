#include "host/WorkspaceCommands.h"

#include <cstdlib>

#include "platform/canvas/Canvas.h"
#include "platform/forms/Automation.h"
#include "platform/forms/DragDrop.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"

namespace {

using Args = std::vector<std::string>;

TForm* MainForm() { return Screen::FindForm("PXForm"); }

template <typename T>
T* Named(const std::string& name) {
  TForm* form = MainForm();
  return form ? dynamic_cast<T*>(Automation::FindByName(form, name)) : nullptr;
}

TControl* ChipPanel() { return Named<TControl>("ChipPanel"); }
TImage* ChipImage() { return Named<TImage>("SimChipImage"); }
TControl* PaletteBar() { return Named<TControl>("PXListBar"); }
TListView* PaletteItems() { return Named<TListView>("PaletteItems"); }

bool Fail(std::string& out, const std::string& why) {
  out += why + "\n";
  return false;
}

// The header buttons of the palette, in panel order.
std::vector<TButton*> PaletteHeaders() {
  std::vector<TButton*> headers;
  if (TControl* bar = PaletteBar())
    for (int i = 0; i < bar->ControlCount(); ++i)
      if (auto* b = dynamic_cast<TButton*>(bar->Controls(i))) headers.push_back(b);
  return headers;
}

// The placed icons on the chip panel: the images with a caption hint.
std::vector<TImage*> PlacedIcons() {
  std::vector<TImage*> icons;
  if (TControl* panel = ChipPanel())
    for (int i = 0; i < panel->ControlCount(); ++i)
      if (auto* image = dynamic_cast<TImage*>(panel->Controls(i)); image && !image->Hint.empty() && image->PopupMenu)
        icons.push_back(image);
  return icons;
}

TImage* Icon(const std::string& caption) {
  for (TImage* icon : PlacedIcons())
    if (icon->Hint == caption) return icon;
  return nullptr;
}

// Opens the panel that lists the entry and selects it; the list view then
// shows it.
TListView* SelectEntry(const std::string& caption) {
  for (TButton* header : PaletteHeaders()) {
    header->UserClick();
    TListView* items = PaletteItems();
    if (items && items->IndexOf(caption) >= 0) {
      items->UserSelect(items->IndexOf(caption));
      return items;
    }
  }
  return nullptr;
}

// The state an icon shows by the colour of its status region; an icon in
// conflict also offers its Error item.
std::string StateName(TImage* icon) {
  const TColor c = icon->Picture.Pixel(icon->Width - 2, icon->Height - 2);
  std::string state = c == clLime ? "configured" : c == clRed ? "conflict" : "not configured";
  for (const std::string& item : Automation::PopupItems(icon))
    if (item == "Error" && state != "conflict") state += ", in conflict";
  return state;
}

// Where a drop lands: "chip" (the picture's centre), "pin N" (the pin's
// marker) or "outside" (the chip picture control's corner, off the picture).
bool DropTarget(const Args& args, size_t at, TControl*& target, int& x, int& y, std::string& out) {
  TImage* chip = ChipImage();
  if (!chip) return Fail(out, "no chip picture");
  const std::string where = at < args.size() ? args[at] : "chip";
  if (where == "chip") {
    target = chip;
    x = chip->Width / 2;
    y = chip->Height / 2;
  } else if (where == "outside") {
    target = chip;
    x = y = 0;
  } else if (where == "pin" && at + 1 < args.size()) {
    target = Named<TControl>("Pin" + args[at + 1]);
    if (!target) return Fail(out, "no marker for pin " + args[at + 1]);
    x = y = 1;
  } else if (where == "palette") {
    target = PaletteItems();
    if (!target) return Fail(out, "no palette");
    x = y = 1;
  } else {
    return Fail(out, "unknown drop target: " + where);
  }
  return true;
}

bool ListPalette(const Args&, std::string& out) {
  const std::vector<TButton*> headers = PaletteHeaders();
  if (headers.empty()) return Fail(out, "no palette");
  for (TButton* header : headers) {
    header->UserClick();
    out += header->Caption + ":";
    if (TListView* items = PaletteItems())
      for (size_t i = 0; i < items->Items.size(); ++i) out += (i ? ", " : " ") + items->Items[i].Caption;
    out += "\n";
  }
  headers.front()->UserClick();
  return true;
}

bool DragEntry(const Args& args, std::string& out) {
  if (args.empty()) return Fail(out, "usage: drag ENTRY [chip|pin N|outside]");
  TListView* items = SelectEntry(args[0]);
  if (!items) return Fail(out, "no palette entry " + args[0]);
  TControl* target = nullptr;
  int x = 0, y = 0;
  if (!DropTarget(args, 1, target, x, y, out)) return false;
  out += Automation::DragAndDrop(items, target, x, y) ? "dropped\n" : "refused\n";
  return true;
}

bool ListIcons(const Args&, std::string& out) {
  for (TImage* icon : PlacedIcons()) {
    out += icon->Hint + ": " + StateName(icon) + (icon->Visible ? "" : " (hidden)");
    out += "\n";
  }
  return true;
}

bool ClickIcon(const Args& args, std::string& out) {
  if (args.empty()) return Fail(out, "usage: click ICON");
  TImage* icon = Icon(args[0]);
  if (!icon) return Fail(out, "no icon " + args[0]);
  if (!icon->UserClick()) return Fail(out, "the icon " + args[0] + " is not shown");
  Automation::ProcessMessages();
  return true;
}

bool ChooseItem(const Args& args, std::string& out) {
  if (args.size() < 2) return Fail(out, "usage: popup ICON ITEM");
  TImage* icon = Icon(args[0]);
  if (!icon) return Fail(out, "no icon " + args[0]);
  if (!Automation::ChoosePopupItem(icon, args[1])) return Fail(out, "no enabled item " + args[1]);
  return true;
}

bool ShowPopup(const Args& args, std::string& out) {
  if (args.empty()) return Fail(out, "usage: menu ICON");
  TImage* icon = Icon(args[0]);
  if (!icon) return Fail(out, "no icon " + args[0]);
  for (const std::string& item : Automation::PopupItems(icon)) out += item + "\n";
  return true;
}

bool DragIcon(const Args& args, std::string& out) {
  if (args.empty()) return Fail(out, "usage: drag-icon ICON [palette|outside|chip|pin N]");
  TImage* icon = Icon(args[0]);
  if (!icon) return Fail(out, "no icon " + args[0]);
  TControl* target = nullptr;
  int x = 0, y = 0;
  Args where(args.begin() + 1, args.end());
  if (where.empty()) where.push_back("palette");
  if (!DropTarget(where, 0, target, x, y, out)) return false;
  out += Automation::DragAndDrop(icon, target, x, y) ? "dropped\n" : "refused\n";
  return true;
}

bool Page(const Args& args, std::string& out) {
  if (args.empty() || (args[0] != "up" && args[0] != "down")) return Fail(out, "usage: page up|down");
  auto* button = Named<TButton>(args[0] == "up" ? "PageUpButton" : "PageDownButton");
  if (!button || !button->UserClick()) return Fail(out, "no page " + args[0] + " button");
  return true;
}

bool Zoom(const Args& args, std::string& out) {
  if (args.empty()) return Fail(out, "usage: zoom ICON | zoom close");
  if (args[0] == "close") {
    auto* box = Named<TImage>("ZoomBox");
    if (!box || !box->UserClick()) return Fail(out, "no zoom view is open");
    return true;
  }
  if (!ChooseItem({args[0], "Zoom"}, out)) return false;
  if (!Named<TImage>("ZoomBox")) out += "no zoom view for " + args[0] + "\n";
  return true;
}

bool PinHint(const Args& args, std::string& out) {
  if (args.empty()) return Fail(out, "usage: hint PIN");
  auto* marker = Named<TControl>("Pin" + args[0]);
  if (!marker) return Fail(out, "no marker for pin " + args[0]);
  out += marker->Hint + "\n";
  return true;
}

bool Render(const Args& args, std::string& out) {
  if (args.empty()) return Fail(out, "usage: render FILE.png");
  TForm* form = MainForm();
  if (!form) return Fail(out, "no main form");
  if (!Automation::Render(*form).SaveToPngFile(args[0])) return Fail(out, "cannot write " + args[0]);
  out += "rendered " + args[0] + "\n";
  return true;
}

bool Viewers(const Args&, std::string& out) {
  for (int i = 0; i < Screen::FormCount(); ++i) {
    TForm* form = Screen::Forms(i);
    if (auto* pdf = dynamic_cast<TPdf*>(Automation::FindByName(form, "Pdf1")); pdf && form->Visible)
      out += form->Caption + ": " + pdf->Src() + " page " + std::to_string(pdf->Page()) + "\n";
  }
  return true;
}

}  // namespace

const std::vector<WorkspaceCommand>& WorkspaceCommands() {
  static const std::vector<WorkspaceCommand> commands = {
      {"palette", "", "list the palette's groups and entries", ListPalette},
      {"drag", "ENTRY [chip|pin N|outside]", "drag a palette entry onto the chip, a pin or outside", DragEntry},
      {"icons", "", "list the placed icons with their states", ListIcons},
      {"click", "ICON", "click a placed icon", ClickIcon},
      {"menu", "ICON", "list an icon's pop-up items", ShowPopup},
      {"popup", "ICON ITEM", "choose an item of an icon's pop-up menu", ChooseItem},
      {"drag-icon", "ICON [palette|outside|chip|pin N]", "drag a placed icon (back onto the palette)", DragIcon},
      {"page", "up|down", "scroll the icon area by a row", Page},
      {"zoom", "ICON|close", "open an icon's zoom view, or close it", Zoom},
      {"hint", "PIN", "show the hint of a pin's marker", PinHint},
      {"render", "FILE.png", "write the main form as it is seen", Render},
      {"viewers", "", "list the open document viewers", Viewers},
  };
  return commands;
}
