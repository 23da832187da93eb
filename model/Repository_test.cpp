#include <gtest/gtest.h>

#include "model/Repository.h"
#include "testsupport/ModelFixture.h"

namespace {

TEST(RepositoryTest, CreatedOnceWithEmptyLists) {
  DeleteRepository();
  EXPECT_EQ(GetRepository(), nullptr);
  Repository* repository = GetOrCreateRepository();
  EXPECT_EQ(GetOrCreateRepository(), repository);
  EXPECT_EQ(GetRepository(), repository);
  EXPECT_EQ(repository->GetInterrupts()->Size(), 0u);
  EXPECT_EQ(repository->GetPins()->Size(), 0u);
  EXPECT_EQ(repository->GetRegisters()->Size(), 0u);
  EXPECT_EQ(repository->GetFeatureInstances()->GetInstances().Size(), 0u);
  EXPECT_TRUE(repository->GetFeatures().IsEmpty());
  EXPECT_FALSE(repository->IsModified());
  EXPECT_EQ(repository->GetProject(), nullptr);
  EXPECT_EQ(repository->GetDeviceInfo().GetName(), "<<not set>>");
  DeleteRepository();
  EXPECT_EQ(GetRepository(), nullptr);
  DeleteRepository();  // none: nothing happens
}

TEST(RepositoryTest, ListsAreReplaced) {
  ModelFixture fixture;
  Repository& repo = fixture.Repo();
  ResourceList<PinResource>* first = repo.CreatePins(3);
  ResourceList<PinResource>* second = repo.CreatePins(3);
  EXPECT_EQ(repo.GetPins(), second);
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(repo.GetPins()->Size(), 3u);
  (void)first;
  EXPECT_EQ(repo.CreateRegisters(2)->Size(), 2u);
  EXPECT_EQ(repo.CreateInterrupts(4)->Size(), 4u);
  FeatureInstances* instances = repo.CreateFeatureInstances();
  EXPECT_EQ(repo.GetFeatureInstances(), instances);
}

TEST(RepositoryTest, ReplacingResourcesTakesBackTheClaimsOnTheOldOnes) {
  ModelFixture fixture;
  fixture.SetPins({{"RB0", {"RB0"}}});
  fixture.SetRegisters({{"T1CON", "0000000000000000", {{"i1_ON", 1}}}});
  Feature* feature = fixture.AddFeature("TMR");
  fixture.AddChoice(feature, "mode", UserControl::TypeComboBox,
                    {{"on", "On", {ClaimSpec::Pin("RB0", kPinOutput), ClaimSpec::Register("i1_ON", 1)}}});
  FeatureInstance* tmr = fixture.AddInstance(feature, "1");
  tmr->Apply();
  ASSERT_EQ(tmr->FindUserControl("mode")->GetClaimants().Count(), 2u);
  fixture.SetPins({{"RB0", {"RB0"}}});
  fixture.SetRegisters({{"T1CON", "0000000000000000", {{"i1_ON", 1}}}});
  EXPECT_TRUE(tmr->FindUserControl("mode")->GetClaimants().IsEmpty());
  EXPECT_TRUE(tmr->GetClaimedPins().IsEmpty());
  EXPECT_TRUE(tmr->GetReleasedPins().IsEmpty());  // the old pins are gone
  tmr->Apply();  // claims the new resources
  EXPECT_EQ(fixture.Repo().GetPins()->At(0)->GetClaimants().Count(), 1u);
  EXPECT_EQ(fixture.Repo().GetRegisters()->At(0)->GetClaimants().Count(), 1u);
}

// The bit-field look-up answers from an index: fields added straight into a
// register's list after a look-up, and a new register list, must be found.
TEST(RepositoryTest, BitFieldLookUpFollowsTheRegisters) {
  ModelFixture fixture;
  Repository& repo = fixture.Repo();
  fixture.SetRegisters({{"T1CON", "", {{"i1_ON", 1}}}, {"T2CON", "", {{"i2_ON", 1}}}});
  EXPECT_EQ(repo.FindBitField("i3_ON"), nullptr);
  auto* late = new BitField("i3_ON", 16);
  late->SetRegister(repo.GetRegisters()->At(1));
  repo.GetRegisters()->At(1)->GetRegisterInfo().GetBitFields().Add(late);
  EXPECT_EQ(repo.FindBitField("i3_ON"), late);
  EXPECT_EQ(repo.FindBitField("i1_ON")->GetRegister(), repo.GetRegisters()->At(0));

  fixture.SetRegisters({{"T3CON", "", {{"i3_ON", 1}}}});
  ASSERT_NE(repo.FindBitField("i3_ON"), nullptr);
  EXPECT_EQ(repo.FindBitField("i3_ON")->GetRegister(), repo.GetRegisters()->At(0));
  EXPECT_EQ(repo.FindBitField("i1_ON"), nullptr);
}

// A field that a second register lists too goes once with the register
// list (the sanitizer build sees a second delete).
TEST(RepositoryTest, AFieldListedByTwoRegistersIsDeletedOnce) {
  ModelFixture fixture;
  Repository& repo = fixture.Repo();
  fixture.SetRegisters({{"T1CON", "", {{"i1_ON", 1}}}, {"T2CON", "", {{"i2_ON", 1}}}});
  BitField* shared = repo.FindBitField("i1_ON");
  ASSERT_NE(shared, nullptr);
  repo.GetRegisters()->At(1)->GetRegisterInfo().GetBitFields().Add(shared);
  EXPECT_EQ(repo.GetRegisters()->At(1)->GetRegisterInfo().GetBitFields().Count(), 2u);
  fixture.SetRegisters({{"T3CON", "", {{"i3_ON", 1}}}});
  EXPECT_EQ(repo.FindBitField("i1_ON"), nullptr);
  EXPECT_NE(repo.FindBitField("i3_ON"), nullptr);
}

TEST(RepositoryTest, LookUpsMatchExactlyAndTheFirstWins) {
  ModelFixture fixture;
  fixture.SetPins({{"RB0", {"AN0", "SHARED"}}, {"RB1", {"AN1", "SHARED"}}, {"RB2", {"RB2"}}});
  fixture.SetRegisters({{"T1CON", "", {{"i1_ON", 1}}}, {"T2CON", "", {{"i2_ON", 1}, {"i1_ON", 2}}}});
  fixture.SetInterrupts({{"_T1Interrupt", 3, "T1"}, {"_T1Interrupt", 4, "T1"}});
  Repository& repo = fixture.Repo();
  struct PinCase {
    const char* name;
    int index;  // -1: not found
  };
  const PinCase pins[] = {{"AN0", 0}, {"SHARED", 0}, {"AN1", 1}, {"RB2", 2}, {"RB0", -1}, {"an0", -1}};
  for (const PinCase& c : pins) {
    PinResource* expected = c.index < 0 ? nullptr : repo.GetPins()->At(static_cast<unsigned>(c.index));
    EXPECT_EQ(repo.FindPin(c.name), expected) << c.name;
  }
  EXPECT_EQ(repo.FindRegister("T2CON"), repo.GetRegisters()->At(1));
  EXPECT_EQ(repo.FindRegister("t2con"), nullptr);
  BitField* on = repo.FindBitField("i1_ON");
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(on->GetRegister(), repo.GetRegisters()->At(0));
  EXPECT_EQ(repo.FindBitField("i2_ON")->GetRegister(), repo.GetRegisters()->At(1));
  EXPECT_EQ(repo.FindBitField("i3_ON"), nullptr);
  EXPECT_EQ(repo.FindInterrupt("_T1Interrupt"), repo.GetInterrupts()->At(0));
  EXPECT_EQ(repo.FindInterrupt("_T2Interrupt"), nullptr);

  Feature* older = fixture.AddFeature("UART");
  Feature* newer = fixture.AddFeature("UART");
  EXPECT_EQ(repo.FindFeature("UART"), newer);
  EXPECT_NE(older, newer);
  EXPECT_EQ(repo.FindFeature("SPI"), nullptr);
  FeatureInstance* first = fixture.AddInstance(older, "1");
  fixture.AddInstance(newer, "1");
  EXPECT_EQ(repo.FindFeatureInstance("UART1"), first);
  EXPECT_EQ(repo.FindFeatureInstance("UART2"), nullptr);

  // Taking a feature off the list: the next of its name in the list's
  // order is found, then none.
  Feature* third = fixture.AddFeature("UART");
  ASSERT_TRUE(repo.GetFeatures().Remove(newer));
  EXPECT_EQ(repo.FindFeature("UART"), third);
  ASSERT_TRUE(repo.GetFeatures().Remove(third));
  EXPECT_EQ(repo.FindFeature("UART"), older);
  ASSERT_TRUE(repo.GetFeatures().Remove(older));
  EXPECT_EQ(repo.FindFeature("UART"), nullptr);
  EXPECT_TRUE(repo.GetFeatures().Add(third));
  EXPECT_EQ(repo.FindFeature("UART"), third);
  repo.GetFeatures().Add(older);
  repo.GetFeatures().Add(newer);
}

TEST(RepositoryTest, ModifiedStaysSetOnceAValueChanged) {
  ModelFixture fixture;
  Feature* feature = fixture.AddFeature("F");
  fixture.AddChoice(feature, "c", UserControl::TypeComboBox, {{"a", "A", {}}, {"b", "B", {}}});
  FeatureInstance* f1 = fixture.AddInstance(feature, "1");
  auto* c = static_cast<UserControlEnumeration*>(f1->FindUserControl("c"));
  EXPECT_FALSE(fixture.Repo().IsModified());
  UserAction* before = c->CurrentValue();
  c->SetByIndex(0);
  c->SetValue(before);
  EXPECT_TRUE(fixture.Repo().IsModified());
}

// Deleting a Repository in the middle of a configuration: conflicts,
// shared pins, register claims and placed instances. The sanitizer build
// shows that nothing leaks or dangles; a second load reuses nothing.
TEST(RepositoryTest, DeletingFreesAConfiguredDeviceAndReloads) {
  for (int load = 0; load < 2; ++load) {
    DeleteRepository();
    GetOrCreateRepository();
    ModelFixture* fixture = new ModelFixture();
    fixture->SetPins({{"RB0", {"RB0"}}, {"RB1", {"RB1"}}});
    fixture->SetRegisters({{"T1CON", "0000000000000000", {{"i1_ON", 1}, {"i2_ON", 1}}}});
    Feature* feature = fixture->AddFeature("TMR");
    fixture->AddChoice(feature, "mode", UserControl::TypeComboBox,
                       {{"on", "On",
                         {ClaimSpec::Pin("RB0", kPinOutput), ClaimSpec::Pin("RB1", kPinShared),
                          ClaimSpec::Register("i1_ON", 1)}},
                        {"off", "Off", {ClaimSpec::Register("i1_ON", 0)}}});
    fixture->AddEdit(feature, "period", "100", {ClaimSpec::Register("i%instance%_ON", 1)});
    int nodes[2] = {};
    FeatureInstance* instances[2];
    for (int i = 0; i < 2; ++i) {
      instances[i] = fixture->AddInstance(feature, std::to_string(i + 1));
      instances[i]->SetPlacedPeripheral(reinterpret_cast<PlacedPeripheral*>(&nodes[i]));
      instances[i]->Apply();
    }
    EXPECT_TRUE(instances[0]->HasConflicts());
    EXPECT_TRUE(instances[1]->HasConflicts());
    delete fixture;  // deletes the Repository
    EXPECT_EQ(GetRepository(), nullptr);
  }
}

}  // namespace
