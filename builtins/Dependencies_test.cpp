#include "builtins/Dependencies.h"

#include <gtest/gtest.h>

#include "builtins/CalculatorTestSupport.h"
#include "builtins/InstallBuiltIns.h"

namespace {

TEST(DciClockGenerator, GivesTheBitClockDivider) {
  const struct {
    double fcy;
    const char* rate;      // kHz in the setting
    const char* shown;     // in the bound control; null: not bound
    std::uint32_t value;
    const char* message;
  } cases[] = {
      {7.3728, "256", nullptr, 13, ""},
      {20.0, "1000", nullptr, 9, ""},
      {7.3728, "256", "128", 27, ""},
      {7.3728, "10000", nullptr, 0, ""},
      {7.3728, "abc", nullptr, 0, "Error: Can't convert abc to a number."},
      {7.3728, "256", "", 0, "Error: Can't convert  to a number."},
  };
  for (const auto& c : cases) {
    ScopedFcy clock(c.fcy);
    ModelFixture fixture;
    fixture.SetRegisters({Register16("DCICON2", {{"i1_BCG", 0x0FFF}})});
    Feature* dci = fixture.AddFeature("DCI");
    fixture.AddChoice(dci, "clockSource", 1, {{"internal", "Internal", {}}, {"external", "External", {}}});
    fixture.AddEdit(dci, "clockRate", c.rate);
    FeatureInstance* dci1 = fixture.AddInstance(dci, "1");
    InstallDciCalculator();
    TEdit control(nullptr);
    if (c.shown) {
      control.Text = c.shown;
      dci1->FindUserControl("clockRate")->SetControl(&control);
    }
    dci1->Apply();
    EXPECT_EQ(FieldValue("i1_BCG"), c.value) << c.rate;
    EXPECT_EQ(fixture.MessageTexts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    dci1->FindUserControl("clockRate")->SetControl(nullptr);
  }
}

TEST(DciClockGenerator, MissingPiecesOfTheFeature) {
  ModelFixture fixture;
  Feature* dci = fixture.AddFeature("DCI");
  fixture.AddEdit(dci, "other", "");
  InstallDciCalculator();
  EXPECT_EQ(fixture.MessageTexts(), std::vector<std::string>{"Error: clockSource not found in DCI feature instance"});
  EXPECT_EQ(fixture.Messages().Messages()[0].kind, MessageKind::Error);
  FeatureInstance* dci1 = fixture.AddInstance(dci, "1");
  fixture.Messages().Clear();
  EXPECT_EQ(CalcClockGeneratorCSM().GetValue(dci1->FindUserControl("other")), 0u);
  EXPECT_EQ(fixture.MessageTexts(), std::vector<std::string>{"Error: Can't find clockRate control"});
}

TEST(CanDependency, ShowsTheBitRateFromTheSegmentsAndThePrescaler) {
  const struct {
    double fcy;
    const char* propagation;
    const char* prescaler;
    const char* multiply;
    const char* rate;
  } cases[] = {
      {20.0, "1 TQ", "TQ = 2 * (1 + 1) / Fcy", "none", "625.00"},
      {2.5, "1 TQ", "TQ = 2 * (1 + 1) / Fcy", "none", "78.13"},  // 78.125: the half rounds up
      {20.0, "1 TQ", "TQ = 2 * (1 + 1) / Fcy", "4Fcy", "2500.00"},
      {20.0, "2 TQ", "TQ = 2 * (4 + 1) / Fcy", "none", "222.22"},
      {7.3728, "1 TQ", "TQ = 2 * (0 + 1) / Fcy", "none", "460.80"},
      {20.0, "1 TQ", "no number", "none", "1250.00"},
  };
  for (const auto& c : cases) {
    ScopedFcy clock(c.fcy);
    ModelFixture fixture;
    Feature* can = fixture.AddFeature("CAN");
    fixture.AddChoice(can, "propagationTimeSegment", 1, {{"p", c.propagation, {}}});
    fixture.AddChoice(can, "phaseBufferSegmentLength", 1, {{"s1", "3 TQ", {}}});
    fixture.AddChoice(can, "phaseBufferSegment2Length", 1, {{"s2", "3 TQ", {}}});
    fixture.AddChoice(can, "baudRatePrescaler", 1, {{"b", c.prescaler, {}}});
    fixture.AddChoice(can, "multiplyFcy", 1, {{"m", c.multiply, {}}});
    fixture.AddEdit(can, "baud", "");
    FeatureInstance* can1 = fixture.AddInstance(can, "1");
    TEdit control(nullptr);
    UserControl* baud = can1->FindUserControl("baud");
    baud->SetControl(&control);
    CalcCANDependancy dependency;
    EXPECT_FALSE(dependency.Apply(baud));
    EXPECT_EQ(TextOf(can1, "baud"), c.rate) << c.prescaler;
    EXPECT_EQ(control.Text, c.rate);
    baud->SetControl(nullptr);
  }
}

TEST(SpiDependency, ShowsTheClockAfterBothPrescalers) {
  const struct {
    const char* a;
    const char* b;
    const char* text;     // of the setting
    const char* control;  // of the bound control
  } cases[] = {
      {"1:4", "1:2", "2500.00", "2500.00"},
      {"1:64", "1:8", "39.06", "39.06"},
      {"1:1", "1:1", "20000.00", "20000.00"},
      {"none", "1:2", "old", ""},  // no factor: the control is emptied
  };
  for (const auto& c : cases) {
    ScopedFcy clock(20.0);
    ModelFixture fixture;
    Feature* spi = fixture.AddFeature("SPI");
    fixture.AddChoice(spi, "prescaleA", 1, {{"a", c.a, {}}});
    fixture.AddChoice(spi, "prescaleB", 1, {{"b", c.b, {}}});
    fixture.AddEdit(spi, "baudRate", "old");
    FeatureInstance* spi1 = fixture.AddInstance(spi, "1");
    TEdit control(nullptr);
    control.Text = "old";
    spi1->FindUserControl("baudRate")->SetControl(&control);
    CalcSPIDependancy().Apply(spi1->FindUserControl("baudRate"));
    EXPECT_EQ(TextOf(spi1, "baudRate"), c.text) << c.a;
    EXPECT_EQ(control.Text, c.control) << c.a;
    spi1->FindUserControl("baudRate")->SetControl(nullptr);
  }
}

TEST(SpiDependency, AMissingPrescalerIsReportedAndCountsAsOne) {
  ScopedFcy clock(20.0);
  ModelFixture fixture;
  Feature* spi = fixture.AddFeature("SPI");
  fixture.AddChoice(spi, "prescaleB", 1, {{"b", "1:4", {}}});
  fixture.AddEdit(spi, "baudRate", "");
  FeatureInstance* spi1 = fixture.AddInstance(spi, "1");
  CalcSPIDependancy().Apply(spi1->FindUserControl("baudRate"));
  EXPECT_EQ(TextOf(spi1, "baudRate"), "5000.00");
  EXPECT_EQ(fixture.MessageTexts(), std::vector<std::string>{"Error: prescaleA not found in SPI object"});
  EXPECT_EQ(fixture.Messages().Messages()[0].kind, MessageKind::Error);
}

// A 12-bit A/D converter with five clock sources, the last of which is not
// a divider of the cycle clock; the dependency is installed on its apply
// button.
class A2DFixture {
 public:
  A2DFixture(bool dsp, double fcy) : family_(dsp), clock_(fcy) {
    fixture.SetRegisters({Register16("ADCON3", {{"i1_SAMC", 0x1F00}, {"i1_ADCS", 0x003F}})});
    Feature* a2d = fixture.AddFeature("A2D12bit");
    fixture.AddChoice(a2d, "clockSource", 1,
                      {{"rc", "Internal RC", {}}, {"d4", "Tcy * 4 / 2", {}}, {"d3", "Tcy * 3 / 2", {}},
                       {"d2", "Tcy * 2 / 2", {}}, {"d1", "Tcy / 2", {}}});
    fixture.AddEdit(a2d, "applyButton", "");
    fixture.AddEdit(a2d, "conversionPeriod", "");
    fixture.AddEdit(a2d, "samplePeriod", "1.0");
    fixture.AddEdit(a2d, "samplePeriodError", "");
    a2d1 = fixture.AddInstance(a2d, "1");
    a2d2 = fixture.AddInstance(a2d, "2");
    InstallA2D12BitDependency();
  }

  std::uint32_t Apply(FeatureInstance* instance, const std::string& source, const std::string& sample) {
    Select(instance, "clockSource", source);
    SetText(instance, "samplePeriod", sample);
    instance->Apply();
    return FieldValue("i1_SAMC");
  }

  ModelFixture fixture;
  FeatureInstance* a2d1 = nullptr;
  FeatureInstance* a2d2 = nullptr;

 private:
  ScopedDspFamily family_;
  ScopedFcy clock_;
};

TEST(A2DDependency, ConversionAndSampleTiming) {
  const struct {
    bool dsp;
    double fcy;
    const char* source;  // index 0 "d1" ... 3 "d4", 4 "rc" (the last)
    const char* sample;
    std::uint32_t samc;
    const char* conversion;
    const char* error;
  } cases[] = {
      {true, 10.0, "d4", "1.0", 5, "2.60", "0.00"},
      {true, 10.0, "d1", "1.0", 20, "0.65", "0.00"},
      {true, 7.3728, "d3", "1.0", 4, "2.60", "-22.88"},
      {true, 10.0, "d4", "0", 0, "2.60", "100.00"},  // an actual sample time of 0
      // two significant digits, an exact half rounded away from zero once
      {true, 4.0, "d2", "1.0", 4, "3.30", "0.00"},
      {true, 2.0, "d1", "1.0", 4, "3.30", "0.00"},
      {true, 8.0, "d4", "1.0", 4, "3.30", "0.00"},
      {true, 0.2, "d1", "10.0", 4, "33.00", "0.00"},
      // the last source gives no divider: the first one stands in
      {true, 10.0, "rc", "1.0", 20, "", "0.00"},
      // the 8-bit family knows the first two dividers only, and shows no
      // conversion period
      {false, 10.0, "d2", "1.0", 10, "", "0.00"},
      {false, 10.0, "d3", "1.0", 20, "", "0.00"},
      {false, 10.0, "d4", "1.0", 20, "", "0.00"},
  };
  for (const auto& c : cases) {
    A2DFixture f(c.dsp, c.fcy);
    SCOPED_TRACE(std::string(c.source) + " " + c.sample + " us");
    EXPECT_EQ(f.Apply(f.a2d1, c.source, c.sample), c.samc);
    EXPECT_EQ(TextOf(f.a2d1, "conversionPeriod"), c.conversion);
    EXPECT_EQ(TextOf(f.a2d1, "samplePeriodError"), c.error);
    EXPECT_TRUE(f.fixture.MessageTexts().empty());
  }
}

// The refusal of a sample period names the first period the field cannot
// count: every period below it is accepted. A refused period leaves the last
// usable one (1.0) in effect.
TEST(A2DDependency, ASamplePeriodTooLongNamesTheTrueLimit) {
  const struct {
    bool dsp;
    double fcy;
    const char* source;
    const char* sample;
    std::uint32_t samc;
    const char* message;  // empty: accepted
  } cases[] = {
      {true, 10.0, "d4", "6.39", 31, ""},
      {true, 10.0, "d4", "6.399999", 31, ""},
      {true, 10.0, "d4", "6.4", 5, "from 0 to below 6.4"},  // the count of 1.0 stays
      {false, 5.0, "d1", "3.19", 31, ""},
      {false, 5.0, "d1", "3.2", 10, "from 0 to below 3.2"},
      {true, 7.3728, "d1", "1e308", 14, "from 0 to below 2.170138889"},
  };
  for (const auto& c : cases) {
    A2DFixture f(c.dsp, c.fcy);
    SCOPED_TRACE(c.sample);
    f.Apply(f.a2d1, c.source, "1.0");
    EXPECT_EQ(f.Apply(f.a2d1, c.source, c.sample), c.samc);
    const std::vector<std::string> expected =
        *c.message ? std::vector<std::string>{"Error: Sample Period (usec, at this clock): \"" + std::string(c.sample) +
                                              "\" cannot be used.\nEnter a number " + c.message + "."}
                   : std::vector<std::string>{};
    EXPECT_EQ(f.fixture.MessageTexts(), expected);
  }
}

TEST(A2DDependency, WithoutADividerTheInstanceKeepsItsOwn) {
  A2DFixture f(true, 10.0);
  EXPECT_EQ(f.Apply(f.a2d1, "d4", "1.0"), 5u);
  EXPECT_EQ(f.Apply(f.a2d1, "rc", "2.0"), 10u);          // still divider index 3
  EXPECT_EQ(TextOf(f.a2d1, "conversionPeriod"), "2.60");  // unchanged
  // Another instance never takes the first one's divider.
  f.a2d1->Reset();
  EXPECT_EQ(f.Apply(f.a2d2, "rc", "1.0"), 20u);
}

TEST(A2DDependency, ABadSampleTimeClaimsNothingAndReleaseTakesTheClaimBack) {
  A2DFixture f(true, 10.0);
  EXPECT_EQ(f.Apply(f.a2d1, "d4", "abc"), 0u);
  EXPECT_TRUE(f.fixture.Repo().FindRegister("ADCON3")->GetClaimants().IsEmpty());
  EXPECT_EQ(f.Apply(f.a2d1, "d4", "1.0"), 5u);
  EXPECT_EQ(f.fixture.Repo().FindRegister("ADCON3")->GetClaimants().Count(), 1u);
  f.a2d1->Reset();
  EXPECT_TRUE(f.fixture.Repo().FindRegister("ADCON3")->GetClaimants().IsEmpty());
  EXPECT_EQ(FieldValue("i1_SAMC"), 0u);
}

}  // namespace
