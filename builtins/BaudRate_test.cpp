#include "builtins/BaudRate.h"

#include <gtest/gtest.h>

#include "builtins/CalculatorTestSupport.h"
#include "builtins/InstallBuiltIns.h"
#include "testsupport/ModelFixture.h"

namespace {

enum class HighBaud { None, Off, On };

// A UART feature as the documents describe it, with two instances whose
// baud-rate registers exist; the calculator is attached by the installer.
class BaudRateFixture {
 public:
  BaudRateFixture(bool dsp, double fcy, HighBaud highBaud) : family_(dsp), clock_(fcy) {
    fixture.SetRegisters({Register16("U1BRG", {{"i1_U1BRG", 0xFFFF}}), Register16("U2BRG", {{"i2_U2BRG", 0xFFFF}})});
    Feature* uart = fixture.AddFeature("UART");
    fixture.AddEdit(uart, "baudRate", "9600");
    fixture.AddEdit(uart, "baudRateError", "x");
    fixture.AddChoice(uart, "baudRateUnits", 1, {{"bps", "bps", {}}, {"kbps", "kbps", {}}, {"Mbps", "Mbps", {}}});
    if (highBaud != HighBaud::None) {
      UserControlEnumeration* check = fixture.AddCheck(uart, "highBaudEn", {});
      if (highBaud == HighBaud::On) check->SetValue(check->FindValue("enable"));
    }
    uart1 = fixture.AddInstance(uart, "1");
    uart2 = fixture.AddInstance(uart, "2");
    InstallUartCalculator();
  }

  // Applies the instance with the rate typed and returns the claimed value.
  std::uint32_t Apply(FeatureInstance* instance, const std::string& units, const std::string& rate) {
    Select(instance, "baudRateUnits", units);
    SetText(instance, "baudRate", rate);
    instance->Apply();
    return FieldValue("i" + instance->GetInstanceText() + "_U" + instance->GetInstanceText() + "BRG");
  }

  ModelFixture fixture;
  FeatureInstance* uart1 = nullptr;
  FeatureInstance* uart2 = nullptr;

