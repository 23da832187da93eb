#include "shell/Statproc.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/FileText.h"
#include "testsupport/ModelFixture.h"

namespace {

std::string ReadGolden(const std::string& name) {
  return ReadWholeFile(std::string(PX_SOURCE_DIR) + "/shell/testdata/" + name);
}

// Two UARTs and the built-in system instance that collide on a port pin, a
// pin without a port and a register field.
struct ConflictFixture : ::testing::Test {
  ModelFixture fx;
  RecordingPlacedPeripheralHost host;
  FeatureInstance* uart1 = nullptr;
  FeatureInstance* uart2 = nullptr;
  FeatureInstance* sys = nullptr;

  void SetUp() override {
    fx.SetPins({{"RF3", {"U1TX"}, 5}, {"VPP", {"PGM"}, 9}});
    fx.Repo().GetPins()->At(0)->GetPinInfo().SetPort("PORTF", 3);
    fx.SetRegisters({{"U1MODE", "0000000000000000", {{"iUART_EN", 0x8000}}}});
    Feature* uart = fx.AddFeature("UART");
    fx.AddChoice(uart, "mode", 0,
                 {{"on", "On", {ClaimSpec::Pin("U1TX", 1), ClaimSpec::Pin("PGM", 0), ClaimSpec::Register("iUART_EN", 1)}}});
    uart1 = fx.AddInstance(uart, "1");
    uart2 = fx.AddInstance(uart, "2");
    Feature* system = fx.AddFeature("<PX>_SYSTEM");
    fx.AddChoice(system, "debug", 0, {{"on", "On", {ClaimSpec::Register("iUART_EN", 0)}}});
    sys = fx.AddInstance(system, "_INSTANCE");
  }

  std::string Text(FeatureInstance* instance) {
    TStrings lines;
    WriteConflictLines(*instance, lines);
    return lines.Text();
  }
};

}  // namespace

TEST_F(ConflictFixture, NoConflictGivesNoText) {
  uart1->Apply();
  EXPECT_EQ(Text(uart1), "");
}

TEST_F(ConflictFixture, EveryConflictListGivesOneBlockSeparatedByAnEmptyLine) {
  uart1->Apply();
  uart2->Apply();
  EXPECT_EQ(Text(uart2), ReadGolden("conflict_two_uarts.txt"));
}

TEST_F(ConflictFixture, TheBuiltInInstanceIsNamedSys) {
  uart1->Apply();
  sys->Apply();
  EXPECT_EQ(Text(sys), ReadGolden("conflict_builtin.txt"));
  ASSERT_FALSE(sys->GetConflicts().IsEmpty());
  EXPECT_EQ(ClaimOwnerName(sys->GetConflicts().GetFirst()->GetFirst()), "SYS");
}
