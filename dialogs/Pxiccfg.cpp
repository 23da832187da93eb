#include "dialogs/Pxiccfg.h"

#include <cctype>

#include "dialogs/ValueText.h"
#include "model/FeatureInstance.h"
#include "model/UserControl.h"

namespace {

using enum LayoutKind;

constexpr int kChannels = 16;

// The pages' rows start below the tabs at the height of the port pages'
// first row and follow each other 24 pixels apart, a check box's 4 pixels
// lower in its row; every combo box stands in the one column, in one width
// that holds the widest item of any.
const LayoutEntry kCapturePage[] = {
    Placed(Label, "", "Timebase for input capture:", 8, 16, 129, 13),
    Placed(Label, "", "Capture Operating Mode:", 8, 40, 119, 13),
    Placed(Label, "", "Capture Events per Interrupt:", 8, 64, 136, 13),
    Placed(Label, "", "CPU Idle Operation", 8, 88, 91, 13),
    Placed(Label, "", "Interrupt Priority:", 8, 140, 76, 13),
    Placed(Combo, "timerSelection{n}", "", 152, 12, 201, 21),
    Placed(Combo, "captureMode{n}", "", 152, 36, 201, 21),
    Placed(Combo, "captureEvent{n}", "", 152, 60, 201, 21),
    Placed(Combo, "operateDuringIdle{n}", "", 152, 84, 201, 21),
    Placed(Check, "interruptEnable{n}", "Enable Interrupt on Startup", 8, 112, 153, 17),
    Placed(Combo, "interruptPriority{n}", "", 152, 136, 201, 21),
};

const LayoutEntry kComparePage[] = {
    Placed(Label, "", "Timebase for input compare:", 8, 16, 135, 13),
    Placed(Label, "", "Compare Operating Mode:", 8, 40, 124, 13),
    Placed(Label, "", "CPU Idle Operation", 8, 64, 91, 13),
    Placed(Label, "", "OC{n}R (hex):", 8, 88, 119, 13),
    Placed(Label, "", "OC{n}RS (hex):", 8, 112, 119, 13),
    Placed(Label, "", "Interrupt Priority:", 8, 164, 76, 13),
    Placed(Combo, "timerSelection{n}", "", 152, 12, 201, 21),
    Placed(Combo, "compareMode{n}", "", 152, 36, 201, 21),
    Placed(Combo, "operateDuringIdle{n}", "", 152, 60, 201, 21),
    Placed(Edit, "setOCxR{n}", "", 152, 84, 49, 17),
    Placed(Edit, "setOCxRS{n}", "", 152, 108, 49, 21),
    Placed(Check, "interruptEnable{n}", "Enable Interrupt on Startup", 8, 136, 153, 17),
    Placed(Combo, "interruptPriority{n}", "", 152, 160, 201, 21),
};

// The pages are made at run time; the page control keeps room for the
// tallest of them.
const LayoutEntry kCaptureLayout[] = {
    Group("GroupBox1", " Input Capture Settings ", 0),
    Pages("ICPageControl", "GroupBox1", 0).Span(7),
};

const LayoutEntry kCompareLayout[] = {
    Group("GroupBox1", "Output Compare Settings ", 0),
    Pages("OCPageControl", "GroupBox1", 0).Span(8),
};

const ChannelDialogSpec kCaptureSpec{
    {"InputCaptureCfgForm", "Input Capture Configuration", InstanceRule::Passed, "", "", kInvalidFeatureMessage, 4,
     kCaptureLayout, {}},
    "IC",
    "ICPageControl",
    kCapturePage,
    "captureMode",
    "Disable"};

const ChannelDialogSpec kCompareSpec{
    {"OutputCompareCfgForm", "Output Compare Configuration", InstanceRule::Passed, "", "", kInvalidFeatureMessage, 4,
     kCompareLayout, {}},
    "OC",
    "OCPageControl",
    kComparePage,
    "compareMode",
    "Compare channel disabled"};

}  // namespace

int ChannelOfSetting(const AnsiString& name) {
  size_t end = name.size();
  while (end > 0 && name[end - 1] == ' ') --end;
  size_t start = end;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
  if (start == end) return 0;
  if (end - start > 2) return -1;  // beyond the channels, however long
  const int channel = std::stoi(name.substr(start, end - start));
  return channel < kChannels ? channel : -1;
}

TChannelPagesForm::TChannelPagesForm(TComponent* owner, const AnsiString& instanceName, PlacedPeripheral* node,
                                     const ChannelDialogSpec& spec)
    : TRunTimePagesForm(owner, node, spec.dialog, instanceName), channelSpec_(spec) {
  pages_ = Find<TPageControl>(spec.pageControl);
  MakePinPages(pages_, spec.prefix, kChannels, spec.page);
  BindPages(pages_);
}

void TChannelPagesForm::OkBtnClick(TObject* sender) {
  ApplyBtnClick(sender);
  if (!Instance()) return;
  CheckTimeBases();
  Close();
}

void TChannelPagesForm::CheckTimeBases() const {
  const LinkedList<UserControl>& settings = Instance()->GetUserControls();
  bool active[kChannels] = {};
  for (const UserControl* setting : settings) {
    const int channel = ChannelOfSetting(setting->GetName());
    if (channel >= 0 && TextContains(setting->GetName(), channelSpec_.modeName))
      active[channel] = !TextContains(CurrentValueText(setting), channelSpec_.disabledText);
  }
  bool timer2Reported = false, timer3Reported = false;
  for (const UserControl* setting : settings) {
    if (timer2Reported && timer3Reported) break;
    const int channel = ChannelOfSetting(setting->GetName());
    if (channel < 0 || !active[channel] || !TextContains(setting->GetName(), "timerSelection")) continue;
    const AnsiString text = CurrentValueText(setting);
    AnsiString digit;
    if (!TextContains(text, "3") && !timer2Reported) digit = "2";
    else if (!TextContains(text, "2") && !timer3Reported) digit = "3";
    else continue;
    if (RequiredInstanceCheck("16bitTimer" + digit, "16 bit Timer " + digit)) {
      if (digit == "2") timer2Reported = true;
      else timer3Reported = true;
    }
  }
}

TInputCaptureCfgForm::TInputCaptureCfgForm(TComponent* owner, const AnsiString& instanceName, PlacedPeripheral* node)
    : TChannelPagesForm(owner, instanceName, node, kCaptureSpec) {}

TOutputCompareCfgForm::TOutputCompareCfgForm(TComponent* owner, const AnsiString& instanceName,
                                             PlacedPeripheral* node)
    : TChannelPagesForm(owner, instanceName, node, kCompareSpec) {}
