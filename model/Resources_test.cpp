#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/ControlBinding.h"
#include "model/FeatureInstance.h"
#include "model/Resources.h"
#include "testsupport/ModelFixture.h"

namespace {

// Owners for claimants, each placed on its own fake node and in use.
struct Owners {
  explicit Owners(int n) {
    for (int i = 0; i < n; ++i) {
      instances.push_back(std::make_unique<FeatureInstance>("I" + std::to_string(i), "G", "", nullptr));
      instances.back()->SetPlacedPeripheral(reinterpret_cast<PlacedPeripheral*>(&nodes[i]));
      instances.back()->SetInUse(true);
    }
  }
  FeatureInstance* operator[](int i) { return instances[static_cast<size_t>(i)].get(); }
  int nodes[8] = {};
  std::vector<std::unique_ptr<FeatureInstance>> instances;
};

struct PinCase {
  const char* name;
  std::vector<std::uint8_t> directions;  // one claimant per owner
  bool conflict;
};

void PrintTo(const PinCase& c, std::ostream* os) { *os << c.name; }

class PinRuleTest : public ::testing::TestWithParam<PinCase> {};

TEST_P(PinRuleTest, ConflictUnlessEveryClaimIsShared) {
  const PinCase& c = GetParam();
  Owners owners(static_cast<int>(c.directions.size()));
  PinResource pin;
  std::vector<std::unique_ptr<PinClaimant>> claimants;
  for (size_t i = 0; i < c.directions.size(); ++i) {
    claimants.push_back(std::make_unique<PinClaimant>(owners[static_cast<int>(i)], nullptr, "RB0", c.directions[i]));
    pin.AddClaimant(claimants.back().get());
  }
  EXPECT_EQ(pin.CheckConflicts(), c.conflict);
  EXPECT_EQ(pin.HasConflicts(), c.conflict);
  for (size_t i = 0; i < claimants.size(); ++i) {
    EXPECT_EQ(pin.IsInConflict(claimants[i].get()), c.conflict);
    EXPECT_EQ(owners[static_cast<int>(i)]->HasConflicts(), c.conflict);
  }
  for (auto& claimant : claimants) pin.RemoveClaimant(claimant.get());
}

INSTANTIATE_TEST_SUITE_P(Cases, PinRuleTest,
                         ::testing::Values(PinCase{"OneOutput", {kPinOutput}, false},
                                           PinCase{"OneInput", {kPinInput}, false},
                                           PinCase{"TwoShared", {kPinShared, kPinShared}, false},
                                           PinCase{"SharedAndOutput", {kPinShared, kPinOutput}, true},
                                           PinCase{"SharedSharedInput", {kPinShared, kPinShared, kPinInput}, true},
                                           PinCase{"TwoInputs", {kPinInput, kPinInput}, true}),
                         [](const ::testing::TestParamInfo<PinCase>& info) { return info.param.name; });

TEST(PinResourceTest, ClaimAndReleaseMoveThePinBetweenTheOwnersLists) {
  Owners owners(2);
  PinResource pin;
  PinInfo info;
  info.SetName("RB3");
  pin.SetPinInfo(info);
  EXPECT_EQ(pin.GetName(), "RB3");
  PinClaimant a(owners[0], nullptr, "AN3", kPinOutput);
  PinClaimant b(owners[1], nullptr, "RB3", kPinInput);
  pin.AddClaimant(&a);
  pin.AddClaimant(&a);  // already listed: nothing changes
  EXPECT_EQ(pin.GetClaimants().Count(), 1u);
  EXPECT_EQ(a.GetResource(), &pin);
  EXPECT_TRUE(owners[0]->GetClaimedPins().Contains(&pin));
  pin.AddClaimant(&b);
  EXPECT_EQ(pin.FindClaimantOf(owners[1]), &b);
  EXPECT_TRUE(pin.CheckConflicts());

  // Removing empties the conflict list before OnRelease, and both owners
  // drop it.
  pin.RemoveClaimant(&b);
  EXPECT_FALSE(pin.HasConflicts());
  EXPECT_FALSE(owners[0]->HasConflicts());
  EXPECT_FALSE(owners[1]->HasConflicts());
  EXPECT_FALSE(owners[1]->GetClaimedPins().Contains(&pin));
  EXPECT_TRUE(owners[1]->GetReleasedPins().Contains(&pin));
  EXPECT_FALSE(pin.CheckConflicts());
  pin.RemoveClaimant(&b);  // not listed: nothing changes
  pin.RemoveClaimant(&a);
  EXPECT_TRUE(owners[0]->GetReleasedPins().Contains(&pin));
}

TEST(PinResourceTest, AnInstanceKeepsAPinWhileAnotherOfItsClaimsHoldsIt) {
  Owners owners(1);
  PinResource pin;
  PinClaimant first(owners[0], nullptr, "RB0", kPinShared);
  PinClaimant second(owners[0], nullptr, "RB0", kPinShared);
  pin.AddClaimant(&first);
  pin.AddClaimant(&second);
  pin.RemoveClaimant(&first);
  EXPECT_TRUE(owners[0]->GetClaimedPins().Contains(&pin));
  EXPECT_FALSE(owners[0]->GetReleasedPins().Contains(&pin));
  pin.RemoveClaimant(&second);
  EXPECT_FALSE(owners[0]->GetClaimedPins().Contains(&pin));
  EXPECT_TRUE(owners[0]->GetReleasedPins().Contains(&pin));
}

TEST(PinResourceTest, ConflictsChangeTheIconsOfPlacedInstances) {
  RecordingPlacedPeripheralHost host;
  Owners owners(2);
  PinResource pin;
  PinClaimant a(owners[0], nullptr, "RB0", kPinOutput);
  PinClaimant b(owners[1], nullptr, "RB0", kPinOutput);
  pin.AddClaimant(&a);
  pin.AddClaimant(&b);
  pin.CheckConflicts();
  ASSERT_FALSE(host.states.empty());
  EXPECT_EQ(host.states.back().second, kIconInConflict);
  host.states.clear();
  pin.RemoveClaimant(&b);
  pin.CheckConflicts();
  // The remaining claimant's owner is back to configured.
  bool firstBack = false;
  for (auto [node, state] : host.states)
    if (node == owners[0]->GetPlacedPeripheral()) firstBack = state == kIconConfigured;
  EXPECT_TRUE(firstBack);
  pin.RemoveClaimant(&a);
}

// A register claim: value and mask as 16-bit integers.
struct RegClaim {
  unsigned value, mask;
};

struct RegisterCase {
  const char* name;
  std::vector<RegClaim> claims;
  bool conflict;
  unsigned valueBits, totalMask;
  std::vector<bool> inConflict;
};

void PrintTo(const RegisterCase& c, std::ostream* os) { *os << c.name; }

class RegisterRuleTest : public ::testing::TestWithParam<RegisterCase> {};

TEST_P(RegisterRuleTest, ConflictWhenCommonBitsDiffer) {
  const RegisterCase& c = GetParam();
  Owners owners(static_cast<int>(c.claims.size()));
  RegisterResource reg;
  std::vector<std::unique_ptr<RegisterClaimant>> claimants;
  for (size_t i = 0; i < c.claims.size(); ++i) {
    RegisterBits value(16), mask(16);
    value.setFromInteger(c.claims[i].value);
    mask.setFromInteger(c.claims[i].mask);
    claimants.push_back(std::make_unique<RegisterClaimant>(owners[static_cast<int>(i)], nullptr, value, mask));
    reg.AddClaimant(claimants.back().get());
  }
  EXPECT_EQ(reg.CheckConflicts(), c.conflict);
  EXPECT_EQ(reg.GetValueBits().GetField(0, 15), c.valueBits);
  EXPECT_EQ(reg.GetTotalMask().GetField(0, 15), c.totalMask);
  for (size_t i = 0; i < claimants.size(); ++i) {
    EXPECT_EQ(reg.IsInConflict(claimants[i].get()), c.inConflict[i]) << "claimant " << i;
    EXPECT_EQ(owners[static_cast<int>(i)]->HasConflicts(), c.inConflict[i]) << "owner " << i;
  }
  for (auto& claimant : claimants) reg.RemoveClaimant(claimant.get());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegisterRuleTest,
    ::testing::Values(RegisterCase{"DisjointFields", {{0x1, 0x3}, {0x40, 0xC0}}, false, 0x41, 0xC3, {false, false}},
                      RegisterCase{"SameValueOnOneBit", {{0x8, 0x8}, {0x8, 0x8}}, false, 0x8, 0x8, {false, false}},
                      RegisterCase{"DifferentValueOnOneBit", {{0x8, 0x8}, {0x0, 0x8}}, true, 0x8, 0x8, {true, true}},
                      // The first collides with both others: all three are listed.
                      RegisterCase{"ThreeWay", {{0x1, 0x1}, {0x0, 0x1}, {0x2, 0x3}}, true, 0x3, 0x3,
                                   {true, true, true}},
                      // Only the overlapping pair collides; the disjoint claim stays clear.
                      RegisterCase{"OnePairOfThree", {{0x1, 0x1}, {0x0, 0x1}, {0x100, 0x100}}, true, 0x101, 0x101,
                                   {true, true, false}}),
    [](const ::testing::TestParamInfo<RegisterCase>& info) { return info.param.name; });

// The conflict list is the one every pair of claims builds in claim order
// (a claim's later partners, then the claim itself), and the value and the
// total mask are the OR of every claim's: also where no bit is contested,
// where values differ in size and where vectors are wider than a register.
TEST(RegisterResourceTest, TheConflictListIsWhatEveryPairGivesInClaimOrder) {
  // Bits given as a 16-bit pattern placed from bit `at` of a vector of
  // `size` bits (the mask `maskSize` bits).
  struct Claim {
    unsigned value, mask;
    std::uint32_t size = 16, maskSize = 16, at = 0;
  };
  auto bits = [](std::uint32_t size, unsigned pattern, std::uint32_t at) {
    RegisterBits b(size);
    for (std::uint32_t i = 0; i < 16; ++i)
      if (pattern >> i & 1u) b.Set(at + i, 1);
    return b;
  };
  std::vector<std::pair<std::string, std::vector<Claim>>> cases = {
      {"nothing contested", {{0x1, 0x3}, {0x4, 0xC}, {0x1, 0x1}, {0x30, 0x30}}},
      {"one contested bit among others", {{0x1, 0x1}, {0x2, 0x2}, {0x0, 0x3}, {0x8, 0x8}, {0x1, 0x1}}},
      {"two contested groups", {{0x1, 0x1}, {0x10, 0x10}, {0x0, 0x1}, {0x0, 0x10}, {0x11, 0x11}, {0x4, 0x4}}},
      {"values of different sizes", {{0x1, 0x1}, {0x1, 0x1, 8}, {0x2, 0x2}}},
      {"a mask wider than the values", {{0x0, 0x1, 16, 32, 16}, {0x0, 0x1, 16, 32, 16}, {0x1, 0x1}}},
      {"vectors wider than a register", {{0x1, 0x1, 150, 150, 140}, {0x0, 0x1, 150, 150, 140}, {0x2, 0x2, 150, 150}}},
  };
  // Small random claims on four bits, so that most sets have a contest.
  std::uint32_t seed = 12345;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int set = 0; set < 40; ++set) {
    std::vector<Claim> claims;
    for (unsigned n = 2 + next(7); n > 0; --n) {
      const unsigned mask = 1 + next(15);
      claims.push_back({next(16) & mask, mask});
    }
    cases.push_back({"random set " + std::to_string(set), claims});
  }
  for (const auto& [name, claims] : cases) {
    SCOPED_TRACE(name);
    Owners owners(static_cast<int>(claims.size()));
    RegisterResource reg;
    std::vector<std::unique_ptr<RegisterClaimant>> claimants;
    for (size_t i = 0; i < claims.size(); ++i) {
      const Claim& c = claims[i];
      claimants.push_back(std::make_unique<RegisterClaimant>(owners[static_cast<int>(i)], nullptr,
                                                             bits(c.size, c.value, c.at),
                                                             bits(c.maskSize, c.mask, c.at)));
      reg.AddClaimant(claimants.back().get());
    }
    ConflictList expected;  // prepends and refuses repeats, as the resource's list does
    RegisterBits value(reg.GetValueBits().GetSize()), mask(reg.GetTotalMask().GetSize());
    for (auto a = reg.GetClaimants().begin(); a != reg.GetClaimants().end(); ++a) {
      value.OrWith((*a)->GetValue());
      mask.OrWith((*a)->GetMask());
      bool any = false;
      for (auto b = std::next(a); b != reg.GetClaimants().end(); ++b)
        if ((*a)->ConflictsWith(**b)) {
          any = true;
          expected.Add(*b);
        }
      if (any) expected.Add(*a);
    }
    EXPECT_EQ(reg.CheckConflicts(), !expected.IsEmpty());
    EXPECT_EQ(std::vector<Claimant*>(reg.GetConflictList().begin(), reg.GetConflictList().end()),
              std::vector<Claimant*>(expected.begin(), expected.end()));
    for (const RegisterBits* got : {&reg.GetValueBits(), &reg.GetTotalMask()}) {
      const RegisterBits& want = got == &reg.GetValueBits() ? value : mask;
      EXPECT_TRUE(*got == want);
      EXPECT_EQ(got->GetLowestSet(), want.GetLowestSet());
      EXPECT_EQ(got->GetHighestSet(), want.GetHighestSet());
    }
    for (size_t i = 0; i < claimants.size(); ++i)
      EXPECT_EQ(owners[static_cast<int>(i)]->HasConflicts(), expected.Contains(claimants[i].get())) << i;
    for (auto& claimant : claimants) reg.RemoveClaimant(claimant.get());
  }
}

