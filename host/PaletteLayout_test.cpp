// The layout check of windows in use, on every bundled device and package:
// each palette group with its scroll state and each of its entries chosen as
// the host's `drag` chooses it (no entry out of reach, the chosen caption
// whole in its highlight), every tree of the debug views with its widest
// line, and the print preview of every report against a 1024 x 768 screen.
// A fault names the window, the state, the control and both sizes.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/Commands.h"
#include "host/FormLookup.h"
#include "host/Session.h"
#include "platform/forms/Automation.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ControlPaint.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "platform/report/QRPrev.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;

struct Combination {
  const char* device;
  const char* package;
};

const Combination kCombinations[] = {
    {"sxTEQ41F7250", "TQFP80"}, {"sxTEQ41F7250", "TQFP64"}, {"sxTEQ41F2011", "SPDIP28"},
    {"sxTEQ41F2011", "SOIC28"}, {"TEQ27F452", "DIP40"},     {"TEQ27F452", "PLCC44"},
    {"TEQ27C452", "DIP40"},
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
std::string Size(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// A session on the device and package, its first load done.
class InUse : public ::testing::TestWithParam<Combination> {
 protected:
  void SetUp() override {
    session_.quiet = true;
    std::istringstream start("install-dir " + DefaultInstallDir() + "\nregister\ncreate\ndevice " +
                             GetParam().device + "\nproject none\nsethost\nstart\ntick\nsystem-parameters\n" +
                             "choose PackageTypeCombo " + GetParam().package + "\npress OK\ntick 3\n");
    ASSERT_TRUE(RunScript(session_, start, "start")) << out_.str();
    ASSERT_NE(MainForm(), nullptr);
  }
  void TearDown() override {
    std::string why;
    RunLine(session_, "stop", why);
    RunLine(session_, "release", why);
  }
  // Runs a line as the host runs it; false with what it printed otherwise.
  bool Run(const std::string& line) {
    std::string why;
    const bool ok = RunLine(session_, line, why);
    EXPECT_TRUE(ok) << line << ": " << why << "\n" << out_.str();
    return ok;
  }
  static std::string Listed(const std::set<std::string>& faults) {
    std::string text;
    for (const std::string& fault : faults) text += "\n" + fault;
    return text;
  }

  std::ostringstream out_;
  Session session_{out_};
};

// ---- The palette ----

TListView* PaletteItems() { return dynamic_cast<TListView*>(Automation::FindByName(MainForm(), "PaletteItems")); }

std::vector<TButton*> PaletteHeaders() {
  std::vector<TButton*> headers;
  if (auto* bar = dynamic_cast<TControl*>(Automation::FindByName(MainForm(), "PXListBar")))
    for (int i = 0; i < bar->ControlCount(); ++i)
      if (auto* b = dynamic_cast<TButton*>(bar->Controls(i))) headers.push_back(b);
  return headers;
}

// What is wrong with the open group as it shows: entries whose rows do not
// fit with no scroll bar beside them.
void CheckGroup(const TListView& view, const std::string& where, std::set<std::string>& faults) {
  if (view.Items.empty()) return;
  const TRect last = view.ItemRect(static_cast<int>(view.Items.size()) - 1);
  const int needs = last.Bottom - view.ItemRect(0).Top;
  if (needs > view.Height && !view.ScrollBarShown())
    faults.insert(where + ": " + view.Name + ": its " + std::to_string(view.Items.size()) + " entries need " +
                  std::to_string(needs) + " pixels, it has " + std::to_string(view.Height) + " and no scroll bar");
}

// What is wrong with the chosen entry as it shows: out of view, or its
// caption wider than its highlight.
void CheckChosen(const TListView& view, int index, const std::string& where, std::set<std::string>& faults) {
  const std::string at = where + ": " + view.Name + ": ";
  if (view.ItemIndex != index) {
    faults.insert(at + "the entry is not the one chosen");
    return;
  }
  const TRect cell = view.ItemRect(index), highlight = view.HighlightRect(index);
  if (cell.Top < 0 || cell.Bottom > view.Height)
    faults.insert(at + "the entry stands at " + std::to_string(cell.Top) + " to " + std::to_string(cell.Bottom) +
                  ", the view shows 0 to " + std::to_string(view.Height));
  if (highlight.Width() < view.CaptionWidth(index))
    faults.insert(at + "its caption needs " + std::to_string(view.CaptionWidth(index)) + " pixels, its highlight has " +
                  std::to_string(highlight.Width()));
  if (highlight.Left < 0 || highlight.Right > view.ClientWidth())
    faults.insert(at + "its highlight needs " + std::to_string(highlight.Right - std::min(0, highlight.Left)) +
                  " pixels, the view has " + std::to_string(view.ClientWidth()) + " beside its scroll bar");
}

class PaletteInUse : public InUse {};

TEST_P(PaletteInUse, EveryEntryOfEveryGroupIsChosenInViewWithItsCaptionWhole) {
  const std::vector<TButton*> headers = PaletteHeaders();
  ASSERT_EQ(headers.size(), 17u) << "a panel for every group, empty or not";
  ASSERT_EQ(headers.front()->Caption, "RTC");
  ASSERT_NE(PaletteItems(), nullptr);
  EXPECT_EQ(PaletteItems()->Top, headers.front()->Top + headers.front()->Height) << "RTC open first";
  std::vector<std::string> groups;
  for (TButton* header : headers) groups.push_back(header->Caption);
  std::set<std::string> faults;
  int entries = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    PaletteHeaders()[g]->UserClick();
    TListView* view = PaletteItems();
    ASSERT_NE(view, nullptr) << groups[g];
    const std::string window = "window " + Quoted(MainForm()->Caption) + " group " + Quoted(groups[g]);
    CheckGroup(*view, window, faults);
    std::vector<std::string> captions;
    for (const TListItem& item : view->Items) captions.push_back(item.Caption);
    for (size_t i = 0; i < captions.size(); ++i) {
      // Chosen as the host's drag chooses it, and dropped where nothing is
      // placed.
      ASSERT_TRUE(Run("drag " + Quoted(captions[i]) + " outside"));
      view = PaletteItems();
      ASSERT_NE(view, nullptr);
      CheckChosen(*view, static_cast<int>(i), window + " with " + Quoted(captions[i]) + " chosen", faults);
      ++entries;
    }
  }
  EXPECT_GT(entries, 0);
  EXPECT_TRUE(faults.empty()) << GetParam().device << " " << GetParam().package << Listed(faults);
}

// A modal driver for its lifetime, in place of the one before; it answers
// no save dialog.
class InstalledDriver : public ModalDriver {
 public:
  InstalledDriver() : previous_(SetModalDriver(this)) {}
  ~InstalledDriver() override { SetModalDriver(previous_); }
  InstalledDriver(const InstalledDriver&) = delete;
  InstalledDriver& operator=(const InstalledDriver&) = delete;
  bool RunSaveDialog(TSaveDialog&) override { return false; }

 private:
  ModalDriver* previous_;
};

// ---- The debug views' trees ----

// Checks every tree of each form shown modally; in the repository's view it
// opens the view of every feature instance in turn (each is cancelled).
class TreeChecker : public InstalledDriver {
 public:
  void RunModal(TForm& form) override {
    Check(form, instance_.empty() ? "" : " instance " + Quoted(instance_));
    auto* instances = dynamic_cast<TListBox*>(Automation::FindByName(&form, "InstanceList"));
    if (!instances || !instance_.empty()) return;
    for (int i = 0; i < static_cast<int>(instances->Items.size()); ++i) {
      const std::string& name = instances->Items[static_cast<size_t>(i)];
      if (name.empty() || name[0] == ' ') continue;  // a feature's row under its instance
      instance_ = name;
      instances->UserDoubleClick(i);
      instance_.clear();
    }
  }

  std::set<std::string> faults;
  int trees = 0;
  int instances = 0;

 private:
  void Check(TForm& form, const std::string& state) {
    if (!state.empty()) ++instances;
    for (TControl* c : Automation::AllControls(&form)) {
      const auto* tree = dynamic_cast<const TTreeView*>(c);
      if (!tree || !tree->ShownInParent()) continue;
      ++trees;
      // The rows stand inside the sunken edge, beside a vertical bar when
      // they do not all fit.
      const ControlPaint::RowBox rows({0, 0, tree->Width, tree->Height}, ControlPaint::ListRowHeight(),
                                      static_cast<int>(tree->Items.Lines().size()));
      if (tree->WidestRow() > rows.inner.Width() && !tree->HorizontalScrollBarShown())
        faults.insert("window " + Quoted(form.Caption) + state + ": " + tree->Name + ": its widest line needs " +
                      std::to_string(tree->WidestRow()) + " pixels, it has " + std::to_string(rows.inner.Width()) +
                      " and no scroll bar");
    }
  }

  std::string instance_;
};

class TreesInUse : public InUse {};

TEST_P(TreesInUse, EveryTreeOfTheDebugViewsShowsItsWidestLineOrAScrollBar) {
  TreeChecker check;
  ASSERT_TRUE(Run("menu-run 10"));
  EXPECT_GT(check.instances, 10);
  EXPECT_GT(check.trees, check.instances);
  EXPECT_TRUE(check.faults.empty()) << GetParam().device << " " << GetParam().package << Listed(check.faults);
}

// ---- The print preview ----

// Checks each print preview shown against the screen, then closes it.
class PreviewChecker : public InstalledDriver {
 public:
  void RunModal(TForm& form) override {
    auto* preview = dynamic_cast<TQRPreviewForm*>(&form);
    if (!preview) return;
    ++previews;
    const std::string window = "window " + Quoted(form.Caption) + " of " + Quoted(preview->Report().Title);
    const TPoint size = form.WindowSize();
    if (size.x > kScreenWidth || size.y > kScreenHeight)
      faults.insert(window + ": the window needs " + Size(size.x, size.y) + " pixels, the screen has " +
                    Size(kScreenWidth, kScreenHeight));
    // The page shows whole (scaled to fit): the picture inside its control,
    // the control inside the window.
    const TImage& page = *preview->PageImage;
    const TRect shown = page.PictureRect();
    if (shown.Left < 0 || shown.Top < 0 || shown.Right > page.Width || shown.Bottom > page.Height)
      faults.insert(window + ": " + page.Name + ": its page needs " + Size(shown.Right, shown.Bottom) +
                    " pixels, it shows " + Size(page.Width, page.Height) + " and no scroll bars");
    if (page.Left + page.Width > form.Width || page.Top + page.Height > form.Height)
      faults.insert(window + ": " + page.Name + ": it needs " + Size(page.Left + page.Width, page.Top + page.Height) +
                    " pixels, the window has " + Size(form.Width, form.Height));
    for (const std::string& fault : Automation::LayoutFaults(form)) faults.insert(window + ": " + fault);
  }

  std::set<std::string> faults;
  int previews = 0;
};

class PreviewInUse : public InUse {};

TEST_P(PreviewInUse, EveryReportsPreviewFitsTheScreenWithItsPageWhole) {
  PreviewChecker check;
  // Every peripheral placed, so that the reports run to their most pages.
  std::ostringstream listed;
  {
    const std::size_t from = out_.str().size();
    ASSERT_TRUE(Run("palette"));
    listed << out_.str().substr(from);
  }
  std::istringstream lines(listed.str());
  for (std::string line; std::getline(lines, line);) {
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    for (std::string rest = line.substr(colon + 2); !rest.empty();) {
      const std::size_t comma = rest.find(", ");
      Run("drag " + Quoted(rest.substr(0, comma)));
      rest = comma == std::string::npos ? "" : rest.substr(comma + 2);
    }
  }
  for (int report : {3, 4, 5, 6, 7}) ASSERT_TRUE(Run("menu-run " + std::to_string(report)));
  EXPECT_EQ(check.previews, 5);
  EXPECT_TRUE(check.faults.empty()) << GetParam().device << " " << GetParam().package << Listed(check.faults);
}

std::string Named(const ::testing::TestParamInfo<Combination>& info) {
  return std::string(info.param.device) + "_" + info.param.package;
}

INSTANTIATE_TEST_SUITE_P(EveryDevice, PaletteInUse, ::testing::ValuesIn(kCombinations), Named);
INSTANTIATE_TEST_SUITE_P(EveryDevice, TreesInUse, ::testing::ValuesIn(kCombinations), Named);
INSTANTIATE_TEST_SUITE_P(EveryDevice, PreviewInUse, ::testing::ValuesIn(kCombinations), Named);

}  // namespace