 private:
  ScopedDspFamily family_;
  ScopedFcy clock_;
};

TEST(BaudRate, ChoosesTheClosestReachableRate) {
  const struct {
    bool dsp;
    double fcy;
    HighBaud highBaud;
    const char* units;
    const char* rate;
    std::uint32_t value;
    const char* error;
    const char* message;  // "caption: text"; empty: none
  } cases[] = {
      // exact match of a register value
      {true, 7.3728, HighBaud::None, "bps", "9600", 47, "0.00", ""},
      // the actual rate just above the request
      {false, 10.0, HighBaud::Off, "bps", "9600", 64, "0.16", ""},
      // below the slowest rate the register reaches
      {false, 10.0, HighBaud::On, "bps", "9600", 255, "1.72", "Error: Baud Rate out of bounds.\nActual value = 9765"},
      {false, 10.0, HighBaud::Off, "bps", "2000", 255, "22.05", "Error: Baud Rate out of bounds.\nActual value = 2441"},
      // within one count of the slowest rate: the error is of that rate
      {false, 10.0, HighBaud::Off, "bps", "2435", 255, "0.26", "Error: Baud Rate out of bounds.\nActual value = 2441"},
      {false, 10.0, HighBaud::Off, "bps", "2441", 255, "0.02", "Error: Baud Rate out of bounds.\nActual value = 2441"},
      {false, 10.0, HighBaud::Off, "bps", "2431", 255, "0.41", "Error: Baud Rate out of bounds.\nActual value = 2441"},
      {true, 7.3728, HighBaud::None, "bps", "5", 65535, "40.00", "Error: Baud Rate out of bounds.\nActual value = 7"},
      // the second candidate is closer
      {true, 20.0, HighBaud::None, "kbps", "115.2", 10, "1.36", ""},
      // a tie keeps the faster candidate
      {true, 7.3728, HighBaud::None, "bps", "112", 4113, "0.01", ""},
      // the fastest rate exactly, and above it
      {true, 7.3728, HighBaud::None, "bps", "460800", 0, "0.00", ""},
      {true, 7.3728, HighBaud::None, "kbps", "1000", 0, "53.92", "Error: Baud Rate out of bounds.\nActual value = 460800"},
      {false, 10.0, HighBaud::Off, "kbps", "1000", 0, "37.50", "Error: Baud Rate out of bounds.\nActual value = 625000"},
      // units the calculator does not know count as bps
      {true, 7.3728, HighBaud::None, "Mbps", "9600", 47, "0.00", "Warning: Unknown units 'Mbps'found"},
  };
  for (const auto& c : cases) {
    BaudRateFixture f(c.dsp, c.fcy, c.highBaud);
    SCOPED_TRACE(std::string(c.rate) + " " + c.units + " at " + std::to_string(c.fcy));
    EXPECT_EQ(f.Apply(f.uart1, c.units, c.rate), c.value);
    EXPECT_EQ(TextOf(f.uart1, "baudRateError"), c.error);
    EXPECT_EQ(f.fixture.MessageTexts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    // The calculators' boxes have an OK button and no icon.
    for (const MessageRecord& m : f.fixture.Messages().Messages()) EXPECT_EQ(m.kind, MessageKind::Plain);
  }
}

// The I2C generator of the 8-bit family has no high-baud setting: the
// calculator itself chooses the scale of one count per cycle, which puts
// Fcy / rate - 1 into SSPADD.
TEST(BaudRate, TheI2CGeneratorWithoutHighSpeedSettingCountsEveryCycle) {
  const struct {
    const char* units;
    const char* rate;
    std::uint32_t sspadd;
    const char* error;
  } cases[] = {
      {"kbps", "100", 99, "0.00"},
      {"kbps", "400", 24, "0.00"},
      {"bps", "100000", 99, "0.00"},
      {"kbps", "300", 32, "1.01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rate) + " " + c.units);
    ScopedDspFamily family(false);
    ScopedFcy clock(10.0);
    ModelFixture fixture;
    fixture.SetRegisters({Register16("SSPADD", {{"i1_I2CBRG", 0x00FF}})});
    Feature* i2c = fixture.AddFeature("I2C");
    fixture.AddEdit(i2c, "baudRate", "100");
    fixture.AddEdit(i2c, "baudRateError", "");
    fixture.AddChoice(i2c, "baudRateUnits", 1, {{"bps", "bps", {}}, {"kbps", "kbps", {}}});
    FeatureInstance* i2c1 = fixture.AddInstance(i2c, "1");
    InstallI2CCalculators();
    Select(i2c1, "baudRateUnits", c.units);
    SetText(i2c1, "baudRate", c.rate);
    i2c1->Apply();
    EXPECT_EQ(FieldValue("i1_I2CBRG"), c.sspadd);
    EXPECT_EQ(TextOf(i2c1, "baudRateError"), c.error);
    EXPECT_TRUE(fixture.MessageTexts().empty());
  }
  // Without a divisor there is no rate to reach, and nothing divides by 0.
  EXPECT_EQ(CalculateBaudRate(10000000.0, 9600, 0, 1.0).registerValue, 0u);
  EXPECT_EQ(CalculateBaudRate(10000000.0, 0, 16, 1.0).registerValue, 0u);
}

TEST(BaudRate, ATextThatIsNoRateKeepsThisInstancesOwnValue) {
  BaudRateFixture f(true, 7.3728, HighBaud::None);
  EXPECT_EQ(f.Apply(f.uart2, "bps", "19200"), 23u);
  EXPECT_EQ(f.Apply(f.uart1, "bps", "9600"), 47u);
  const std::string uart2Error = TextOf(f.uart2, "baudRateError");
  for (const char* bad : {"fast", "", "-9600", "0"}) {
    EXPECT_EQ(f.Apply(f.uart2, "bps", bad), 23u) << bad;
    EXPECT_EQ(TextOf(f.uart2, "baudRateError"), uart2Error) << bad;
  }
  EXPECT_TRUE(f.fixture.MessageTexts().empty());

  // Before any rate was taken there is nothing to keep.
  BaudRateFixture fresh(true, 7.3728, HighBaud::None);
  EXPECT_EQ(fresh.Apply(fresh.uart1, "bps", "none"), 0u);
  EXPECT_EQ(TextOf(fresh.uart1, "baudRateError"), "x");
}

TEST(BaudRate, UnitsMultiplier) {
  RecordingMessageSink sink;
  EXPECT_DOUBLE_EQ(UnitsMultiplier("kbps"), 1000.0);
  EXPECT_DOUBLE_EQ(UnitsMultiplier("KBPS"), 1000.0);
  EXPECT_DOUBLE_EQ(UnitsMultiplier("bps"), 1.0);
  EXPECT_DOUBLE_EQ(UnitsMultiplier("Bps"), 1.0);
  EXPECT_TRUE(sink.Messages().empty());
  EXPECT_DOUBLE_EQ(UnitsMultiplier("baud"), 1.0);
  ASSERT_EQ(sink.Messages().size(), 1u);
  EXPECT_EQ(sink.Messages()[0].text, "Unknown units 'baud'found");
  EXPECT_EQ(sink.Messages()[0].caption, "Warning");
}

}  // namespace
