// The layout check: every window of every bundled device and package, as a
// person opens it and as a person uses it, on every page, has no text cut by
// its control (a combo box counts every item it holds), no two shown
// controls of one parent on top of each other and no control reaching out of
// its parent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/Commands.h"
#include "host/FormLookup.h"
#include "host/Session.h"
#include "platform/canvas/FontFaces.h"
#include "platform/forms/Automation.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

namespace {

// The widest texts a calculated field shows: 15 significant digits in the
// general form, with a sign, as a small fraction and with an exponent.
std::vector<std::string> WidestValues() {
  char widest = '0';
  for (char digit = '1'; digit <= '9'; ++digit)
    if (FontFaces::TextWidth(TFont{}, std::string(1, digit)) > FontFaces::TextWidth(TFont{}, std::string(1, widest)))
      widest = digit;
  const std::string digits(15, widest);
  return {"-0.000" + digits, "-" + digits.substr(0, 1) + "." + digits.substr(1) + "e-308",
          "-" + digits.substr(0, 1) + "." + digits.substr(1) + "e+308"};
}

// A read-only edit showing a calculated value: empty or a number.
bool ShowsNumber(const TControl* c) {
  const auto* edit = dynamic_cast<const TEdit*>(c);
  if (!edit || !edit->ReadOnly || !edit->Visible) return false;
  if (edit->Text.empty()) return true;
  char* end = nullptr;
  std::strtod(edit->Text.c_str(), &end);
  return *end == 0;
}

// Brings forward the pages the control stands on, as a person would to
// reach it.
void BringForward(TControl* c) {
  for (TControl* p = c->Parent(); p; p = p->Parent())
    if (auto* sheet = dynamic_cast<TTabSheet*>(p); sheet && sheet->PageControl())
      for (int i = 0; i < sheet->PageControl()->PageCount(); ++i)
        if (sheet->PageControl()->Pages(i) == sheet) sheet->PageControl()->SetActivePageIndex(i);
}

// The index of the item widest in the forms' font; -1 without items.
int WidestItem(const TComboBox& combo) {
  int index = -1, width = -1;
  for (size_t i = 0; i < combo.Items.size(); ++i)
    if (const int w = FontFaces::TextWidth(TFont{}, combo.Items[i]); w > width) {
      width = w;
      index = static_cast<int>(i);
    }
  return index;
}

template <typename T>
std::vector<T*> ControlsOf(TForm& form) {
  std::vector<T*> out;
  for (TControl* c : Automation::AllControls(&form))
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

// Checks every form shown modally, on each page of each of its page
// controls, before the session's driver works it; a dialog that the driver
// then cancels is also checked in use.
class LayoutChecker : public ModalDriver {
 public:
  explicit LayoutChecker(bool inUse) : inUse_(inUse), previous_(SetModalDriver(this)) {}
  ~LayoutChecker() override { SetModalDriver(previous_); }
  LayoutChecker(const LayoutChecker&) = delete;
  LayoutChecker& operator=(const LayoutChecker&) = delete;

  void RunModal(TForm& form) override {
    Check(form);
    if (inUse_) CheckInUse(form);
    previous_->RunModal(form);
  }
  bool RunSaveDialog(TSaveDialog& dialog) override { return previous_->RunSaveDialog(dialog); }

  // Checks the form on each page of each page control in turn (from code,
  // no event), and leaves the pages as they were.
  void Check(TForm& form, const std::string& state = "") {
    checked.insert(form.Caption);
    Record(form, state);
    for (TControl* c : Automation::AllControls(&form)) {
      auto* pages = dynamic_cast<TPageControl*>(c);
      if (!pages) continue;
      const int shown = pages->ActivePageIndex();
      for (int i = 0; i < pages->PageCount(); ++i) {
        pages->SetActivePageIndex(i);
        Record(form, state + " page \"" + pages->Pages(i)->Caption + "\"");
      }
      pages->SetActivePageIndex(shown);
    }
  }

  // The form as a person uses it: each combo box a person can reach set in
  // turn to its widest item (and back); every check box a person can reach
  // turned on (one may enable others); each calculated field showing the
  // widest value it can (the fields of the device's own facts show them as
  // they are, for every device).
  void CheckInUse(TForm& form) {
    for (TComboBox* combo : ControlsOf<TComboBox>(form)) {
      BringForward(combo);
      const int widest = WidestItem(*combo), was = combo->ItemIndex();
      if (!combo->UserReachable() || widest < 0 || widest == was) continue;
      const std::string item = combo->Items[static_cast<size_t>(widest)];
      combo->UserSelect(widest);
      Check(form, " with " + combo->Name + " at \"" + item + "\"");
      if (was >= 0) combo->UserSelect(was);
    }
    for (bool turned = true; turned;) {
      turned = false;
      for (TCheckBox* box : ControlsOf<TCheckBox>(form)) {
        BringForward(box);
        if (box->Checked || !box->UserReachable()) continue;
        box->UserClick();
        turned = turned || box->Checked;
      }
    }
    Check(form, " with every check box on");
    if (form.Caption == "System Parameters") return;
    for (TControl* c : Automation::AllControls(&form)) {
      if (!ShowsNumber(c)) continue;
      auto* field = static_cast<TEdit*>(c);
      BringForward(field);
      const std::string was = field->Text;
      for (const std::string& value : WidestValues()) {
        field->Text = value;
        Record(form, " with " + field->Name + " showing " + value);
      }
      field->Text = was;
      CheckColumn(form, *field);
    }
  }

  // A calculated field ends where the fields of its column do, so that
  // their right edges and the units beside them stand in one line.
  void CheckColumn(TForm& form, const TEdit& field) {
    const TControl* parent = field.Parent();
    for (int i = 0; parent && i < parent->ControlCount(); ++i) {
      const TControl* other = parent->Controls(i);
      if (other == &field || other->Left != field.Left || other->Width == field.Width ||
          (!dynamic_cast<const TEdit*>(other) && !dynamic_cast<const TComboBox*>(other)))
        continue;
      faults.insert("window \"" + form.Caption + "\": " + field.Name + ", a calculated field, is " +
                    std::to_string(field.Width) + " pixels wide, " + other->Name + " in its column " +
                    std::to_string(other->Width) + ": their right edges stand apart");
    }
  }

  std::set<std::string> checked;  // captions of the windows checked
  std::set<std::string> faults;

 private:
  void Record(TForm& form, const std::string& where) {
    for (const std::string& fault : Automation::LayoutFaults(form))
      faults.insert("window \"" + form.Caption + "\"" + where + ": " + fault);
  }

  bool inUse_;
  ModalDriver* previous_;
};

struct Combination {
  const char* device;
  const char* package;
};

// The windows, each as the lines that open and close it. "{placed}" is
// replaced by the lines that open the dialog of every icon placed at the
// load, "{palette}" by those that place every palette entry in turn and open
// its dialog. "{icon pages}" places every palette entry and checks the main
// form on each icon page; "{zoom views}" applies each palette entry and the
// built-ins in turn and checks the main form with the entry's zoom view.
struct Window {
  const char* name;
  const char* lines;
  bool mainForm = false;  // the main form itself is checked after the lines
  bool inUse = false;     // each dialog the lines cancel is checked in use too
};

const Combination kCombinations[] = {
    {"sxTEQ41F7250", "TQFP80"}, {"sxTEQ41F7250", "TQFP64"}, {"sxTEQ41F2011", "SPDIP28"},
    {"sxTEQ41F2011", "SOIC28"}, {"TEQ27F452", "DIP40"},     {"TEQ27F452", "PLCC44"},
    {"TEQ27C452", "DIP40"},
};

const Window kWindows[] = {
    {"placed_at_load", "{placed}", false, true},
    {"palette_dialogs", "{palette}", false, true},
    {"system_parameters", "system-parameters\npress Cancel\n", false, true},
    {"code_window", "menu-run 2\npress CloseB\n"},
    {"print_preview", "menu-run 3\npress Close\n"},
    {"debug_views", "menu-run 10\ndouble-click InstanceList Oscillator\npress Close\npress Close\n"},
    {"icon_pages", "{icon pages}"},
    {"zoom_views", "{zoom views}"},
};

void PrintTo(const std::tuple<Combination, Window>& p, std::ostream* os) {
  *os << std::get<0>(p).device << "_" << std::get<0>(p).package << "_" << std::get<1>(p).name;
}

// What a line prints, run in the session.
std::string Printed(Session& s, std::ostringstream& out, const std::string& line) {
  const std::size_t from = out.str().size();
  std::string why;
  EXPECT_TRUE(RunLine(s, line, why)) << line << ": " << why;
  return out.str().substr(from);
}

// The names before ": " on each line, as "palette" and "icons" list them;
// palette lines list a group's entries after it, separated by ", ".
std::vector<std::string> Listed(const std::string& text, bool entries) {
  std::vector<std::string> names;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const std::size_t colon = line.find(": ");
    if (line.rfind("  ", 0) != 0 || colon == std::string::npos) continue;
    if (!entries) {
      names.push_back(line.substr(2, colon - 2));
      continue;
    }
    std::string rest = line.substr(colon + 2);
    for (std::size_t comma; !rest.empty(); rest = comma == std::string::npos ? "" : rest.substr(comma + 2)) {
      comma = rest.find(", ");
      names.push_back(rest.substr(0, comma));
    }
  }
  return names;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// Runs the lines as a script; false when one failed.
bool Play(Session& s, const std::string& lines, const std::string& name) {
  std::istringstream in(lines);
  return RunScript(s, in, name);
}

// The main form on every icon page with every palette entry placed.
bool CheckIconPages(Session& s, std::ostringstream& out, LayoutChecker& check) {
  std::string placing;
  for (const std::string& entry : Listed(Printed(s, out, "palette"), true)) placing += "drag " + Quoted(entry) + "\n";
  const bool ok = Play(s, placing, "icon pages");
  std::string why;
  for (int page = 0; page < 20 && MainForm(); ++page) {
    check.Check(*MainForm());
    if (!RunLine(s, "page down", why)) break;
    RunLine(s, "tick", why);
  }
  return ok;
}

// The main form with the zoom view of each built-in and of each palette
// entry applied as its dialog comes (one with no claimed pin has none).
bool CheckZoomViews(Session& s, std::ostringstream& out, LayoutChecker& check) {
  bool ok = true;
  std::vector<std::string> entries = Listed(Printed(s, out, "palette"), true);
  entries.insert(entries.begin(), {"Oscillator", "Interrupts and Traps"});
  std::string why;
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string name = Quoted(entries[i]);
    const bool builtIn = i < 2;
    ok = Play(s, (builtIn ? "" : "drag " + name + "\n") + "configure " + name + "\npress OK\nzoom " + name + "\n",
              entries[i]) && ok;
    if (MainForm() && Automation::FindByName(MainForm(), "ZoomBox")) {
      check.Check(*MainForm());
      ok = RunLine(s, "zoom close", why) && ok;
    }
    ok = Play(s, std::string("tick\n") + (builtIn ? "" : "drag-icon " + name + "\ntick\n"), entries[i]) && ok;
  }
  return ok;
}

class LayoutCheck : public ::testing::TestWithParam<std::tuple<Combination, Window>> {};

TEST_P(LayoutCheck, NothingIsCutOverlappedOrOutside) {
  const auto& [combination, window] = GetParam();
  std::ostringstream out;
  bool ok = false;
  {
    Session s(out);
    s.quiet = true;
    std::string why;
    std::istringstream start("install-dir " + DefaultInstallDir() + "\nregister\ncreate\ndevice " + combination.device +
                             "\nproject " + ::testing::TempDir() +
                             "layout-project\nsethost\nstart\ntick\nsystem-parameters\n" + "choose PackageTypeCombo " +
                             combination.package + "\npress OK\ntick 3\n");
    ASSERT_TRUE(RunScript(s, start, "start")) << out.str();
    LayoutChecker check(window.inUse);
    std::string lines = window.lines;
    std::string opened;
    if (lines == "{placed}")
      for (const std::string& icon : Listed(Printed(s, out, "icons"), false))
        opened += "configure " + Quoted(icon) + "\npress Cancel\n";
    if (lines == "{palette}")
      for (const std::string& entry : Listed(Printed(s, out, "palette"), true))
        opened += "drag " + Quoted(entry) + "\nconfigure " + Quoted(entry) + "\npress Cancel\ndrag-icon " +
                  Quoted(entry) + "\ntick\n";
    if (!opened.empty()) lines = opened;
    if (lines == "{icon pages}")
      ok = CheckIconPages(s, out, check);
    else if (lines == "{zoom views}")
      ok = CheckZoomViews(s, out, check);
    else
      ok = Play(s, lines, window.name);
    if (window.mainForm && MainForm()) check.Check(*MainForm());
    EXPECT_FALSE(check.checked.empty()) << "no window was checked";
    std::string faults;
    for (const std::string& fault : check.faults) faults += "\n" + fault;
    EXPECT_TRUE(check.faults.empty()) << combination.device << " " << combination.package << faults;
    RunLine(s, "stop", why);
    RunLine(s, "release", why);
  }
  EXPECT_TRUE(ok) << out.str();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, LayoutCheck,
                         ::testing::Combine(::testing::ValuesIn(kCombinations), ::testing::ValuesIn(kWindows)),
                         [](const auto& info) {
                           std::ostringstream name;
                           PrintTo(info.param, &name);
                           return name.str();
                         });

}  // namespace
