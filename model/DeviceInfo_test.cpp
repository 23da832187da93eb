#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/DeviceInfo.h"
#include "model/StreamText.h"
#include "platform/core/Stream.h"

namespace {

// Two temperature ranges; the first has voltages V1 (frequencies F1, F2)
// and V2 (F3); the second has V3 without frequencies.
void AddRanges(DeviceInfo& device) {
  DeviceInfo::VoltRange v1, v2, v3;
  v1.text = "V1";
  v1.freqRanges.Add({"F1"});
  v1.freqRanges.Add({"F2"});
  v2.text = "V2";
  v2.freqRanges.Add({"F3"});
  v3.text = "V3";
  DeviceInfo::TempRange t1, t2;
  t1.text = "T1";
  t1.voltRanges.Add(v1);
  t1.voltRanges.Add(v2);
  t2.text = "T2";
  t2.voltRanges.Add(v3);
  device.GetTempRanges().Add(t1);
  device.GetTempRanges().Add(t2);
}

MemoryStream StreamOf(const std::vector<std::string>& texts) {
  MemoryStream stream;
  for (const std::string& t : texts) WriteString(stream, t);
  stream.Rewind();
  return stream;
}

// "temp/volt/freq" of the selection, "-" where a level has none.
std::string Selection(DeviceInfo& device) {
  DeviceInfo::TempRange* t = device.GetSelectedTempRange();
  DeviceInfo::VoltRange* v = t ? t->GetSelected() : nullptr;
  DeviceInfo::FreqRange* f = v ? v->GetSelected() : nullptr;
  return (t ? t->text : "-") + "/" + (v ? v->text : "-") + "/" + (f ? f->text : "-");
}

TEST(DeviceInfoTest, Defaults) {
  DeviceInfo device;
  EXPECT_EQ(device.GetName(), "<<not set>>");
  EXPECT_EQ(device.GetFamily(), "<<not set>>");
  EXPECT_EQ(device.GetRAMSize(), -1);
  EXPECT_EQ(device.GetEEPROMSize(), -1);
  EXPECT_EQ(device.GetSelectedTempRange(), nullptr);
  const PackageInfo& package = device.GetPackageInfo();
  EXPECT_EQ(device.GetPinCount(), 80);
  EXPECT_EQ(package.chipPictureFile, "sxTEQ41F7250.bmp");
  EXPECT_EQ(package.height, 554);
  EXPECT_EQ(package.width, 557);
  EXPECT_EQ(package.sidePins[3], 20);
  EXPECT_EQ(package.selectedPackage, "<<not set>>");
  EXPECT_EQ(package.packageInUse, "");
  device.SetIdentity("sxTEQ41F7250", "A1", "sxTEQ41F", "DSC");
  device.SetMemorySizes(2048, 49152, 1024);
  device.SetPackage("TQFP", 64);
  EXPECT_EQ(device.GetRevision(), "A1");
  EXPECT_EQ(device.GetType(), "DSC");
  EXPECT_EQ(device.GetFlashSize(), 49152);
  EXPECT_EQ(device.GetPinCount(), 64);
  EXPECT_EQ(device.GetPackageType(), "TQFP");
}

TEST(DeviceInfoTest, EnsureSelectionPicksTheFirstOfEveryLevel) {
  DeviceInfo device;
  device.EnsureSelection(nullptr);
  EXPECT_EQ(Selection(device), "-/-/-");
  AddRanges(device);
  device.EnsureSelection(nullptr);
  EXPECT_EQ(Selection(device), "T1/V1/F1");
  device.EnsureSelection(nullptr);
  EXPECT_EQ(Selection(device), "T1/V1/F1");
  device.EnsureSelection(&device.GetTempRanges()[1]);
  EXPECT_EQ(Selection(device), "T2/V3/-");
}

TEST(DeviceInfoTest, SelectionSurvivesGrowthAndCopies) {
  DeviceInfo device;
  AddRanges(device);
  device.EnsureSelection(&device.GetTempRanges()[1]);
  for (int i = 0; i < 20; ++i) device.GetTempRanges().Add(DeviceInfo::TempRange{});
  EXPECT_EQ(Selection(device), "T2/V3/-");
}

TEST(DeviceInfoTest, SavesTheSelectedTexts) {
  DeviceInfo device;
  AddRanges(device);
  MemoryStream empty;
  EXPECT_EQ(device.SaveRangeSelection(empty), S_OK);
  EXPECT_EQ(empty.Data(), std::vector<std::uint8_t>(12, 0));
  device.EnsureSelection(nullptr);
  MemoryStream stream;
  EXPECT_EQ(device.SaveRangeSelection(stream), S_OK);
  stream.Rewind();
  std::string texts[3];
  for (std::string& t : texts) ASSERT_EQ(ReadString(stream, t), S_OK);
  EXPECT_EQ(texts[0], "T1");
  EXPECT_EQ(texts[1], "V1");
  EXPECT_EQ(texts[2], "F1");
}

TEST(DeviceInfoTest, SaveStopsAtTheFirstFailingWrite) {
  DeviceInfo device;
  AddRanges(device);
  device.EnsureSelection(nullptr);
  MemoryStream inner;
  FaultyStream faulty(inner);
  faulty.FailWriteCall(2);  // the length of the second text
  EXPECT_TRUE(FAILED(device.SaveRangeSelection(faulty)));
  EXPECT_EQ(inner.Data().size(), 6u);
}

struct LoadCase {
  const char* name;
  std::vector<std::string> texts;
  HRESULT expected;
  std::string selection;  // after loading over the selection T1/V1/F1
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoadRangeSelectionTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadRangeSelectionTest, SelectsTheNamedRanges) {
  const LoadCase& c = GetParam();
  DeviceInfo device;
  AddRanges(device);
  device.EnsureSelection(nullptr);
  std::vector<std::string> texts = c.texts;
  texts.push_back("Z");  // a string after the three
  MemoryStream stream = StreamOf(texts);
  EXPECT_EQ(device.LoadRangeSelection(stream), c.expected);
  EXPECT_EQ(Selection(device), c.selection);
  // All three strings are consumed, whatever matched.
  std::string next;
  EXPECT_EQ(ReadString(stream, next), S_OK);
  EXPECT_EQ(next, "Z");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadRangeSelectionTest,
    ::testing::Values(LoadCase{"AllEmpty", {"", "", ""}, S_OK, "T1/V1/F1"},
                      LoadCase{"AllMatch", {"T1", "V2", "F3"}, S_OK, "T1/V2/F3"},
                      LoadCase{"OtherTemperature", {"T2", "V3", ""}, S_OK, "T2/V3/-"},
                      LoadCase{"TemperatureOnly", {"T2", "", ""}, S_OK, "T2/-/-"},
                      // A level that matches nothing fails and the levels below stay as they were.
                      LoadCase{"UnknownTemperature", {"T9", "V2", "F3"}, S_FALSE, "T1/V1/F1"},
                      LoadCase{"UnknownVoltage", {"T1", "V9", "F2"}, S_FALSE, "T1/V1/F1"},
                      LoadCase{"UnknownFrequency", {"T1", "V2", "F9"}, S_FALSE, "T1/V2/-"},
                      LoadCase{"VoltageOfAnotherTemperature", {"T2", "V1", "F1"}, S_FALSE, "T2/-/-"}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(LoadRangeSelectionTest, ATruncatedStreamReturnsTheReadResult) {
  DeviceInfo device;
  AddRanges(device);
  MemoryStream stream = StreamOf({"T2", "V3"});
  EXPECT_EQ(device.LoadRangeSelection(stream), S_FALSE);
  MemoryStream none;
  EXPECT_EQ(device.LoadRangeSelection(none), S_FALSE);
}

TEST(PinInfoTest, MatchesAliasesOnlyAndExactly) {
  PinInfo pin;
  EXPECT_EQ(pin.GetPortBit(), -1);
  EXPECT_EQ(pin.GetPinNumber(), -1);
  EXPECT_FALSE(pin.IsConfigurable());
  pin.SetName("RB0");
  pin.AddAlias("AN0");
  pin.AddAlias("CN2");
  struct Case {
    const char* text;
    bool found;
  };
  const Case cases[] = {{"AN0", true}, {"CN2", true}, {"RB0", false}, {"an0", false}, {"AN", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(pin.HasName(c.text), c.found) << c.text;
  PinInfo copy;
  copy = pin;
  copy = copy;
  EXPECT_EQ(copy.GetName(), "RB0");
  EXPECT_TRUE(copy.HasName("CN2"));
  copy.SetPort("PORTB", 0);
  EXPECT_EQ(copy.GetPortName(), "PORTB");
  EXPECT_EQ(copy.GetPortBit(), 0);
}

TEST(InterruptInfoTest, DefaultsAndCopy) {
  InterruptInfo info;
  EXPECT_EQ(info.GetNumber(), -1);
  EXPECT_EQ(info.GetKind(), 3);
  EXPECT_FALSE(info.IsTrap());
  for (const std::string& text : {info.GetName(), info.GetSource(), info.GetEnableBitName(),
                                  info.GetPriorityBitName(), info.GetEdgePolarityBitName()})
    EXPECT_EQ(text, "unspecified");
  EXPECT_EQ(info.GetISRHandler(), DefaultISRHandler);
  info.SetName("_INT0Interrupt");
  info.SetISRHandler(ISRHandler("_INT0Interrupt", "0x14"));
  info.SetTrap(true);
  InterruptInfo copy;
  copy = info;
  EXPECT_EQ(copy.GetName(), "_INT0Interrupt");
  EXPECT_EQ(copy.GetISRHandler().address, "0x14");
  EXPECT_TRUE(copy.IsTrap());
}

}  // namespace
