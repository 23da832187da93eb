// The SPI dialog's Timer 2 branch on the 8-bit family.
#include "dialogs/Pxspicfg.h"

#include <gtest/gtest.h>

#include <memory>

#include "builtins/Dependencies.h"
#include "dialogs/DialogTestSupport.h"
#include "testsupport/ModelFixture.h"

namespace {

// An SPI on the device named, whose primary prescaler offers the values
// given (the first current; no setting at all when withPrescale is false),
// in its dialog. Its baud rate starts as "625.0"; with a prescaler the SPI
// clock calculator fills it on Apply.
struct Spi : DialogFixture<TSPICfgForm> {
  Spi(const char* device, const std::vector<ValueSpec>& prescales, bool withPrescale = true) {
    fx.Repo().GetDeviceInfo().GetPackageInfo().deviceName = device;
    Feature* spi = fx.AddFeature("SPI");
    UserControlEdit* rate = fx.AddEdit(spi, "baudRate", "625.0");
    if (withPrescale) {
      rate->GetAction()->GetConstraints().Add(new CalcSPIDependancy);
      fx.AddChoice(spi, "prescaleA", UserControl::TypeComboBox, prescales);
      fx.AddChoice(spi, "prescaleB", UserControl::TypeComboBox, {{"b1", "1:1"}});
    }
    instance = fx.AddInstance(spi, "1");
    node.name = "SPI1";
    dialog = std::make_unique<TSPICfgForm>(nullptr, &node);
    fx.Messages().Clear();
  }
  void WhileShown(const std::function<void(TSPICfgForm&)>& act) { ::WhileShown(*dialog, act); }
};

TEST(SpiDialog, OnTheEightBitFamilyPrescalerOneToOneTakesTheClockFromTimerTwo) {
  Spi spi("TEQ27F452", {{"p11", "1:1"}, {"p116", "1:16"}});
  EXPECT_FALSE(spi.dialog->defineByTimer2->Visible);
  spi.WhileShown([&](TSPICfgForm& d) {
    Click(d, "ApplyBtn");
    EXPECT_EQ(d.baudRate->Text, "");
    EXPECT_FALSE(d.baudRate->Enabled);
    EXPECT_TRUE(d.defineByTimer2->Visible);
    EXPECT_EQ(spi.fx.MessageTexts(),
              std::vector<std::string>{"Error: 8 bit Timer 2 is required but does not exist"});
    EXPECT_EQ(spi.host.errorStates, std::vector<PlacedPeripheral*>{&spi.node});
    // Another prescaler: the note goes, the field shows the calculated rate
    // again and is enabled as its setting is.
    auto* prescale = ControlOf<TComboBox>(d, "prescaleA");
    EXPECT_TRUE(prescale->UserSelect(prescale->IndexOf("1:16")));
    Click(d, "ApplyBtn");
    EXPECT_FALSE(d.defineByTimer2->Visible);
    const AnsiString& calculated = dynamic_cast<UserControlEdit*>(spi.instance->FindUserControl("baudRate"))->GetText();
    EXPECT_FALSE(calculated.empty());
    EXPECT_EQ(d.baudRate->Text, calculated);
    EXPECT_TRUE(d.baudRate->Enabled);
  });
  EXPECT_EQ(spi.instance->FindUserControl("prescaleA")->CurrentValue()->GetName(), "p116");
  EXPECT_EQ(spi.host.applies.size(), 2u);
  EXPECT_EQ(spi.fx.MessageTexts().size(), 1u);
}

TEST(SpiDialog, ThePrescalerTextIsTrimmedAndComparedWhole) {
  for (const char* text : {" 1:1 ", "1:1", "1:16", "11:1"}) {
    Spi spi("TEQ27C452", {{"p", text}});
    spi.WhileShown([](TSPICfgForm& d) { Click(d, "ApplyBtn"); });
    const bool timer2 = Trim(text) == "1:1";
    EXPECT_EQ(spi.dialog->defineByTimer2->Visible, timer2) << text;
    EXPECT_EQ(spi.fx.MessageTexts().size(), timer2 ? 1u : 0u) << text;
  }
}

TEST(SpiDialog, OtherFamiliesAndMissingPrescalersMakeNoCheck) {
  struct Case {
    const char* what;
    const char* device;
    bool withPrescale;
    std::vector<ValueSpec> values;
  };
  const Case cases[] = {
      {"the DSP family", "sxTEQ41F7250", true, {{"p11", "1:1"}}},
      {"no primary prescaler", "TEQ27F452", false, {}},
      {"a primary prescaler without a value", "TEQ27F452", true, {}},
  };
  for (const Case& c : cases) {
    Spi spi(c.device, c.values, c.withPrescale);
    spi.WhileShown([](TSPICfgForm& d) { Click(d, "ApplyBtn"); });
    EXPECT_TRUE(spi.fx.MessageTexts().empty()) << c.what;
    EXPECT_FALSE(spi.dialog->defineByTimer2->Visible) << c.what;
    EXPECT_TRUE(spi.dialog->baudRate->Enabled) << c.what;
    EXPECT_EQ(spi.host.applies.size(), 1u) << c.what;
    EXPECT_TRUE(spi.host.errorStates.empty()) << c.what;
  }
}

}  // namespace
