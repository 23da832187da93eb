// The dialogs whose pages are made at run time, one per pin or channel the
// device has: change notification, I/O ports, input capture and output
// compare, on small synthetic pin sets.
#include "dialogs/RunTimePages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "dialogs/DialogFactory.h"
#include "dialogs/DialogTestSupport.h"
#include "dialogs/Pxiccfg.h"
#include "testsupport/ModelFixture.h"

namespace {

struct PageCase {
  const char* what;
  const char* dialogClass;
  const char* feature;
  const char* designator;
  std::vector<PinSpec> pins;
  std::vector<std::string> settings;  // the per-pin settings the instance has
  const char* pageControl;
  std::vector<std::string> captions;  // of the pages, in order
  std::vector<std::string> bound;     // Names bound, in page order
  std::vector<std::string> unbound;   // Names on the pages left disabled
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.what; }

// Pins by their function names; the first is the pin's name too.
std::vector<PinSpec> Pins(std::initializer_list<std::vector<std::string>> pins) {
  std::vector<PinSpec> out;
  for (const auto& functions : pins) out.push_back({functions.front(), functions});
  return out;
}

// Pins carrying CN0 to CN7 and CN16 (CN16 beside another function), and a
// pin that is no change-notification input.
const std::vector<PinSpec> kCNPins =
    Pins({{"RB0", "CN0"}, {"RB1", "CN1"}, {"RB2", "CN2"}, {"RB3", "CN3"}, {"RB4", "CN4"}, {"RB5", "CN5"},
          {"RB6", "CN6"}, {"RB7", "CN7"}, {"RD7", "CN16", "IC8"}, {"RF6", "SCK1"}});

using Patterns = std::vector<const char*>;
const Patterns kCN = {"changeNotification{n}", "CNPullup{n}"};
const Patterns kPort = {"dataDirection{n}", "initialValue{n}"};
const Patterns kCapture = {"timerSelection{n}",  "captureMode{n}",      "captureEvent{n}",
                           "operateDuringIdle{n}", "interruptEnable{n}", "interruptPriority{n}"};
const Patterns kCompare = {"timerSelection{n}", "compareMode{n}",      "operateDuringIdle{n}", "setOCxR{n}",
                           "setOCxRS{n}",       "interruptEnable{n}", "interruptPriority{n}"};

// The Names of the pages' controls, page by page.
std::vector<std::string> PageNames(const Patterns& patterns, std::initializer_list<const char*> texts) {
  std::vector<std::string> out;
  for (const char* text : texts)
    for (const char* pattern : patterns) out.push_back(ExpandPattern(pattern, text));
  return out;
}

const PageCase kPageCases[] = {
    {"change notification on CN0-CN7 and CN16",
     "TPXCNForm",
     "CN",
     "1",
     kCNPins,
     PageNames(kCN, {"CN0", "CN1", "CN2", "CN3", "CN4", "CN5", "CN6", "CN7", "CN16", "CN17"}),
     "PortPageControl",
     {"CN0", "CN1", "CN2", "CN3", "CN4", "CN5", "CN6", "CN7", "CN16"},
     PageNames(kCN, {"CN0", "CN1", "CN2", "CN3", "CN4", "CN5", "CN6", "CN7", "CN16"}),
     {}},
    // A page whose pin has no setting of its Name leaves its combo boxes
    // disabled; the settings of CN1 stay with CN1's page.
    {"a change-notification pin without its settings",
     "TPXCNForm",
     "CN",
     "1",
     Pins({{"RB1", "CN1"}, {"RB6", "CN10"}}),
     PageNames(kCN, {"CN1"}),
     "PortPageControl",
     {"CN1", "CN10"},
     PageNames(kCN, {"CN1"}),
     PageNames(kCN, {"CN10"})},
    {"port B on a package with RB0-RB5",
     "TPXPortForm",
     "IOPort",
     "B",
     Pins({{"RA0"}, {"RB0"}, {"RB1"}, {"RB2"}, {"RB3"}, {"RB4"}, {"RB5"}, {"RC6"}}),
     PageNames(kPort, {"0", "1", "2", "3", "4", "5", "6", "7"}),
     "PortPageControl",
     {"RB0", "RB1", "RB2", "RB3", "RB4", "RB5"},
     PageNames(kPort, {"0", "1", "2", "3", "4", "5"}),
     {}},
    {"port C whose bit 1 has no settings",
     "TPXPortForm",
     "IOPort",
     "C",
     Pins({{"RC0"}, {"RC1"}, {"RC15"}}),
     PageNames(kPort, {"0", "15", "10"}),
     "PortPageControl",
     {"RC0", "RC1", "RC15"},
     PageNames(kPort, {"0", "15"}),
     PageNames(kPort, {"1"})},
    {"input capture on channels 1, 2, 7 and 8",
     "TInputCaptureCfgForm",
     "IC",
     "1",
     Pins({{"RD0", "IC1"}, {"RD1", "IC2"}, {"RD6", "IC7", "CN15"}, {"RD7", "IC8"}, {"RD8", "OC3"}}),
     PageNames(kCapture, {"1", "2", "3", "7", "8"}),
     "ICPageControl",
     {"IC1", "IC2", "IC7", "IC8"},
     PageNames(kCapture, {"1", "2", "7", "8"}),
     {}},
    // Channel 11's controls bind channel 11's settings, never channel 1's.
    {"output compare on channels 1 and 11",
     "TOutputCompareCfgForm",
     "OC",
     "1",
     Pins({{"RD0", "OC1"}, {"RG11", "OC11"}}),
     PageNames(kCompare, {"1", "11"}),
     "OCPageControl",
     {"OC1", "OC11"},
     PageNames(kCompare, {"1", "11"}),
     {}},
    {"no pin at all", "TOutputCompareCfgForm", "OC", "1", {}, PageNames(kCompare, {"1"}), "OCPageControl", {}, {}, {}},
};

class RunTimePages : public ::testing::TestWithParam<PageCase> {};

TEST_P(RunTimePages, APagePerPinAndItsControlsBoundByName) {
  const PageCase& c = GetParam();
  ModelFixture fx;
  fx.SetPins(c.pins);
  Feature* feature = fx.AddFeature(c.feature);
  // Settings of the texts "t-" + name, so each control shows whose setting
  // it is bound to.
  for (const std::string& name : c.settings) {
    if (name.rfind("interruptEnable", 0) == 0) fx.AddCheck(feature, name, {});
    else if (name.rfind("setOCx", 0) == 0) fx.AddEdit(feature, name, "t-" + name);
    else fx.AddChoice(feature, name, UserControl::TypeComboBox, {{"v", "t-" + name}});
  }
  FeatureInstance* instance = fx.AddInstance(feature, c.designator);
  PlacedPeripheral node;
  node.name = "Peripheral";
  std::unique_ptr<TForm> dialog(CreateConfigDialog(c.dialogClass, nullptr, &node, instance->GetName()));
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(fx.MessageTexts().empty());
  auto* pages = ControlOf<TPageControl>(*dialog, c.pageControl);
  ASSERT_NE(pages, nullptr);
  std::vector<std::string> captions;
  std::vector<std::string> bound;
  std::vector<std::string> unbound;
  auto bounds = [](const TControl* c) { return std::vector<int>{c->Left, c->Top, c->Width, c->Height}; };
  for (int p = 0; p < pages->PageCount(); ++p) {
    TTabSheet* sheet = pages->Pages(p);
    captions.push_back(sheet->Caption);
    EXPECT_EQ(sheet->Visible, p == 0) << sheet->Caption;
    // Every page stands where the first does: its controls sit at the same
    // offset as the first page's.
    EXPECT_EQ(bounds(sheet), bounds(pages->Pages(0))) << sheet->Caption;
    for (int i = 0; i < sheet->ControlCount(); ++i) {
      TControl* control = sheet->Controls(i);
      if (dynamic_cast<TLabel*>(control)) {
        EXPECT_TRUE(control->Enabled);
        continue;
      }
      UserControl* setting = instance->FindUserControl(control->Name);
      if (!setting) {
        EXPECT_FALSE(control->Enabled) << control->Name;
        unbound.push_back(control->Name);
        continue;
      }
      EXPECT_EQ(setting->GetControl(), control) << control->Name;
      EXPECT_TRUE(control->Enabled) << control->Name;
      // The host finds it by Name like any other control.
      EXPECT_EQ(ControlOf<TControl>(*dialog, control->Name), control);
      bound.push_back(control->Name);
    }
  }
  EXPECT_EQ(captions, c.captions);
  EXPECT_EQ(bound, c.bound);
  EXPECT_EQ(unbound, c.unbound);
  // The settings of pins without a page stay unbound.
  for (UserControl* setting : instance->GetUserControls()) {
    if (std::find(bound.begin(), bound.end(), setting->GetName()) == bound.end()) {
      EXPECT_EQ(setting->GetControl(), nullptr) << setting->GetName();
    }
  }
  for (const std::string& name : c.bound) {
    TControl* control = ControlOf<TControl>(*dialog, name);
    if (auto* combo = dynamic_cast<TComboBox*>(control)) {
      EXPECT_EQ(combo->Text(), "t-" + name);
    } else if (auto* edit = dynamic_cast<TEdit*>(control)) {
      EXPECT_EQ(edit->Text, "t-" + name);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, RunTimePages, ::testing::ValuesIn(kPageCases));

// The places of a page's controls as the layouts give them (left, top,
// width, height within the page), with the captions that carry the channel.
TEST(RunTimePages, PagesKeepTheirControlsPlaces) {
  ModelFixture fx;
  fx.SetPins(Pins({{"RD2", "OC3", "IC3", "CN12"}, {"RB3"}}));
  struct Place {
    const char* dialogClass;
    const char* instance;
    const char* control;
    int left, top, width, height;
  };
  const Place places[] = {
      {"TPXCNForm", "CN1", "changeNotificationCN12", 112, 12, 81, 21},
      {"TPXCNForm", "CN1", "CNPullupCN12", 112, 36, 81, 21},
      {"TPXPortForm", "IOPortB", "dataDirection3", 112, 12, 81, 21},
      {"TPXPortForm", "IOPortB", "initialValue3", 112, 36, 81, 21},
      {"TInputCaptureCfgForm", "IC1", "timerSelection3", 152, 12, 201, 21},
      {"TInputCaptureCfgForm", "IC1", "captureMode3", 152, 36, 201, 21},
      {"TInputCaptureCfgForm", "IC1", "interruptEnable3", 8, 112, 153, 17},
      {"TInputCaptureCfgForm", "IC1", "interruptPriority3", 152, 136, 201, 21},
      {"TOutputCompareCfgForm", "OC1", "setOCxR3", 152, 84, 49, 17},
      {"TOutputCompareCfgForm", "OC1", "setOCxRS3", 152, 108, 49, 21},
      {"TOutputCompareCfgForm", "OC1", "interruptPriority3", 152, 160, 201, 21},
  };
  for (const char* feature : {"CN", "IOPort", "IC", "OC"}) fx.AddInstance(fx.AddFeature(feature), feature == std::string("IOPort") ? "B" : "1");
  for (const Place& p : places) {
    PlacedPeripheral node;
    std::unique_ptr<TForm> dialog(CreateConfigDialog(p.dialogClass, nullptr, &node, p.instance));
    TControl* control = ControlOf<TControl>(*dialog, p.control);
    ASSERT_NE(control, nullptr) << p.control;
    EXPECT_EQ((std::vector<int>{control->Left, control->Top, control->Width, control->Height}),
              (std::vector<int>{p.left, p.top, p.width, p.height}))
        << p.control;
    // The page holds its controls whole.
    EXPECT_LE(control->Left + control->Width, control->Parent()->Width) << p.control;
    EXPECT_LE(control->Top + control->Height, control->Parent()->Height) << p.control;
  }
  // The compare page's register labels name the channel.
  PlacedPeripheral node;
  std::unique_ptr<TForm> compare(CreateConfigDialog("TOutputCompareCfgForm", nullptr, &node, "OC1"));
  std::vector<std::string> labels;
  TControl* page = ControlOf<TControl>(*compare, "setOCxR3")->Parent();
  for (int i = 0; i < page->ControlCount(); ++i)
    if (auto* label = dynamic_cast<TLabel*>(page->Controls(i))) labels.push_back(label->Caption);
  EXPECT_EQ(labels, (std::vector<std::string>{"Timebase for input compare:", "Compare Operating Mode:",
                                              "CPU Idle Operation", "OC3R (hex):", "OC3RS (hex):",
                                              "Interrupt Priority:"}));
}

// A person reaches a page's controls only on the page shown; the choice and
// Apply write the setting of that pin.
TEST(RunTimePages, AControlOnAnotherPageIsReachedThroughItsTab) {
  ModelFixture fx;
  FakeDialogHost host;
  fx.SetPins(Pins({{"RB0"}, {"RB1"}}));
  Feature* port = fx.AddFeature("IOPort");
  for (const char* bit : {"0", "1"})
    fx.AddChoice(port, std::string("dataDirection") + bit, UserControl::TypeComboBox,
                 {{"input", "Input"}, {"output", "Output"}});
  FeatureInstance* instance = fx.AddInstance(port, "B");
  PlacedPeripheral node;
  node.name = "Port B";
  std::unique_ptr<TForm> dialog(CreateConfigDialog("TPXPortForm", nullptr, &node, "IOPortB"));
  EXPECT_EQ(dialog->Caption, "Port B");
  auto* pages = ControlOf<TPageControl>(*dialog, "PortPageControl");
  auto* second = ControlOf<TComboBox>(*dialog, "dataDirection1");
  WhileShown(*dialog, [&](TForm& d) {
    EXPECT_FALSE(second->UserSelect(0));  // on the page not shown
    EXPECT_TRUE(pages->UserSelectPage(1));
    EXPECT_TRUE(second->UserSelect(second->IndexOf("Output")));
    Click(d, "OkBtn");
  });
  EXPECT_EQ(instance->FindUserControl("dataDirection1")->CurrentValue()->GetName(), "output");
  EXPECT_EQ(instance->FindUserControl("dataDirection0")->CurrentValue()->GetName(), "input");
  ASSERT_EQ(host.applies.size(), 1u);
  EXPECT_EQ(host.applies[0], std::make_pair(&node, true));
}

// Without an instance the change-notification pages are still made but
// nothing is bound; the port dialog makes none.
TEST(RunTimePages, WithoutAnInstanceNoPageIsBound) {
  ModelFixture fx;
  fx.SetPins(Pins({{"RB0", "CN0"}, {"RB1", "IC1"}}));
  Feature* cn = fx.AddFeature("Other");
  fx.AddChoice(cn, "changeNotificationCN0", UserControl::TypeComboBox, {{"v", "V"}});
  fx.AddInstance(cn, "");
  for (const char* dialogClass : {"TPXCNForm", "TInputCaptureCfgForm", "TPXPortForm"}) {
    PlacedPeripheral node;
    std::unique_ptr<TForm> dialog(CreateConfigDialog(dialogClass, nullptr, &node, "Missing"));
    const char* pageControl = std::string(dialogClass) == "TInputCaptureCfgForm" ? "ICPageControl" : "PortPageControl";
    auto* pages = ControlOf<TPageControl>(*dialog, pageControl);
    EXPECT_EQ(pages->PageCount(), std::string(dialogClass) == "TPXPortForm" ? 0 : 1) << dialogClass;
    for (int p = 0; p < pages->PageCount(); ++p)
      for (int i = 0; i < pages->Pages(p)->ControlCount(); ++i)
        EXPECT_TRUE(pages->Pages(p)->Controls(i)->Enabled) << dialogClass;  // as made, never bound
    EXPECT_EQ(node.fi, nullptr);
  }
  EXPECT_EQ(fx.MessageTexts(),
            (std::vector<std::string>{"ERROR: Couldn't get CN instance.", "ERROR: Couldn't get Missing instance."}));
}

}  // namespace
