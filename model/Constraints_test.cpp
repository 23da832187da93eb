#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Constraints.h"
#include "model/Repository.h"
#include "testsupport/ModelFixture.h"

namespace {

TEST(ExpandResourceNameTest, ReplacesTheInstanceToken) {
  ModelFixture fixture;
  Feature* feature = fixture.AddFeature("T");
  fixture.AddEdit(feature, "e", "");
  FeatureInstance* two = fixture.AddInstance(feature, "2");
  FeatureInstance* plain = fixture.AddInstance(feature, "");
  UserControl* inTwo = two->FindUserControl("e");
  UserControl* inPlain = plain->FindUserControl("e");
  struct Case {
    const char* text;
    const UserControl* control;
    const char* expected;
  };
  const Case cases[] = {
      {"i%instance%_ON", inTwo, "i2_ON"}, {"i%instance%_ON", inPlain, "i1_ON"}, {"i%instance%_ON", nullptr, "i1_ON"},
      {"RB%other%3", inTwo, "RB3"},       {"RB3", inTwo, "RB3"},                {"x%instance", inTwo, "x2"},
      {"50%", inTwo, "50"},               {"%%a", inTwo, "a"},                  {"", inTwo, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandResourceName(c.text, c.control), c.expected) << c.text;
}

TEST(ValueSourceTest, DescribeAndClone) {
  struct Case {
    std::uint8_t direction;
    const char* text;
  };
  const Case cases[] = {{0, "INPUT"}, {1, "OUTPUT"}, {2, "Unknown(2)"}, {3, "SHARED"}, {4, "Invalid"}, {9, "Unknown(9)"}};
  for (const Case& c : cases) {
    AbsolutePinConfigSource source(c.direction);
    std::unique_ptr<PinConfigSource> clone(source.Clone());
    EXPECT_EQ(clone->Describe(), c.text);
    EXPECT_EQ(clone->GetDirection(nullptr), c.direction);
  }
  AbsoluteRegisterConfigSource value(42);
  std::unique_ptr<RegisterConfigSource> copy(value.Clone());
  EXPECT_EQ(copy->GetValue(nullptr), 42u);
  EXPECT_EQ(copy->Describe(), "42");
  ResourceName name("RB%instance%");
  std::unique_ptr<ResourceNameSource> nameCopy(name.Clone());
  EXPECT_EQ(nameCopy->GetName(), "RB%instance%");
  EXPECT_EQ(nameCopy->Describe(), "RB%instance%");
}

TEST(ConstraintFactoryTest, MakesTheClaimOfTheDirection) {
  std::unique_ptr<ClaimPin> shared(MakePinClaim("RB0", kPinShared));
  std::unique_ptr<ClaimPin> output(MakePinClaim("RB1", kPinOutput));
  std::unique_ptr<ClaimRegister> reg(MakeRegisterClaim("i%instance%_ON", 1u));
  EXPECT_NE(dynamic_cast<SharedClaimPin*>(shared.get()), nullptr);
  EXPECT_EQ(dynamic_cast<SharedClaimPin*>(output.get()), nullptr);
  EXPECT_EQ(shared->Describe(), "ClaimPin(RB0,SHARED)");
  EXPECT_EQ(output->Describe(), "ClaimPin(RB1,OUTPUT)");
  EXPECT_EQ(reg->Describe(), "ClaimRegister(i%instance%_ON,1)");
  std::unique_ptr<PinClaimant> claimant(shared->MakeClaimant(nullptr, "RB0", kPinShared));
  EXPECT_NE(dynamic_cast<SharedPinClaimant*>(claimant.get()), nullptr);
  EXPECT_EQ(claimant->GetConstraint(), shared.get());
}

// Counts the sources destroyed, to show that a constraint deletes its
// sources through their bases.
int destroyedSources = 0;

class CountingSource : public RegisterConfigSourceMethod {
 public:
  explicit CountingSource(std::uint32_t value) : value_(value) {}
  ~CountingSource() override { ++destroyedSources; }
  std::uint32_t GetValue(UserControl* control) override {
    seen = control;
    return value_;
  }
  RegisterConfigSource* Clone() const override { return new CountingSource(value_); }
  AnsiString Describe() const override { return "CountingSource"; }

  UserControl* seen = nullptr;

 private:
  std::uint32_t value_;
};

TEST(ConstraintOwnershipTest, ConstraintsDeleteTheirSourcesThroughTheBase) {
  destroyedSources = 0;
  FeatureConstraint* claim = new ClaimRegister(new ResourceName("f"), new CountingSource(1));
  EXPECT_EQ(claim->Describe(), "ClaimRegister(f,CountingSource)");
  delete claim;
  EXPECT_EQ(destroyedSources, 1);
  RegisterConfigSource* source = new CountingSource(2);
  delete source;
  EXPECT_EQ(destroyedSources, 2);
}

// A device with pins RB0..RB2 and a register T1CON with fields ON (bit 0),
// MODE (bits 4-5) and the per-instance field i1_TCKPS (bits 8-9).
class ClaimTest : public ::testing::Test {
 protected:
  ClaimTest() {
    fixture.SetPins({{"RB0", {"RB0", "T1CK"}}, {"RB1", {"RB1"}}, {"RB2", {"RB2"}}});
    fixture.SetRegisters({{"T1CON",
                           "0000000000000000",
                           {{"i1_ON", 0x1}, {"i1_MODE", 0x30}, {"i1_TCKPS", 0x300}, {"i2_ON", 0x2}}}});
    feature = fixture.AddFeature("TMR");
  }
  PinResource* Pin(int i) { return fixture.Repo().GetPins()->At(static_cast<unsigned>(i)); }
  RegisterResource* Reg() { return fixture.Repo().GetRegisters()->At(0); }
  std::vector<std::string> Messages() { return fixture.MessageTexts(); }

  ModelFixture fixture;
  Feature* feature;
};

TEST_F(ClaimTest, ApplyingTwiceReusesTheClaimant) {
  fixture.AddCheck(feature, "enable", {ClaimSpec::Pin("T1CK", kPinInput), ClaimSpec::Register("i%instance%_ON", 1)});
  fixture.AddChoice(feature, "dummy", UserControl::TypeComboBox, {{"x", "X", {}}});
  FeatureInstance* tmr = fixture.AddInstance(feature, "1");
  auto* enable = static_cast<UserControlEnumeration*>(tmr->FindUserControl("enable"));
  enable->SetValue(enable->FindValue("enable"));
  tmr->Apply();
  tmr->Apply();
  EXPECT_EQ(Pin(0)->GetClaimants().Count(), 1u);
  EXPECT_EQ(Reg()->GetClaimants().Count(), 1u);
  EXPECT_EQ(enable->GetClaimants().Count(), 2u);
  PinClaimant* claimant = Pin(0)->GetClaimants().GetFirst();
  EXPECT_EQ(claimant->GetPinName(), "T1CK");
  EXPECT_EQ(claimant->GetDirection(), kPinInput);
  EXPECT_EQ(claimant->GetUserControl(), enable);
  EXPECT_EQ(Reg()->GetValueBits().GetField(0, 15), 1u);
  EXPECT_FALSE(Reg()->HasConflicts());
  EXPECT_TRUE(Messages().empty());
}

struct DuplicateCase {
  const char* name;
  std::uint8_t first, second;
  bool warns;
};

void PrintTo(const DuplicateCase& c, std::ostream* os) { *os << c.name; }

class DuplicatePinTest : public ClaimTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicatePinTest, TwoSettingsOfOneInstanceOnOnePin) {
  const DuplicateCase& c = GetParam();
  fixture.AddChoice(feature, "a", UserControl::TypeComboBox, {{"on", "On", {ClaimSpec::Pin("RB1", c.first)}}});
  fixture.AddChoice(feature, "b", UserControl::TypeComboBox, {{"on", "On", {ClaimSpec::Pin("RB1", c.second)}}});
  FeatureInstance* tmr = fixture.AddInstance(feature, "1");
  tmr->Apply();  // the instance holds its clones as a, b: a claims first
  EXPECT_EQ(Pin(1)->GetClaimants().Count(), c.warns ? 1u : 2u);
  EXPECT_FALSE(Pin(1)->HasConflicts());
  if (c.warns) {
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0],
              "Warning: Duplicate claim found in RB1 by TMR1.\nSecond claim ignored.\nFirst Control:  a\nThis "
              "Control:  b");
    EXPECT_EQ(fixture.Messages().Messages()[0].kind, MessageKind::Warning);
    EXPECT_TRUE(tmr->FindUserControl("b")->GetClaimants().IsEmpty());
  } else {
    EXPECT_TRUE(Messages().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DuplicatePinTest,
                         ::testing::Values(DuplicateCase{"BothOutputs", kPinOutput, kPinOutput, true},
                                           DuplicateCase{"BothShared", kPinShared, kPinShared, false},
                                           DuplicateCase{"SharedThenOutput", kPinShared, kPinOutput, true},
                                           DuplicateCase{"InputThenShared", kPinInput, kPinShared, true}),
                         [](const ::testing::TestParamInfo<DuplicateCase>& info) { return info.param.name; });

TEST_F(ClaimTest, MissingResourcesAreReportedAndNotClaimed) {
  fixture.AddChoice(feature, "pins", UserControl::TypeComboBox,
                    {{"on", "On", {ClaimSpec::Pin("RZ9", kPinOutput), ClaimSpec::Register("i%instance%_NONE", 1),
                                   ClaimSpec::Pin("RB2", kPinOutput)}}});
  FeatureInstance* tmr = fixture.AddInstance(feature, "1");
  tmr->Apply();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Error: Can't find pin 'RZ9' being claimed in control pins",
                                                  "Error: Can't find register 'i1_NONE' being claimed in control pins"}));
  EXPECT_EQ(fixture.Messages().Messages()[0].kind, MessageKind::Error);
  // The rest of the value's constraints still apply.
  EXPECT_EQ(Pin(2)->GetClaimants().Count(), 1u);
}

