// The motor PWM dialog's pages, a device with three output pairs, and the
// dialogs as a person sees them: a PWM page and a page made at run time,
// rendered to PNG pictures.
#include "dialogs/Pxpwmcfg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "dialogs/DialogFactory.h"
#include "dialogs/DialogTestSupport.h"
#include "testsupport/ModelFixture.h"
#include "testsupport/TempPath.h"

namespace {

TEST(PwmDialog, NinePagesInOrder) {
  ModelFixture fx;
  PlacedPeripheral node;
  TPWMCfgForm dialog(nullptr, &node);
  std::vector<std::pair<std::string, std::string>> pages;
  for (int p = 0; p < dialog.PageControl1->PageCount(); ++p)
    pages.emplace_back(dialog.PageControl1->Pages(p)->Name, dialog.PageControl1->Pages(p)->Caption);
  EXPECT_EQ(pages, (std::vector<std::pair<std::string, std::string>>{
                       {"motorPwm1", "PWM 1"},
                       {"motorPwm2", "PWM 2"},
                       {"motorPwm3", "PWM 3"},
                       {"motorPwm4", "PWM 4"},
                       {"motorPwmTimeBase", "Time Base"},
                       {"motorPwmDeadTimes", "Dead Times"},
                       {"motorPwmSpecialEvent", "Special Event"},
                       {"motorPinConfig", "Pin State"},
                       {"motorPwmFaultModes", "Fault Modes"}}));
  // Each page holds its controls whole.
  for (int p = 0; p < dialog.PageControl1->PageCount(); ++p) {
    TTabSheet* page = dialog.PageControl1->Pages(p);
    for (TControl* control : Automation::AllControls(page)) {
      const TPoint at = control->ScreenOrigin();
      const TPoint origin = page->ScreenOrigin();
      EXPECT_LE(at.x - origin.x + control->Width, page->Width) << control->Name;
      EXPECT_LE(at.y - origin.y + control->Height, page->Height) << control->Name;
    }
  }
}

TEST(PwmDialog, APairTheDeviceLacksLeavesItsPageDisabledButThere) {
  ModelFixture fx;
  Feature* pwm = fx.AddFeature("PWM");
  for (int n = 1; n <= 3; ++n) {
    const std::string pair = "motorPwm" + std::to_string(n);
    fx.AddChoice(pwm, pair + "HiPinConfig", UserControl::TypeComboBox, {{"pwm", "PWM"}, {"io", "I/O"}});
    fx.AddEdit(pwm, pair + "DesiredDuty", "50");
    fx.AddCheck(pwm, pair + "FaultAEnable", {});
  }
  fx.AddInstance(pwm, "");
  PlacedPeripheral node;
  TPWMCfgForm dialog(nullptr, &node);
  EXPECT_TRUE(fx.MessageTexts().empty());
  for (int n = 1; n <= 4; ++n) {
    const std::string pair = "motorPwm" + std::to_string(n);
    for (const char* suffix : {"HiPinConfig", "DesiredDuty", "FaultAEnable"})
      EXPECT_EQ(ControlOf<TControl>(dialog, pair + suffix)->Enabled, n < 4) << pair + suffix;
  }
  EXPECT_EQ(ControlOf<TComboBox>(dialog, "motorPwm2HiPinConfig")->Text(), "PWM");
  EXPECT_EQ(ControlOf<TEdit>(dialog, "motorPwm3DesiredDuty")->Text, "50");
  EXPECT_EQ(dialog.PageControl1->PageCount(), 9);
  EXPECT_EQ(dialog.PageControl1->Pages(3)->Caption, "PWM 4");
}

// Renders the dialog, writes and reads it back as a PNG picture.
TBitmap RenderedPng(TForm& dialog, const std::string& name) {
  const std::string path = TempPath(name + ".png");
  TBitmap picture;
  EXPECT_TRUE(Automation::Render(dialog).SaveToPngFile(path));
  EXPECT_TRUE(picture.LoadFromFile(path));
  std::remove(path.c_str());
  // The picture is the window: the form with its frame and caption bar.
  EXPECT_EQ(picture.Width(), dialog.WindowSize().x);
  EXPECT_EQ(picture.Height(), dialog.WindowSize().y);
  return picture;
}

// Some pixel inside the control's box, short of its frame, is of the colour.
bool Shows(const TBitmap& picture, TControl* control, TColor colour) {
  const TPoint at = control->ScreenOrigin();
  for (int y = 2; y < control->Height - 2; ++y)
    for (int x = 2; x < control->Width - 2; ++x)
      if (picture.Pixel(at.x + x, at.y + y) == colour) return true;
  return false;
}

TEST(DialogPictures, APwmPageShowsItsFieldsAndNoOtherPagesControls) {
  ModelFixture fx;
  Feature* pwm = fx.AddFeature("PWM");
  fx.AddEdit(pwm, "desiredDeadTimeA", "0.25");
  fx.AddInstance(pwm, "");
  PlacedPeripheral node;
  TPWMCfgForm dialog(nullptr, &node);
  TBitmap picture;
  WhileShown(dialog, [&](TPWMCfgForm& d) {
    EXPECT_TRUE(d.PageControl1->UserSelectPage(5));
    picture = RenderedPng(d, "pwm_dead_times");
  });
  // The dead-time field: white, with its value written in it.
  auto* deadTime = ControlOf<TEdit>(dialog, "desiredDeadTimeA");
  EXPECT_TRUE(Shows(picture, deadTime, clWhite));
  EXPECT_TRUE(Shows(picture, deadTime, clBlack));
  // The time base page's last field lies below the dead times: not drawn.
  EXPECT_FALSE(Shows(picture, ControlOf<TControl>(dialog, "motorPwmInterruptPostscaler"), clWhite));
  EXPECT_TRUE(Shows(picture, dialog.OkBtn, clBtnFace));
}

TEST(DialogPictures, ARunTimePageShowsItsPinsChoices) {
  ModelFixture fx;
  fx.SetPins({{"RB0", {"RB0", "CN0"}}, {"RD7", {"RD7", "CN16"}}});
  Feature* cn = fx.AddFeature("CN");
  fx.AddChoice(cn, "changeNotificationCN0", UserControl::TypeComboBox, {{"off", "Disabled"}});
  fx.AddChoice(cn, "changeNotificationCN16", UserControl::TypeComboBox, {{"on", "Enabled on change"}});
  fx.AddInstance(cn, "1");
  PlacedPeripheral node;
  std::unique_ptr<TForm> dialog(CreateConfigDialog("TPXCNForm", nullptr, &node, "CN1"));
  auto* pages = ControlOf<TPageControl>(*dialog, "PortPageControl");
  TBitmap first, second;
  WhileShown(*dialog, [&](TForm& d) {
    first = RenderedPng(d, "cn_page_0");
    EXPECT_TRUE(pages->UserSelectPage(1));
    second = RenderedPng(d, "cn_page_16");
  });
  auto* combo16 = ControlOf<TControl>(*dialog, "changeNotificationCN16");
  auto* pullup16 = ControlOf<TControl>(*dialog, "CNPullupCN16");
  EXPECT_TRUE(Shows(second, combo16, clBlack));  // "Enabled on change"
  EXPECT_TRUE(Shows(second, pullup16, clWhite));
  // The two pages stand at the same place and show different values.
  const TPoint at = combo16->ScreenOrigin();
  int differing = 0;
  for (int y = 0; y < combo16->Height; ++y)
    for (int x = 0; x < combo16->Width; ++x) differing += first.Pixel(at.x + x, at.y + y) != second.Pixel(at.x + x, at.y + y);
  EXPECT_GT(differing, 0);
}

}  // namespace
