#include "builtins/DerivedReport.h"

#include <gtest/gtest.h>

#include "builtins/CalculatorTestSupport.h"
#include "builtins/InstallBuiltIns.h"
#include "testsupport/Golden.h"

namespace {

// A DSP device with two UARTs, a timer and an SPI port, built in memory.
class DerivedReportFixture : public ::testing::Test {
 protected:
  DerivedReportFixture() : family_(true), clock_(7.3728) {
    fixture.SetRegisters({Register16("U1BRG", {{"i1_U1BRG", 0xFFFF}}), Register16("U2BRG", {{"i2_U2BRG", 0xFFFF}}),
                          Register16("PR1", {{"i1_PR", 0xFFFF}})});
    Feature* uart = fixture.AddFeature("UART");
    fixture.AddChoice(uart, "baudRateUnits", 1, {{"bps", "bps", {}}});
    fixture.AddEdit(uart, "baudRate", "9600");
    fixture.AddEdit(uart, "baudRateError", "");
    fixture.AddInstance(uart, "1");
    SetText(fixture.AddInstance(uart, "2"), "baudRate", "115200");
    Feature* timer = fixture.AddFeature("16bitTimer");
    fixture.AddChoice(timer, "prescale", 1, {{"p8", "1:8", {}}});
    fixture.AddEdit(timer, "timerFrequency", "");
    fixture.AddInstance(timer, "1");
    Feature* spi = fixture.AddFeature("SPI");
    fixture.AddChoice(spi, "prescaleA", 1, {{"a", "1:4", {}}});
    fixture.AddChoice(spi, "prescaleB", 1, {{"b", "1:2", {}}});
    fixture.AddEdit(spi, "baudRate", "");
    fixture.AddInstance(spi, "1");
    Feature* other = fixture.AddFeature("Other");
    fixture.AddCheck(other, "enable", {ClaimSpec::Register("i1_PR", 1)});
    fixture.AddInstance(other, "1");
    InstallUartCalculator();
    InstallTimerPeriodCalculator("16bitTimer1");
    InstallSpiDependency();
    SetText(fixture.Repo().FindFeatureInstance("16bitTimer1"), "timerPeriod", "10");
    fixture.Repo().SetModified(false);
  }

  ScopedDspFamily family_;
  ScopedFcy clock_;
  ModelFixture fixture;
};

TEST_F(DerivedReportFixture, ListsEachInstancesDerivedValues) {
  const std::string report = RenderDerivedReport(fixture.Repo());
  golden::ExpectGolden(report, "builtins/testdata/derived_report.txt");
  // The same bytes again, nothing claimed, nothing marked modified.
  EXPECT_EQ(RenderDerivedReport(fixture.Repo()), report);
  EXPECT_FALSE(fixture.Repo().IsModified());
  for (RegisterResource* reg : *fixture.Repo().GetRegisters()) EXPECT_TRUE(reg->GetClaimants().IsEmpty());
}

TEST_F(DerivedReportFixture, ShowsTheMessagesOfTheCalculations) {
  SetText(fixture.Repo().FindFeatureInstance("16bitTimer1"), "timerPeriod", "1000");
  const std::string report = RenderDerivedReport(fixture.Repo());
  EXPECT_NE(report.find("    timerPeriod -> i1_PR = 65535 (0xFFFF, FrequencyFromPeriodCSM)\n"), std::string::npos)
      << report;
  EXPECT_NE(report.find("Messages while deriving: 1\n  [Error] Requested timer period cannot be serviced.\n"
                        "    Value does not fit in period register.  Try a larger prescale\n"),
            std::string::npos)
      << report;
  EXPECT_TRUE(fixture.MessageTexts().empty());
}

}  // namespace
