// A dialog never outlives its placed peripheral: whatever removes the node
// while its dialog is shown ends the showing as Cancel and frees the dialog.
#include <gtest/gtest.h>

#include "builtins/InstructionClock.h"
#include "model/UserControl.h"
#include "shell/ControlTestFixture.h"

namespace {

class DialogLifetime : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    CreateAndStart();
    Tick();
    ASSERT_TRUE(Drop(11, "UART1"));
    ASSERT_NE(Node("UART1"), nullptr);
    ASSERT_NE(Screen::FindForm("UARTCfgForm"), nullptr);
  }
  // Opens UART1's dialog; the action ends its node while it is shown.
  void EndWhileShown(const std::function<void()>& end) {
    bool stillRunning = true;
    ASSERT_TRUE(Configure(Node("UART1")->icon, [&](TForm& dialog) {
      end();
      stillRunning = dialog.ModalRunning();
    }));
    EXPECT_FALSE(stillRunning) << "the showing ended";
    Automation::ProcessMessages();
    EXPECT_EQ(Screen::FindForm("UARTCfgForm"), nullptr) << "the dialog is freed";
  }
};

TEST_F(DialogLifetime, RemovingThePeripheral) {
  EndWhileShown([this] {
    Ws().MarkForRemoval(Node("UART1")->icon);
    Tick();
  });
  EXPECT_EQ(Node("UART1"), nullptr);
}

TEST_F(DialogLifetime, ReloadingTheDevice) {
  EndWhileShown([this] {
    Form().pendingPackage = "TQFP64";
    Form().PostRequest(Request::PackageChange);
    Tick();
  });
  EXPECT_TRUE(Form().HasDevice());
}

TEST_F(DialogLifetime, StoppingThePlugin) {
  EndWhileShown([this] { EXPECT_EQ(control->Stop(), S_OK); });
  EXPECT_FALSE(Form().HasDevice());
}

}  // namespace

namespace {

// The settings of the bundled DSP device's peripherals follow the
// instruction clock the oscillator's dialog sets.
class ClockDependents : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    SetFcy(1.0);
    CreateAndStart();
    Tick();
  }
  void TearDown() override {
    SetFcy(1.0);
    ControlTest::TearDown();
  }
  static std::string Text(FeatureInstance* fi, const char* name) {
    auto* edit = dynamic_cast<UserControlEdit*>(fi->FindUserControl(name));
    return edit ? std::string(edit->GetText()) : std::string("<none>");
  }
};

TEST_F(ClockDependents, AnOscillatorApplyThatChangesTheClockAppliesTheConfiguredPeripheralsAgain) {
  ASSERT_TRUE(Drop(11, "UART1"));
  ASSERT_TRUE(Configure(Node("UART1")->icon, [](TForm& d) {
    EXPECT_TRUE(dynamic_cast<TEdit*>(Automation::FindByName(&d, "baudRate"))->UserSetText("9600"));
    Press(d, "OkBtn");
  }));
  FeatureInstance* uart = Node("UART1")->fi;
  ASSERT_NE(uart, nullptr);
  ASSERT_TRUE(uart->IsInUse());
  const std::string errorAtFirstClock = Text(uart, "baudRateError");
  auto* errorField = dynamic_cast<TEdit*>(Screen::FindForm("UARTCfgForm")->FindComponent("baudRateError"));
  ASSERT_NE(errorField, nullptr);
  EXPECT_EQ(errorField->Text, errorAtFirstClock);
  // The oscillator on its primary source with the PLL: 7.3728 MHz x 4 / 4.
  ASSERT_TRUE(Configure(Node("Oscillator")->icon, [](TForm& d) {
    auto find = [&](const char* name) { return dynamic_cast<TControl*>(Automation::FindByName(&d, name)); };
    EXPECT_TRUE(find("showAdvanced")->UserClick());
    auto* source = dynamic_cast<TComboBox*>(find("clockSource"));
    EXPECT_TRUE(source->UserSelect(source->IndexOf("Primary Oscillator")));
    auto* mode = dynamic_cast<TComboBox*>(find("primaryMode"));
    EXPECT_TRUE(mode->UserSelect(mode->IndexOf("XT w/PLL x4")));
    EXPECT_TRUE(dynamic_cast<TEdit*>(find("clockFreq"))->UserSetText("7.3728"));
    Press(d, "OkBtn");
  }));
  EXPECT_DOUBLE_EQ(GetFcy(), 7.3728);
  // The clock of the oscillator's settings as loaded, 20 MHz / 4, reaches
  // 9600 baud only to 1.36 %.
  EXPECT_EQ(errorAtFirstClock, "1.36");
  EXPECT_EQ(Text(uart, "baudRateError"), "0.00") << "computed again for the new clock, which divides exactly";
  EXPECT_EQ(errorField->Text, Text(uart, "baudRateError")) << "the dialog's calculated field follows";
}

}  // namespace

namespace {

// The message form the device check shows while the plug-in runs closes
// and is freed when the plug-in stops, or when the control goes without a
// stop.
class MessageFormLifetime : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    CreateAndStart();
    Tick();
    FakeHostDevice other;
    other.SetName("TEQ27F452");
    EXPECT_EQ(control->CheckDevice(&other), S_OK);
    TForm* message = Screen::FindForm("GenMsgForm");
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->Visible);
  }
};

TEST_F(MessageFormLifetime, StoppingThePlugin) {
  EXPECT_EQ(control->Stop(), S_OK);
  Automation::ProcessMessages();
  EXPECT_EQ(Screen::FindForm("GenMsgForm"), nullptr);
}

TEST_F(MessageFormLifetime, ReleasingTheControl) {
  ReleaseControl();
  Automation::ProcessMessages();
  EXPECT_EQ(Screen::FindForm("GenMsgForm"), nullptr);
}

}  // namespace