TEST_F(ClaimTest, AFieldValueIsShiftedToItsPlace) {
  fixture.AddChoice(feature, "mode", UserControl::TypeComboBox, {{"m3", "3", {ClaimSpec::Register("i1_MODE", 3)}}});
  FeatureInstance* tmr = fixture.AddInstance(feature, "1");
  tmr->Apply();
  RegisterClaimant* claimant = Reg()->GetClaimants().GetFirst();
  ASSERT_NE(claimant, nullptr);
  EXPECT_EQ(claimant->GetValue().GetField(0, 31), 0x30u);
  EXPECT_EQ(claimant->GetMask().GetField(0, 31), 0x30u);
  EXPECT_EQ(claimant->GetFieldName(), "i1_MODE");
  EXPECT_EQ(Reg()->GetValueBits().GetField(0, 15), 0x30u);
  EXPECT_EQ(Reg()->GetTotalMask().GetField(0, 15), 0x30u);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ClaimTest, AValueWiderThanItsFieldIsCutToTheFieldWithAWarning) {
  struct Case {
    std::uint32_t value;
    unsigned expected;
  };
  const Case cases[] = {{7, 0x30}, {4, 0x00}, {0x40000000u, 0x00}};
  for (const Case& c : cases) {
    ModelFixture fresh;
    fresh.SetRegisters({{"T1CON", "0000000000000000", {{"i1_MODE", 0x30}, {"i1_ON", 0x1}}}});
    Feature* f = fresh.AddFeature("TMR");
    fresh.AddChoice(f, "mode", UserControl::TypeComboBox, {{"v", "V", {ClaimSpec::Register("i1_MODE", c.value)}}});
    fresh.AddInstance(f, "1")->Apply();
    RegisterResource* reg = fresh.Repo().GetRegisters()->At(0);
    EXPECT_EQ(reg->GetValueBits().GetField(0, 15), c.expected) << c.value;
    ASSERT_EQ(fresh.Messages().Messages().size(), 1u) << c.value;
    EXPECT_EQ(fresh.MessageTexts()[0], "Warning: Value " + std::to_string(c.value) +
                                           " does not fit in register field 'i1_MODE' claimed in control mode.\n"
                                           "Only the bits of the field are set.");
  }
}