TEST(RegisterResourceTest, ValuesOfDifferentSizesConflict) {
  Owners owners(2);
  RegisterResource reg;
  RegisterBits narrow(8), wide(16), mask(16);
  RegisterClaimant a(owners[0], nullptr, narrow, mask);
  RegisterClaimant b(owners[1], nullptr, wide, mask);
  EXPECT_TRUE(a.ConflictsWith(b));
  a.SetFieldName("i1_ON");
  EXPECT_EQ(a.GetFieldName(), "i1_ON");
}

TEST(RegisterResourceTest, SetRegisterInfoPointsTheFieldsAtTheResource) {
  BitField on("i1_ON", 32);
  RegisterInfo info;
  info.SetName("T1CON");
  LinkedList<BitField> fields;
  fields.Add(&on);
  info.SetBitFields(fields);
  RegisterResource reg;
  reg.SetRegisterInfo(info);
  EXPECT_EQ(reg.GetName(), "T1CON");
  EXPECT_EQ(on.GetRegister(), &reg);
  EXPECT_EQ(reg.GetKind(), kRegisterResource);
  EXPECT_EQ(reg.GetTotalMask().GetSize(), 16u);
}

TEST(InterruptResourceTest, ConflictWhenASettingDiffersFromTheFirst) {
  Owners owners(3);
  InterruptResource vector;
  InterruptInfo info;
  info.SetName("_T1Interrupt");
  vector.SetInterruptInfo(info);
  EXPECT_EQ(vector.GetName(), "_T1Interrupt");
  EXPECT_EQ(vector.GetKind(), kInterruptResource);
  EXPECT_FALSE(vector.CheckConflicts());

  ISRHandler handler("_T1Interrupt", "0x1A");
  InterruptClaimant a(owners[0], nullptr, 4, 1, 0, handler);
  InterruptClaimant same(owners[1], nullptr, 4, 1, 0, handler);
  vector.AddClaimant(&a);
  vector.AddClaimant(&same);
  EXPECT_FALSE(vector.CheckConflicts());
  InterruptClaimant other(owners[2], nullptr, 4, 1, 0, ISRHandler("_T1Interrupt", "0x1C"));
  vector.AddClaimant(&other);
  EXPECT_TRUE(vector.CheckConflicts());
  EXPECT_TRUE(vector.IsInConflict(&other));
  // Every owner of the vector's claimants lists the conflict.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(owners[i]->HasConflicts()) << i;
  vector.RemoveClaimant(&other);
  vector.RemoveClaimant(&same);
  vector.RemoveClaimant(&a);
}

TEST(ResourceTest, AClaimantOfAnotherTypeIsRefused) {
  Owners owners(1);
  PinResource pin;
  RegisterBits bits(16);
  RegisterClaimant wrong(owners[0], nullptr, bits, bits);
  pin.AddClaimant(&wrong);
  EXPECT_TRUE(pin.GetClaimants().IsEmpty());
  EXPECT_EQ(wrong.GetResource(), nullptr);
}

}  // namespace
