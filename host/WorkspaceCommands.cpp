// The workspace's commands: the palette, placing and removing peripherals,
// their icons and menus, the icon area's paging, the zoom view, the pins'
// hints, the document viewers and the picture of the main form. They work
// the forms as a person would, through the forms' automation only.
#include <ostream>

#include "host/Commands.h"
#include "host/FileWriting.h"
#include "host/FormLookup.h"
#include "host/Nearest.h"
#include "host/Session.h"

#include "platform/canvas/Canvas.h"
#include "platform/forms/Application.h"
#include "platform/forms/Automation.h"
#include "platform/forms/DragDrop.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"

namespace {

template <typename T>
T* Named(const std::string& name) {
  TForm* form = MainForm();
  return form ? dynamic_cast<T*>(Automation::FindByName(form, name)) : nullptr;
}

TImage* ChipImage() { return Named<TImage>("SimChipImage"); }
TControl* PaletteBar() { return Named<TControl>("PXListBar"); }
TListView* PaletteItems() { return Named<TListView>("PaletteItems"); }

bool Fail(std::string& why, const std::string& reason) {
  why = reason;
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

// Opens the panel that lists the entry and selects it; the list view then
// shows it. The captions of the panels looked through are added to
// `passed`, so when none lists the entry it holds every entry there is.
TListView* SelectEntry(const std::string& caption, std::vector<std::string>& passed) {
  for (TButton* header : PaletteHeaders()) {
    header->UserClick();
    TListView* items = PaletteItems();
    if (!items) continue;
    if (items->IndexOf(caption) >= 0) {
      items->UserSelect(items->IndexOf(caption));
      return items;
    }
    for (const auto& item : items->Items) passed.push_back(item.Caption);
  }
  return nullptr;
}

// The state an icon shows by the colour of its status region, and whether
// it offers its Error item (an icon in conflict does).
std::string StateName(TImage* icon) {
  const TColor c = icon->Picture.Pixel(icon->Width - 2, icon->Height - 2);
  std::string state = c == clLime                    ? "configured"
                      : c == clRed                   ? "in conflict"
                      : c == clWhite || c == clSilver ? "not configured"
                                                     : "no status colour";
  for (const std::string& item : Automation::PopupItems(icon))
    if (item == "Error") state += ", Error item enabled";
  return state;
}

// Where a drop lands: "chip" (the picture's centre), "pin N" (the pin's
// marker) or "outside" (the chip picture control's corner, off the picture).
bool DropTarget(const Args& args, size_t at, TControl*& target, int& x, int& y, std::string& why) {
  TImage* chip = ChipImage();
  if (!chip) return DeviceShown(why) && Fail(why, "no chip picture");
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
    if (!target) return DeviceShown(why) && Fail(why, "no marker for pin " + args[at + 1]);
    x = y = 1;
  } else if (where == "palette") {
    target = PaletteItems();
    if (!target) return Fail(why, "no palette");
    x = y = 1;
  } else if (where == "pin") {
    return Fail(why, "pin takes the pin's number (pin N)");
  } else {
    return Fail(why, "unknown drop target: " + where + " (chip, pin N, outside or palette)");
  }
  return true;
}

// The palette as it is seen behind a dialog, which no click reaches: the
// header buttons, and the entries of the open group, whose list view stands
// below its header.
void ListPaletteAsShown(Session& s, const std::vector<TButton*>& headers, const TForm& dialog) {
  TListView* items = PaletteItems();
  const TButton* open = nullptr;
  for (const TButton* header : headers)
    if (items && header->Top < items->Top && (!open || header->Top > open->Top)) open = header;
  s.out << "  (behind the dialog \"" << dialog.Caption << "\" only the open group's entries are seen)\n";
  for (const TButton* header : headers) {
    s.out << "  " << header->Caption << ":";
    if (header != open) s.out << " (closed)";
    else
      for (size_t i = 0; i < items->Items.size(); ++i) s.out << (i ? ", " : " ") << items->Items[i].Caption;
    s.out << "\n";
  }
}

bool ListPalette(Session& s, const Args&, std::string& why) {
  const std::vector<TButton*> headers = PaletteHeaders();
  if (headers.empty()) return DeviceShown(why) && Fail(why, "no palette");
  if (const TForm* dialog = s.modal.Dialog()) {
    ListPaletteAsShown(s, headers, *dialog);
    return true;
  }
  for (TButton* header : headers) {
    header->UserClick();
    s.out << "  " << header->Caption << ":";
    if (TListView* items = PaletteItems())
      for (size_t i = 0; i < items->Items.size(); ++i) s.out << (i ? ", " : " ") << items->Items[i].Caption;
    s.out << "\n";
  }
  headers.front()->UserClick();
  return true;
}

// Why a drag did not place or remove anything: what a person sees.
std::string Refusal(const std::string& dragged, const Args& where, bool isEntry) {
  if (Named<TImage>("ZoomBox")) return "the zoom view covers the chip (zoom close)";
  if (isEntry && !where.empty() && where[0] == "outside")
    return "a palette entry dropped off the chip picture places nothing (drag " + AsWord(dragged) + " chip, or pin N)";
  if (isEntry)
    for (const TImage* icon : PlacedIcons())
      if (icon->Hint == dragged) return dragged + " is on the chip already (drag-icon " + AsWord(dragged) + " palette takes it back)";
  return isEntry ? "the chip took no drop there" : "the icon's drag did not begin";
}

bool DragEntry(Session& s, const Args& args, std::string& why) {
  if (args.empty()) return Fail(why, "usage: drag ENTRY [chip|pin N|outside]");
  if (!DeviceShown(why)) return false;
  std::vector<std::string> entries;
  TListView* items = SelectEntry(args[0], entries);
  if (!items) {
    const std::string quote = QuoteHint("drag", args, entries);
    return Fail(why, "no palette entry " + args[0] + (quote.empty() ? NamesThereAre(args[0], entries, "palette") : quote));
  }
  TControl* target = nullptr;
  int x = 0, y = 0;
  if (!DropTarget(args, 1, target, x, y, why)) return false;
  if (Automation::DragAndDrop(items, target, x, y))
    s.out << "  " << args[0] << ": dropped\n";
  else
    s.out << "  " << args[0] << ": refused: " << Refusal(args[0], Args(args.begin() + 1, args.end()), true) << "\n";
  return true;
}

bool ListIcons(Session& s, const Args&, std::string& why) {
  for (TImage* icon : PlacedIcons()) {
    s.out << "  " << icon->Hint << ": " << StateName(icon) << (icon->Visible ? "" : " (hidden)") << "\n";
  }
  return true;
}

bool ClickIcon(Session& s, const Args& args, std::string& why) {
  if (args.empty()) return Fail(why, "usage: click ICON");
  TImage* icon = ShownIcon(args[0], why);
  if (!icon) return false;
  if (!icon->UserClick()) return Fail(why, "the icon " + args[0] + " refused the click");
  Automation::ProcessMessages();
  return true;
}

bool ChooseItem(Session& s, const Args& args, std::string& why) {
  if (args.size() < 2) return Fail(why, "usage: popup ICON ITEM");
  TImage* icon = ShownIcon(args[0], why);
  if (!icon) return false;
  if (!Automation::ChoosePopupItem(icon, args[1])) return Fail(why, "no enabled item " + args[1]);
  return true;
}

bool ShowPopup(Session& s, const Args& args, std::string& why) {
  if (args.empty()) return Fail(why, "usage: menu ICON");
  TImage* icon = FoundIcon(args[0], why);
  if (!icon) return false;
  for (const std::string& item : Automation::PopupItems(icon)) s.out << "  " << item << "\n";
  return true;
}

bool DragIcon(Session& s, const Args& args, std::string& why) {
  if (args.empty()) return Fail(why, "usage: drag-icon ICON [palette|outside|chip|pin N]");
  TImage* icon = FoundIcon(args[0], why);
  if (!icon) {
    std::vector<std::string> captions;
    for (const TImage* placed : PlacedIcons()) captions.push_back(placed->Hint);
    if (std::string quote = QuoteHint("drag-icon", args, captions); !quote.empty() && DeviceShown(why))
      why = "no icon " + args[0] + quote;
    return false;
  }
  TControl* target = nullptr;
  int x = 0, y = 0;
  Args where(args.begin() + 1, args.end());
  if (where.empty()) where.push_back("palette");
  if (!DropTarget(where, 0, target, x, y, why)) return false;
  if (!Automation::DragAndDrop(icon, target, x, y)) {
    s.out << "  " << args[0] << ": refused: " << Refusal(args[0], where, false) << "\n";
    return true;
  }
  s.out << "  " << args[0] << ": dropped\n";
  // Dropped on the palette or off the picture, the icon is removed on the
  // form's next tick, which passes before a person looks again.
  if (where[0] == "palette" || where[0] == "outside") {
    TApplication::Instance().AdvanceClock(kTickMs);
    s.out << "  clock at " << TApplication::Instance().Now() << " ms: the tick that removes " << args[0] << " ran\n";
  }
  return true;
}

bool Page(Session& s, const Args& args, std::string& why) {
  if (args.empty() || (args[0] != "up" && args[0] != "down")) return Fail(why, "usage: page up|down");
  auto* button = Named<TButton>(args[0] == "up" ? "PageUpButton" : "PageDownButton");
  if (!button || !button->UserClick()) return DeviceShown(why) && Fail(why, "no page " + args[0] + " button");
  return true;
}

bool Zoom(Session& s, const Args& args, std::string& why) {
  if (args.empty()) return Fail(why, "usage: zoom ICON | zoom close");
  if (args[0] == "close") {
    auto* box = Named<TImage>("ZoomBox");
    if (!box || !box->UserClick()) return Fail(why, "no zoom view is open");
    // The box goes on the form's next tick, which passes before a person
    // looks again.
    TApplication::Instance().AdvanceClock(kTickMs);
    s.out << "  clock at " << TApplication::Instance().Now() << " ms: the tick that closes the zoom view ran\n";
    return true;
  }
  if (!ChooseItem(s, {args[0], "Zoom"}, why)) return false;
  if (!Named<TImage>("ZoomBox"))
    s.out << "  no zoom view for " << args[0] << " (a peripheral shows its pins once configured: configure "
          << AsWord(args[0]) << ", then press OK)\n";
  return true;
}

bool PinHint(Session& s, const Args& args, std::string& why) {
  if (args.empty()) return Fail(why, "usage: hint PIN");
  auto* marker = Named<TControl>("Pin" + args[0]);
  if (!marker) return DeviceShown(why) && Fail(why, "no marker for pin " + args[0]);
  // The pointer rests on the marker: the application shows its hint.
  const THintInfo hint = TApplication::Instance().ShowHint(marker->Hint);
  s.out << "  " << hint.text;
  if (hint.maxWidth > 0) s.out << "  (hint window at most " << hint.maxWidth << " pixels wide)";
  s.out << "\n";
  return true;
}

bool Render(Session& s, const Args& args, std::string& why) {
  if (args.empty()) return Fail(why, "usage: render FILE.png");
  // The form in front: the dialog shown modally, else the main form.
  TForm* form = Screen::ModalForm();
  if (!form) form = MainForm();
  if (!form) return Fail(why, "no main form");
  MakeFolderFor(args[0]);
  return ReportWrite(s, args[0], Automation::Render(*form).SaveToPngFile(args[0]), "rendered " + args[0], why);
}

bool Viewers(Session& s, const Args&, std::string& why) {
  for (int i = 0; i < Screen::FormCount(); ++i) {
    TForm* form = Screen::Forms(i);
    if (auto* pdf = dynamic_cast<TPdf*>(Automation::FindByName(form, "Pdf1")); pdf && form->Visible)
      s.out << "  " << form->Caption << ": " << pdf->Src() << " page " << pdf->Page() << "\n";
  }
  return true;
}

const CommandGroup kWorkspaceCommands{
    {"palette", "", "lists the palette's groups and their entries", 0, 0, ListPalette},
    {"drag", "ENTRY [chip|pin N|outside]", "drags a palette entry onto the chip, a pin or off the chip picture", 1, 3,
     DragEntry},
    {"icons", "", "lists the placed icons with their states", 0, 0, ListIcons},
    {"click", "ICON", "clicks a placed icon", 1, 1, ClickIcon},
    {"icon-menu", "ICON", "lists the items of an icon's pop-up menu", 1, 1, ShowPopup},
    {"popup", "ICON ITEM", "chooses an item of an icon's pop-up menu", 2, 2, ChooseItem},
    {"drag-icon", "ICON [palette|outside|chip|pin N]", "drags a placed icon (default: back onto the palette)", 1, 3,
     DragIcon},
    {"page", "up|down", "clicks a page button of the icon area", 1, 1, Page},
    {"zoom", "ICON|close", "opens an icon's zoom view, or closes it by clicking its box", 1, 1, Zoom},
    {"hint", "PIN", "prints the hint of a pin's marker (PIN: the pin's number in the device data)", 1, 1, PinHint},
    {"render", "FILE.png", "writes the form in front (an open dialog, else the main form) as it is seen to a PNG file",
     1, 1, Render},
    {"viewers", "", "lists the open document viewers with their documents", 0, 0, Viewers},
};

}  // namespace
