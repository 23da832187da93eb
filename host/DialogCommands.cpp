// The dialog commands: opening a placed peripheral's dialog or the system
// parameters, listing the open dialog, and working its controls by Name as
// a person would (a hidden or disabled control, or one on a page not shown,
// refuses). While a dialog is shown modally the session's next lines act on
// it (Session.h).
#include "host/DialogCommands.h"

#include <optional>
#include <ostream>

#include "host/Commands.h"
#include "host/FormLookup.h"
#include "host/Nearest.h"
#include "host/Session.h"
#include "platform/core/Text.h"
#include "platform/forms/Application.h"
#include "platform/forms/Automation.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"

namespace {

bool Fail(std::string& why, const std::string& reason) {
  why = reason;
  return false;
}

TForm* OpenDialog(Session& s, std::string& why) {
  TForm* dialog = s.modal.Dialog();
  if (!dialog) why = "no dialog is open (configure ICON, system-parameters or menu-run opens one)";
  return dialog;
}

template <typename T>
T* Named(TForm& dialog, const std::string& name) {
  return dynamic_cast<T*>(Automation::FindByName(&dialog, name));
}

// Why the dialog has no control of that Name: the Names it has.
std::string NoControl(TForm& dialog, const std::string& name) {
  std::vector<std::string> names;
  for (const TControl* c : Automation::AllControls(&dialog)) names.push_back(c->Name);
  return "the dialog has no control " + name + NamesThereAre(name, names, "dialog");
}

// The page the control stands on, null when none.
TTabSheet* PageOf(const TControl* control) {
  for (TControl* p = control->Parent(); p; p = p->Parent())
    if (auto* sheet = dynamic_cast<TTabSheet*>(p)) return sheet;
  return nullptr;
}

// The check box of the dialog whose click shows the hidden control, found
// as a person finds it: each unchecked box that can be reached is clicked,
// looked behind and clicked back. Null when none shows it.
TCheckBox* BoxThatShows(const TControl* hidden) {
  TControl* top = const_cast<TControl*>(hidden);
  while (top->Parent()) top = top->Parent();
  for (TControl* c : Automation::AllControls(top)) {
    auto* box = dynamic_cast<TCheckBox*>(c);
    if (!box || box->Checked || !box->UserReachable() || !box->UserClick()) continue;
    const bool shows = hidden->Visible;
    box->UserClick();
    if (shows) return box;
  }
  return nullptr;
}

// Why a person cannot reach the control; empty when they can.
std::string Unreachable(const TControl* control, const std::string& name) {
  for (const TControl* p = control; p; p = p->Parent()) {
    const std::string what = p == control ? name : name + " is on " + (p->Name.empty() ? "a control" : p->Name) + ", which";
    auto* sheet = dynamic_cast<const TTabSheet*>(p);
    if (sheet && sheet->PageControl() && sheet->PageControl()->ActivePage() != sheet)
      return name + " is on the page \"" + sheet->Caption + "\", which is not shown (tab " + AsWord(sheet->Caption) +
             " shows it)";
    if (!p->Visible && p != control) {
      if (const TCheckBox* box = BoxThatShows(p))
        return what + " is not shown: the check box " + box->Name + " (\"" + box->Caption + "\") shows it (check " + box->Name + " on)";
    }
    if (!p->Visible) return what + " is not shown";
    if (!p->Enabled) return what + " is disabled";
  }
  return control->UserReachable() ? std::string() : name + " cannot be reached";
}

// The control of the open dialog with this Name that a person can reach.
template <typename T>
T* Reachable(Session& s, const std::string& name, const char* kind, std::string& why) {
  TForm* dialog = OpenDialog(s, why);
  if (!dialog) return nullptr;
  auto* control = Named<TControl>(*dialog, name);
  if (!control) {
    why = NoControl(*dialog, name);
    return nullptr;
  }
  auto* typed = dynamic_cast<T*>(control);
  if (!typed) {
    why = name + " is no " + kind;
    return nullptr;
  }
  why = Unreachable(control, name);
  return why.empty() ? typed : nullptr;
}

// Why a combo box or list box has no item of that text: the items it has.
std::string NoItem(const std::string& name, const std::string& item, const std::vector<std::string>& items) {
  return name + " has no item \"" + item + "\"" + NamesThereAre(item, items, "dialog");
}

// Whether the control shows a text a person can type or read, empty or not.
bool ShowsText(TControlKind kind) { return kind == TControlKind::Edit || kind == TControlKind::ReadOnlyEdit; }

bool ListDialog(Session& s, const Args&, std::string& why) {
  TForm* dialog = OpenDialog(s, why);
  if (!dialog) return false;
  s.out << "  dialog \"" << dialog->Caption << "\" (" << dialog->Name << ")\n";
  for (TControl* c : Automation::AllControls(dialog)) {
    const TControlDescription v = c->Describe();
    s.out << "  " << (c->Name.empty() ? "-" : c->Name) << "  " << KindName(v.kind);
    if (!v.caption.empty()) s.out << "  \"" << v.caption << "\"";
    if (!v.value.empty() || ShowsText(v.kind)) s.out << "  = \"" << v.value << "\"";
    // Trees and memos hold lines: one below the other, after the state.
    const bool lines = v.kind == TControlKind::TreeView || v.kind == TControlKind::Memo;
    if (!v.items.empty() && !lines) {
      s.out << "  items:";
      for (std::size_t i = 0; i < v.items.size(); ++i) s.out << (i ? " | " : " ") << v.items[i];
    }
    s.out << (c->Enabled ? "  enabled" : "  disabled") << (c->Visible ? "" : "  hidden");
    if (const TTabSheet* page = PageOf(c)) s.out << "  page \"" << page->Caption << "\"";
    const TRect r = Automation::ClientRect(*c);
    s.out << "  rect " << r.Left << "," << r.Top << "," << r.Width() << "," << r.Height() << " needs " << v.needs
          << "\n";
    if (lines)
      for (const std::string& line : v.items) s.out << "    | " << line << "\n";
  }
  return true;
}

bool Configure(Session& s, const Args& a, std::string& why) {
  TImage* icon = ShownIcon(a[0], why);
  if (!icon) return false;
  if (!Automation::ChoosePopupItem(icon, "Configure")) return Fail(why, "the icon " + a[0] + " offers no Configure");
  return true;
}

bool SystemParameters(Session& s, const Args&, std::string& why) {
  TForm* form = MainForm();
  auto* chip = form ? dynamic_cast<TControl*>(Automation::FindByName(form, "SimChipImage")) : nullptr;
  if (!DeviceShown(why)) return false;
  if (!chip) return Fail(why, "no chip view");
  // The package the dialog shows as it opens and as it closes.
  std::vector<std::string> package;
  s.modal.SetWatch([&package](TForm& dialog) {
    if (auto* combo = Named<TComboBox>(dialog, "PackageTypeCombo")) package.push_back(combo->Text());
  });
  s.pressed.clear();
  const bool shown = Automation::ChoosePopupItem(chip, "System Parameters");
  s.modal.SetWatch({});
  if (!shown) return Fail(why, "the chip menu offers no System Parameters");
  // A new package reloads the device on the form's next tick, which passes
  // before a person acts again: run it now, so that no line works the
  // device that the reload replaces. Cancel, or the end of the lines,
  // leaves the package as it was.
  const bool applied = !s.pressed.empty() && s.pressed != "CancelBtn" && !s.LinesStopped() && !s.LinesEnded();
  if (package.size() == 2 && package[0] != package[1] && applied && !s.stopped) {
    TApplication::Instance().AdvanceClock(kTickMs);
    s.out << "  clock at " << TApplication::Instance().Now() << " ms: the tick that reloads the device in "
          << package[1] << " ran (a new package starts with no peripheral placed)\n";
  }
  return true;
}

bool Set(Session& s, const Args& a, std::string& why) {
  auto* edit = Reachable<TEdit>(s, a[0], "edit", why);
  if (!edit) return false;
  if (edit->ReadOnly) return Fail(why, a[0] + " is read-only");
  return edit->UserSetText(a[1]) || Fail(why, a[0] + " takes no typing");
}

bool Choose(Session& s, const Args& a, std::string& why) {
  TForm* dialog = OpenDialog(s, why);
  if (!dialog) return false;
  if (auto* combo = Named<TComboBox>(*dialog, a[0])) {
    if (!Reachable<TComboBox>(s, a[0], "combo box", why)) return false;
    const int index = combo->IndexOf(a[1]);
    if (index < 0) return Fail(why, NoItem(a[0], a[1], combo->Items));
    return combo->UserSelect(index) || Fail(why, a[0] + " refused the choice");
  }
  auto* list = Reachable<TListBox>(s, a[0], "combo box or list box", why);
  if (!list) return false;
  const int index = list->IndexOf(a[1]);
  if (index < 0) return Fail(why, NoItem(a[0], a[1], list->Items));
  return list->UserSelect(index) || Fail(why, a[0] + " refused the choice");
}

bool Check(Session& s, const Args& a, std::string& why) {
  if (a[1] != "on" && a[1] != "off") return Fail(why, "usage: check NAME on|off");
  const bool on = a[1] == "on";
  TForm* dialog = OpenDialog(s, why);
  if (!dialog) return false;
  if (Named<TRadioButton>(*dialog, a[0])) {
    auto* radio = Reachable<TRadioButton>(s, a[0], "radio button", why);
    if (!radio) return false;
    if (!on) return radio->Checked ? Fail(why, a[0] + " is turned off by choosing another") : true;
    return radio->Checked || radio->UserClick() || Fail(why, a[0] + " refused the click");
  }
  auto* box = Reachable<TCheckBox>(s, a[0], "check box or radio button", why);
  if (!box) return false;
  return box->Checked == on || box->UserClick() || Fail(why, a[0] + " refused the click");
}

bool Row(Session& s, const Args& a, std::string& why) {
  if (a[2] != "on" && a[2] != "off") return Fail(why, "usage: row NAME N on|off");
  auto* list = Reachable<TCheckListBox>(s, a[0], "check list box", why);
  if (!list) return false;
  const std::optional<int> index = TryStrToInt(a[1]);
  if (!index || *index < 0 || *index >= list->Count())
    return Fail(why, a[0] + " has no row " + a[1] + " (rows 0 to " + std::to_string(list->Count() - 1) + ")");
  // A person scrolls the row into view to see it before anything else.
  list->ScrollIntoView(*index);
  const TCheckListBox::Row& row = list->Rows[static_cast<std::size_t>(*index)];
  if (!row.enabled) return Fail(why, "the row \"" + row.text + "\" of " + a[0] + " is disabled");
  return row.checked == (a[2] == "on") || list->UserToggle(*index) || Fail(why, a[0] + " refused the click");
}

bool Tab(Session& s, const Args& a, std::string& why) {
  TForm* dialog = OpenDialog(s, why);
  if (!dialog) return false;
  std::vector<std::string> sheets;
  for (TControl* c : Automation::AllControls(dialog)) {
    auto* sheet = dynamic_cast<TTabSheet*>(c);
    if (sheet) sheets.insert(sheets.end(), {sheet->Name, sheet->Caption});
    if (!sheet || (sheet->Name != a[0] && sheet->Caption != a[0])) continue;
    TPageControl* pages = sheet->PageControl();
    if (!pages) return Fail(why, "the page " + a[0] + " belongs to no page control");
    if (std::string reason = Unreachable(pages, pages->Name); !reason.empty()) return Fail(why, reason);
    for (int i = 0; i < pages->PageCount(); ++i)
      if (pages->Pages(i) == sheet) return pages->UserSelectPage(i) || Fail(why, "the page " + a[0] + " refused");
  }
  return Fail(why, "the dialog has no page " + a[0] + NamesThereAre(a[0], sheets, "dialog"));
}

bool Press(Session& s, const Args& a, std::string& why) {
  TForm* dialog = OpenDialog(s, why);
  if (!dialog) return false;
  TButton* button = Named<TButton>(*dialog, a[0]);
  std::vector<std::string> buttons;
  for (TControl* c : Automation::AllControls(dialog))
    if (auto* b = dynamic_cast<TButton*>(c)) {
      if (!button && b->Caption == a[0]) button = b;
      buttons.insert(buttons.end(), {b->Name, b->Caption});
    }
  if (!button) return Fail(why, "the dialog has no button " + a[0] + NamesThereAre(a[0], buttons, "dialog"));
  if (std::string reason = Unreachable(button, a[0]); !reason.empty()) return Fail(why, reason);
  s.pressed = button->Name;
  return button->UserClick() || Fail(why, a[0] + " refused the click");
}

const CommandGroup kDialogCommands = {
    {"configure", "ICON", "opens a placed peripheral's dialog from its pop-up menu; the next lines work it", 1, 1,
     Configure},
    {"system-parameters", "",
     "opens the system parameters dialog from the chip menu (another package chosen there reloads the device, with "
     "no peripheral placed, as the dialog closes)",
     0, 0, SystemParameters},
    {"dialog", "",
     "lists the open dialog: each control's Name, kind, caption, value, items, state, page, its rectangle in the "
     "form and the width its text needs",
     0, 0, ListDialog},
    {"set", "NAME TEXT", "types the text into an edit of the open dialog", 2, 2, Set},
    {"choose", "NAME ITEM", "picks an item of a combo box or list box by its text", 2, 2, Choose},
    {"check", "NAME on|off", "sets a check box or radio button", 2, 2, Check},
    {"row", "NAME N on|off", "sets the check box of row N (from 0) of a check list box", 3, 3, Row},
    {"tab", "NAME", "shows a page of the open dialog by its Name or caption", 1, 1, Tab},
    {"press", "BUTTON", "clicks a button of the open dialog by its Name or caption", 1, 1, Press},
};

}  // namespace

bool ExpectControl(Session& s, const std::string& name, const std::string& text, std::string& why) {
  TForm* dialog = OpenDialog(s, why);
  if (!dialog) return false;
  auto* control = Named<TControl>(*dialog, name);
  if (!control) return Fail(why, NoControl(*dialog, name));
  const TControlDescription v = control->Describe();
  const std::string shown = !v.value.empty() || ShowsText(v.kind) ? v.value : v.caption;
  return shown == text || Fail(why, name + " shows \"" + shown + "\"");
}

bool ExpectHelp(Session&, const std::string& number, std::string& why) {
  const int asked = TApplication::Instance().LastHelpContext();
  return std::to_string(asked) == number ||
         Fail(why, asked < 0 ? "no help was asked for" : "the last help asked for was context " + std::to_string(asked));
}
