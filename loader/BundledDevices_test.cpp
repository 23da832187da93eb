// The devices installed with the plug-in load without a single message and
// without damage.
#include <gtest/gtest.h>

#include "loader/DeviceReport.h"
#include "loader/XMLContainer.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "testsupport/BundledInstall.h"

namespace {

struct Bundled {
  const char* device;
  const char* package;
  std::int32_t priorities;  // values of an interrupt priority setting
};

class BundledDevices : public ::testing::TestWithParam<Bundled> {
 protected:
  BundledInstallFolder install_;
};

TEST_P(BundledDevices, LoadWithoutMessages) {
  const Bundled& b = GetParam();
  RecordingMessageSink sink;
  Repository repository;
  TXMLContainer container;
  ASSERT_TRUE(container.LoadDevice(&repository, b.device));
  container.Close();
  for (const MessageRecord& m : sink.Messages()) ADD_FAILURE() << m.caption << ": " << m.text;
  // Nor with damage that the install's check would report.
  for (const AnsiString& finding : container.Findings()) ADD_FAILURE() << finding;
  for (const AnsiString& claim : ClaimsThatDoNotFit(repository)) ADD_FAILURE() << claim;

  DeviceInfo& info = repository.GetDeviceInfo();
  EXPECT_EQ(info.GetName(), b.device);
  EXPECT_EQ(info.GetPackageInfo().packageInUse, b.package);
  EXPECT_FALSE(info.GetPackageInfo().codeTemplatePath.empty());
  EXPECT_GT(info.GetTempRanges().Size(), 0u);
  ASSERT_NE(repository.GetPins(), nullptr);
  EXPECT_EQ(static_cast<std::int32_t>(repository.GetPins()->Size()), info.GetPinCount());
  EXPECT_GT(repository.GetRegisters()->Size(), 0u);
  EXPECT_GT(repository.GetInterrupts()->Size(), 0u);
  EXPECT_GT(repository.GetFeatures().Count(), 0u);
  EXPECT_GE(repository.GetFeatureInstances()->GetInstances().Size(), repository.GetFeatures().Count());
  // Every instance has the feature it was made from.
  for (FeatureInstance* instance : repository.GetFeatureInstances()->GetInstances())
    EXPECT_NE(instance->GetFeature(), nullptr) << instance->GetName();
  // Every priority setting follows the family's priorities.
  for (Feature* feature : repository.GetFeatures())
    for (UserControl* setting : feature->GetUserControls()) {
      auto* choice = dynamic_cast<UserControlEnumeration*>(setting);
      if (choice && setting->GetName().find("nterruptPriority") != std::string::npos) {
        EXPECT_LE(static_cast<std::int32_t>(choice->GetOptions().Count()), b.priorities)
            << feature->GetName() << "." << setting->GetName();
      }
    }
  // Field names are unique, so each claim finds exactly one field.
  std::set<std::string> names;
  for (RegisterResource* reg : *repository.GetRegisters())
    for (BitField* field : reg->GetRegisterInfo().GetBitFields())
      EXPECT_TRUE(names.insert(field->GetName()).second) << field->GetName() << " in " << reg->GetName();
}

INSTANTIATE_TEST_SUITE_P(Install, BundledDevices,
                         ::testing::Values(Bundled{"sxTEQ41F7250", "TQFP80", 8}, Bundled{"sxTEQ41F2011", "SPDIP28", 8},
                                           Bundled{"TEQ27F452", "DIP40", 2},
                                           Bundled{"TEQ27C452", "DIP40", 2}),
                         [](const ::testing::TestParamInfo<Bundled>& info) { return std::string(info.param.device); });

}  // namespace
