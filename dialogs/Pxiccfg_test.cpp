// OK of the input capture and output compare dialogs: the timer of every
// active channel is checked, each timer warned of once.
#include "dialogs/Pxiccfg.h"

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/DialogFactory.h"
#include "dialogs/DialogTestSupport.h"
#include "platform/forms/Application.h"
#include "testsupport/ModelFixture.h"

namespace {

TEST(ChannelOfSetting, IsTheWholeNumberAtTheEndOfTheName) {
  const std::pair<const char*, int> cases[] = {
      {"captureMode1", 1},     {"captureMode11", 11}, {"timerSelection15  ", 15}, {"captureMode0", 0},
      {"captureMode", 0},      {"captureMode16", -1}, {"captureMode123", -1},     {"setOCxRS10", 10},
  };
  for (const auto& [name, channel] : cases) EXPECT_EQ(ChannelOfSetting(name), channel) << name;
}

// A unit whose channels each have a mode and a time base. Timer 2 and
// Timer 3 are placed and configured unless a case says otherwise.
class ChannelCheck : public ::testing::Test, public DialogFixture<TForm> {
 protected:
  struct Channel {
    int n;
    const char* mode;   // the text of its mode
    const char* timer;  // the text of its time base
  };
  void Unit(const char* feature, const char* modeName, const std::vector<Channel>& channels) {
    Feature* unit = fx.AddFeature(feature);
    for (const Channel& c : channels) {
      fx.AddChoice(unit, modeName + std::to_string(c.n), UserControl::TypeComboBox, {{"m", c.mode}});
      fx.AddChoice(unit, "timerSelection" + std::to_string(c.n), UserControl::TypeComboBox, {{"t", c.timer}});
    }
    instance = fx.AddInstance(unit, "1");
  }
  // Timer n as it should be, or left out of the device.
  void Timer(const char* n, bool exists = true, bool placed = true) {
    if (!exists) return;
    FeatureInstance* timer = fx.AddInstance(fx.AddFeature("16bitTimer"), n);
    timer->SetAttached(placed);
    timer->SetInUse(placed);
  }
  // Presses OK; true when the dialog closed.
  bool Ok(const char* dialogClass, const char* instanceName = "IC1") {
    dialog.reset(CreateConfigDialog(dialogClass, nullptr, &node, instanceName));
    fx.Messages().Clear();
    bool open = false;
    WhileShown(*dialog, [&](TForm& d) {
      Click(d, "OkBtn");
      open = d.ModalRunning();
    });
    return !open;
  }
};

TEST_F(ChannelCheck, TwoChannelsOnTheSameMissingTimerGiveOneWarning) {
  Unit("IC", "captureMode", {{1, "Capture every edge", "Timer 2"}, {2, "Capture every edge", "Timer 2"}});
  Timer("2", true, false);
  Timer("3");
  EXPECT_TRUE(Ok("TInputCaptureCfgForm"));
  EXPECT_EQ(fx.MessageTexts(), std::vector<std::string>{"Error: 16 bit Timer 2 is required but not dragged onto chip"});
  // The channels were applied before the check.
  ASSERT_EQ(host.applies.size(), 1u);
  EXPECT_EQ(host.applies[0], std::make_pair(&node, true));
}

TEST_F(ChannelCheck, ADisabledChannelIsSkipped) {
  Unit("IC", "captureMode", {{1, "Capture Disabled", "Timer 3"}, {4, "Capture every edge", "Timer 2"}});
  Timer("2");
  Timer("3", false);
  EXPECT_TRUE(Ok("TInputCaptureCfgForm"));
  EXPECT_TRUE(fx.MessageTexts().empty());
}

TEST_F(ChannelCheck, AMissingTimerIsReportedAndTheDialogCloses) {
  Unit("OC", "compareMode", {{1, "Toggle", "Timer 2"}, {3, "Single compare", "Timer 3"},
                             {5, "Compare channel disabled", "Timer 2"}});
  Timer("2");
  Timer("3", false);
  EXPECT_TRUE(Ok("TOutputCompareCfgForm", "OC1"));
  EXPECT_EQ(fx.MessageTexts(), std::vector<std::string>{"Error: 16 bit Timer 3 is required but does not exist"});
}

// Channels 1 and 11 have entries of their own in the active table: the
// state of one never decides whether the other is checked.
TEST_F(ChannelCheck, ChannelElevenIsNotChannelOne) {
  Unit("IC", "captureMode", {{1, "Capture Disabled", "Timer 2"}, {11, "Capture every edge", "Timer 3"}});
  Timer("2", false);
  Timer("3", false);
  EXPECT_TRUE(Ok("TInputCaptureCfgForm"));
  EXPECT_EQ(fx.MessageTexts(), std::vector<std::string>{"Error: 16 bit Timer 3 is required but does not exist"});
}

TEST_F(ChannelCheck, ChannelOneIsNotChannelEleven) {
  Unit("IC", "captureMode", {{11, "Capture Disabled", "Timer 2"}, {1, "Capture every edge", "Timer 3"}});
  Timer("2", false);
  Timer("3", false);
  EXPECT_TRUE(Ok("TInputCaptureCfgForm"));
  EXPECT_EQ(fx.MessageTexts(), std::vector<std::string>{"Error: 16 bit Timer 3 is required but does not exist"});
}

TEST_F(ChannelCheck, AChannelWithoutAModeIsInactive) {
  Feature* unit = fx.AddFeature("IC");
  fx.AddChoice(unit, "timerSelection6", UserControl::TypeComboBox, {{"t", "Timer 2"}});
  fx.AddInstance(unit, "1");
  EXPECT_TRUE(Ok("TInputCaptureCfgForm"));
  EXPECT_TRUE(fx.MessageTexts().empty());
}

// Without its instance OK says so once, as Apply does, and the dialog stays
// open: there is nothing it could apply.
TEST_F(ChannelCheck, WithoutAnInstanceOkSaysSoOnceAndStaysOpen) {
  for (const char* dialogClass : {"TInputCaptureCfgForm", "TOutputCompareCfgForm"}) {
    EXPECT_FALSE(Ok(dialogClass, "Missing")) << dialogClass;
    EXPECT_EQ(fx.MessageTexts(), std::vector<std::string>{"ERROR: Invalid uiFeature->fi found"}) << dialogClass;
    EXPECT_TRUE(host.applies.empty());
    // Apply and Help as in every dialog.
    fx.Messages().Clear();
    WhileShown(*dialog, [](TForm& d) {
      Click(d, "ApplyBtn");
      Click(d, "HelpBtn");
    });
    EXPECT_EQ(dialog->ModalResult, mrCancel);
    EXPECT_EQ(fx.MessageTexts(), std::vector<std::string>{"ERROR: Invalid uiFeature->fi found"});
    EXPECT_EQ(TApplication::Instance().LastHelpContext(), 4);
  }
}

}  // namespace