TEST_F(ClaimTest, CalculatorsAreAskedWithTheSettingBeingApplied) {
  auto* value = new UserAction("v");
  CountingSource source(2);
  value->GetConstraints().Add(MakeRegisterClaim("i%instance%_TCKPS", source));
  auto* setting = new UserControlEnumeration("prescale", "g", UserControl::TypeComboBox);
  setting->AddValue(value);
  feature->GetUserControls().Add(setting);
  FeatureInstance* tmr = fixture.AddInstance(feature, "1");
  tmr->Apply();
  EXPECT_EQ(Reg()->GetValueBits().GetField(8, 9), 2u);
  auto* clone = static_cast<CountingSource*>(
      static_cast<ClaimRegister*>(value->GetConstraints().GetFirst())->GetValueSource());
  EXPECT_EQ(clone->seen, tmr->FindUserControl("prescale"));
  EXPECT_NE(clone, &source);
}

TEST_F(ClaimTest, TwoInstancesWantingDifferentBitsConflictUntilOneReleases) {
  fixture.AddChoice(feature, "mode", UserControl::TypeComboBox,
                    {{"one", "1", {ClaimSpec::Register("i1_MODE", 1)}}, {"two", "2", {ClaimSpec::Register("i1_MODE", 2)}}});
  FeatureInstance* a = fixture.AddInstance(feature, "A");
  FeatureInstance* b = fixture.AddInstance(feature, "B");
  auto* modeB = static_cast<UserControlEnumeration*>(b->FindUserControl("mode"));
  modeB->SetValue(modeB->FindValue("two"));
  a->Apply();
  b->Apply();
  EXPECT_TRUE(Reg()->HasConflicts());
  EXPECT_TRUE(a->HasConflicts());
  EXPECT_TRUE(b->HasConflicts());
  b->Reset();
  EXPECT_FALSE(Reg()->HasConflicts());
  EXPECT_FALSE(a->HasConflicts());
  EXPECT_FALSE(b->HasConflicts());
  EXPECT_EQ(Reg()->GetClaimants().Count(), 1u);
  EXPECT_EQ(Reg()->GetValueBits().GetField(0, 15), 0x10u);
}

