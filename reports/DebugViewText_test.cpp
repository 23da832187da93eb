#include "reports/DebugViewText.h"

#include <gtest/gtest.h>

#include "reports/ReportsTestFixture.h"
#include "testsupport/Golden.h"

namespace {

void Section(std::string& text, const std::string& name, const std::vector<std::string>& lines) {
  text += "[" + name + "]\n";
  for (const std::string& line : lines) text += line + "\n";
}

// Identity, memory and ranges: one temperature range selected with its
// voltage and frequency, another not selected whose own choices are set.
void DescribeDevice(DeviceInfo& device) {
  device.SetIdentity("sxTEQ41F0001", "A2", "DSP16", "Flash");
  device.SetPackage("TQFP44", 44);
  device.SetMemorySizes(2048, 49152, -1);
  auto range = [](const char* text, std::vector<DeviceInfo::VoltRange> volts, int selected) {
    DeviceInfo::TempRange t{text, {}, selected};
    for (const auto& v : volts) t.voltRanges.Add(v);
    return t;
  };
  auto volt = [](const char* text, std::vector<const char*> freqs, int selected) {
    DeviceInfo::VoltRange v{text, {}, selected};
    for (const char* f : freqs) v.freqRanges.Add({f});
    return v;
  };
  Vector<DeviceInfo::TempRange>& temps = device.GetTempRanges();
  temps.Add(range("Extended", {volt("4.5-5.5V", {"0-20MHz"}, 0)}, 0));
  temps.Add(range("Industrial", {volt("4.5-5.5V", {"0-20MHz", "20-30MHz"}, 1), volt("3.0-3.6V", {}, -1)}, 0));
  temps.Add(range("Commercial", {}, -1));
  device.EnsureSelection(&temps[1]);
}

TEST(DebugViewText, RepositoryAndFeatureViewsMatchTheirGoldenFile) {
  reports_test::ConfiguredDevice device;
  Repository& repo = device.Repo();
  DescribeDevice(repo.GetDeviceInfo());
  repo.GetFeatureInstances()->Add(new FeatureInstance("ORPHAN1", "ORPHAN", "1", nullptr));
  repo.SetModified(true);

  std::string text;
  Section(text, "StatusBar1", {ModifiedText(&repo)});
  Section(text, "FeatureList", FeatureListLines(&repo));
  Section(text, "InstanceList", InstanceListLines(&repo));
  Section(text, "GroupList", GroupListLines(&repo));
  Section(text, "PinList", PinListLines(repo));
  Section(text, "IntList", IntListLines(repo));
  Section(text, "RegList", RegListLines(repo));
  TTreeNodes deviceTree;
  FillDeviceTree(deviceTree, repo.GetDeviceInfo());
  Section(text, "DeviceInfoView", deviceTree.Lines());
  for (const FeatureInstance* instance : {device.uart1, device.tmr1, device.tmr2}) {
    TTreeNodes controls;
    FillControlsTree(controls, *instance);
    Section(text, instance->GetName() + " ControlsTree", controls.Lines());
    Section(text, instance->GetName() + " ConflictListL", ConflictLines(*instance));
    Section(text, instance->GetName() + " ClaimListL", ClaimLines(*instance));
    Section(text, instance->GetName() + " PinsClaimedLB", PinNames(instance->GetClaimedPins()));
    Section(text, instance->GetName() + " PinsReleasedLB", PinNames(instance->GetReleasedPins()));
  }
  golden::ExpectGolden(text, "reports/testdata/debug_views.txt");
}

TEST(DebugViewText, EdgeCases) {
  reports_test::ConfiguredDevice device;
  Repository& repo = device.Repo();
  repo.GetFeatureInstances()->Add(new FeatureInstance("ORPHAN1", "ORPHAN", "1", nullptr));
  const ViewLines instances = InstanceListLines(&repo);
  EXPECT_EQ(instances[instances.size() - 2], "ORPHAN1");
  EXPECT_EQ(instances.back(), " NO FEATURE");
  // RA1: neither aliases beyond its own nor claims.
  const ViewLines pins = PinListLines(repo);
  const auto ra1 = std::find(pins.begin(), pins.end(), "2 RA1");
  ASSERT_NE(ra1, pins.end());
  EXPECT_EQ(std::vector<std::string>(ra1, ra1 + 5),
            (std::vector<std::string>{"2 RA1", "  Pin Aliases:", "    RA1", "  Claimants:", "    NONE."}));
  EXPECT_NE(std::find(pins.begin(), pins.end(), "4294967295 VDD"), pins.end());
  // A claim of bits 4 and 5: the highest bit first, the value shifted down.
  const ViewLines regs = RegListLines(repo);
  EXPECT_NE(std::find(regs.begin(), regs.end(), "     TMR1[5,4]  0001"), regs.end());
  EXPECT_NE(std::find(regs.begin(), regs.end(), "  Value=0x8006"), regs.end());

  EXPECT_EQ(FeatureListLines(nullptr), (ViewLines{"BAD", "REPOSITORY"}));
  EXPECT_EQ(InstanceListLines(nullptr), (ViewLines{"BAD", "REPOSITORY"}));
  EXPECT_EQ(ModifiedText(nullptr), "");
  EXPECT_EQ(ModifiedText(&repo), "modified");  // applying the instances set it
  repo.SetModified(false);
  EXPECT_EQ(ModifiedText(&repo), "clean");

  TTreeNodes tree;
  DeviceInfo empty;
  FillDeviceTree(tree, empty);
  EXPECT_EQ(tree.Lines().back(), "Temperature Ranges:  None");
  EXPECT_EQ(tree.Lines()[7], "  RAM:  4294967295");
  EXPECT_EQ(ConflictLines(*device.tmr2), ViewLines{"No Conflicts."});
}

}  // namespace