// Three placed instances on one field, A wanting 1 and B and C wanting 2.
// B's claim applied again shows every step at once when applied on its own;
// inside a refresh each changed icon is shown once when it closes.
TEST_F(ClaimTest, ApplyingAClaimAgainShowsTheIconsAsEachStepLeavesThem) {
  fixture.AddChoice(feature, "mode", UserControl::TypeComboBox,
                    {{"two", "2", {ClaimSpec::Register("i1_MODE", 2)}}, {"one", "1", {ClaimSpec::Register("i1_MODE", 1)}}});
  RecordingPlacedPeripheralHost host;
  int nodes[3] = {};
  FeatureInstance* instances[3];
  for (int i = 0; i < 3; ++i) {
    instances[i] = fixture.AddInstance(feature, std::string(1, static_cast<char>('A' + i)));
    instances[i]->SetPlacedPeripheral(reinterpret_cast<PlacedPeripheral*>(&nodes[i]));
    auto* mode = static_cast<UserControlEnumeration*>(instances[i]->FindUserControl("mode"));
    mode->SetValue(mode->FindValue(i == 0 ? "one" : "two"));
    instances[i]->Apply();
  }
  auto node = [&](int i) { return reinterpret_cast<PlacedPeripheral*>(&nodes[i]); };
  using States = std::vector<std::pair<PlacedPeripheral*, int>>;
  UserControl* modeB = instances[1]->FindUserControl("mode");
  const struct {
    bool inRefresh;
    States shown;
  } cases[] = {
      // Taken off: all three clear; A and C still collide; taken off their
      // list to be checked with B back; all three collide again.
      {false,
       {{node(1), kIconConfigured}, {node(2), kIconConfigured}, {node(0), kIconConfigured},
        {node(2), kIconInConflict}, {node(0), kIconInConflict}, {node(2), kIconConfigured},
        {node(0), kIconConfigured}, {node(2), kIconInConflict}, {node(1), kIconInConflict},
        {node(0), kIconInConflict}}},
      {true, {{node(2), kIconInConflict}, {node(1), kIconInConflict}, {node(0), kIconInConflict}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.inRefresh ? "inside a refresh" : "on its own");
    host.states.clear();
    if (c.inRefresh) {
      ConflictRefresh refresh;
      modeB->Apply(true, modeB);
    } else {
      modeB->Apply(true, modeB);
    }
    EXPECT_EQ(host.states, c.shown);
    for (FeatureInstance* instance : instances) EXPECT_TRUE(instance->HasConflicts()) << instance->GetName();
    EXPECT_EQ(Reg()->GetConflictList().Count(), 3u);
  }
}

// A claim keeps the field it found only while the registers stay: after
// the register list is replaced it finds the new field of the same name.
TEST_F(ClaimTest, AClaimFindsItsFieldAgainInNewRegisters) {
  fixture.AddChoice(feature, "mode", UserControl::TypeComboBox, {{"m1", "1", {ClaimSpec::Register("i1_MODE", 1)}}});
  FeatureInstance* tmr = fixture.AddInstance(feature, "1");
  tmr->Apply();
  EXPECT_EQ(Reg()->GetValueBits().GetField(0, 15), 0x10u);
  fixture.SetRegisters({{"T2CON", "0000000000000000", {{"i1_MODE", 0xC00}}}});
  tmr->Apply();
  EXPECT_EQ(Reg()->GetName(), "T2CON");
  EXPECT_EQ(Reg()->GetValueBits().GetField(0, 15), 0x400u);
  EXPECT_EQ(Reg()->GetClaimants().Count(), 1u);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ClaimTest, ReleaseWithoutAClaimDoesNothing) {
  std::unique_ptr<ClaimPin> claim(MakePinClaim("RB0", kPinOutput));
  claim->Release(nullptr);
  UserControlEdit detached("e", "g", UserControl::TypeEdit);
  claim->Release(&detached);
  EXPECT_FALSE(claim->Apply(&detached));  // no instance: nothing happens
  EXPECT_TRUE(Pin(0)->GetClaimants().IsEmpty());
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
