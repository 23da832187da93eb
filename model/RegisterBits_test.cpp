#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/RegisterBits.h"
#include "model/RegisterInfo.h"
#include "model/Resources.h"
#include "platform/core/MessageBox.h"

namespace {

TEST(RegisterBitsTest, KeepsLowestAndHighestExact) {
  RegisterBits bits(16);
  EXPECT_EQ(bits.GetLowestSet(), 16u);
  EXPECT_EQ(bits.GetHighestSet(), 16u);
  struct Step {
    unsigned bit;
    std::uint8_t value;
    unsigned lowest, highest;
  };
  const Step steps[] = {{3, 1, 3, 3}, {9, 1, 3, 9}, {3, 0, 9, 9}, {9, 0, 16, 16}, {15, 1, 15, 15}, {0, 1, 0, 15},
                        {20, 1, 0, 15}};
  for (const Step& s : steps) {
    bits.Set(s.bit, s.value);
    EXPECT_EQ(bits.GetLowestSet(), s.lowest) << "after Set(" << s.bit << "," << int(s.value) << ")";
    EXPECT_EQ(bits.GetHighestSet(), s.highest) << "after Set(" << s.bit << "," << int(s.value) << ")";
  }
  EXPECT_EQ(bits.Get(20), 0);
}

TEST(RegisterBitsTest, AllOnesAndRecompute) {
  RegisterBits ones(8, 1);
  EXPECT_EQ(ones.GetLowestSet(), 0u);
  EXPECT_EQ(ones.GetHighestSet(), 7u);
  ones.ClearAll();
  EXPECT_EQ(ones.GetField(0, 7), 0u);
  EXPECT_EQ(ones.GetLowestSet(), 8u);
  EXPECT_EQ(ones.GetHighestSet(), 8u);
  RegisterBits wide(150);  // bits on the heap
  wide.Set(3, 1);
  wide.Set(140, 1);
  wide.ClearAll();
  EXPECT_EQ(wide.Get(140), 0);
  EXPECT_EQ(wide.GetLowestSet(), 150u);
  EXPECT_EQ(wide.GetHighestSet(), 150u);
  RegisterBits zero(12);
  zero.Recompute();
  EXPECT_EQ(zero.GetLowestSet(), 0u);
  EXPECT_EQ(zero.GetHighestSet(), 12u);
  // Clearing a bit from the state Recompute leaves stays within the bits.
  zero.Set(0, 0);
  EXPECT_EQ(zero.GetLowestSet(), 12u);
  EXPECT_EQ(zero.GetHighestSet(), 12u);
}

TEST(RegisterBitsTest, IntegerFormsAndFields) {
  RegisterBits sixteen(16);
  sixteen.setFromInteger(0x5);
  EXPECT_EQ(sixteen.Get(0), 1);
  EXPECT_EQ(sixteen.Get(1), 0);
  EXPECT_EQ(sixteen.Get(2), 1);

  RegisterBits forty(40);
  forty.SetRange(32, 39, 1);
  forty.setFromInteger(0xFFFFFFFFu);
  EXPECT_EQ(forty.GetField(32, 39), 0xFFu);  // bits 32..39 kept
  forty.setFromInteger(0);
  EXPECT_EQ(forty.GetField(0, 40), 0u);
  EXPECT_EQ(forty.GetField(32, 39), 0xFFu);

  RegisterBits wide(40);
  wide.SetRange(0, 39, 1);
  EXPECT_EQ(wide.GetField(0, 40), 0xFFFFFFFFu);  // at most 32 bits

  RegisterBits field(16);
  field.Set(4, 1);
  field.Set(6, 1);
  struct Case {
    unsigned from, to, expected;
  };
  const Case cases[] = {{4, 7, 5}, {20, 25, 0}, {6, 6, 1}, {0, 15, 0x50}, {7, 4, 0}};
  for (const Case& c : cases) EXPECT_EQ(field.GetField(c.from, c.to), c.expected) << c.from << ".." << c.to;
}

TEST(RegisterBitsTest, OrAndAndCompare) {
  RegisterBits a(16), b(16), small(4);
  a.setFromInteger(0x00F0);
  b.setFromInteger(0x0F00);
  small.setFromInteger(0xF);
  a.OrWith(b);
  EXPECT_EQ(a.GetField(0, 15), 0x0FF0u);
  a.OrWith(small);  // only the common low bits
  EXPECT_EQ(a.GetField(0, 15), 0x0FFFu);

  RegisterBits result(20);
  result.setFromInteger(0x48000);
  a.And(result, b);
  EXPECT_EQ(result.GetField(0, 19), 0x40F00u);  // bit 18 lies above the others' sizes: kept

  RegisterBits x(16), y(16), mask(16), other(8);
  x.setFromInteger(0x00FF);
  y.setFromInteger(0x0F0F);
  mask.setFromInteger(0x000F);
  EXPECT_TRUE(RegisterBits::EqualUnderMask(x, y, mask));
  mask.setFromInteger(0x00F0);
  EXPECT_FALSE(RegisterBits::EqualUnderMask(x, y, mask));
  RegisterBits none(8);
  EXPECT_FALSE(RegisterBits::EqualUnderMask(other, x, none));
  EXPECT_FALSE(x == y);
  RegisterBits copy(x);
  EXPECT_TRUE(copy == x);
  copy = copy;
  EXPECT_TRUE(copy == x);
  EXPECT_EQ(copy.GetLowestSet(), 0u);
  EXPECT_EQ(copy.GetHighestSet(), 7u);
}

// The integer form leaves the bits, the lowest and the highest set bit as
// setting its bits one at a time from bit 0 does, from every kind of start:
// no bits, bits below and above the 32 it writes, and the state Recompute
// leaves when no bit is set, with a bit set afterwards.
TEST(RegisterBitsTest, IntegerFormSetsAsBitByBit) {
  struct Start {
    const char* what;
    std::vector<std::uint32_t> bits;
    bool recomputedFirst;
  };
  const Start starts[] = {
      {"no bits", {}, false}, {"two bits", {3, 9}, false}, {"a bit above 32", {35}, false},
      {"recomputed empty, then a bit", {5}, true},
  };
  const std::uint32_t values[] = {0, 1, 0x8000, 0xFFFF, 0x12345678u, 0x80000000u};
  for (std::uint32_t size : {8u, 16u, 40u}) {
    for (const Start& start : starts) {
      for (std::uint32_t value : values) {
        RegisterBits bits(size);
        if (start.recomputedFirst) bits.Recompute();
        for (std::uint32_t i : start.bits) bits.Set(i, 1);
        RegisterBits expected(bits);
        for (std::uint32_t i = 0; i < 32 && i < size; ++i) expected.Set(i, (value >> i) & 1u);
        bits.setFromInteger(value);
        SCOPED_TRACE(std::string(start.what) + ", size " + std::to_string(size) + ", value " + std::to_string(value));
        EXPECT_TRUE(bits == expected);
        EXPECT_EQ(bits.GetLowestSet(), expected.GetLowestSet());
        EXPECT_EQ(bits.GetHighestSet(), expected.GetHighestSet());
      }
    }
  }
}

// OR keeps the lowest and highest set bit as setting each 1 in turn would,
// taking only the bits below the receiving vector's size.
TEST(RegisterBitsTest, OrWithKeepsLowestAndHighest) {
  struct Case {
    const char* what;
    std::uint32_t size, otherSize;
    std::vector<std::uint32_t> bits, otherBits;
    std::uint32_t lowest, highest;
  };
  const Case cases[] = {
      {"into no bits", 16, 16, {}, {3, 9}, 3, 9},
      {"nothing to add", 16, 16, {}, {}, 16, 16},
      {"below and above", 16, 16, {5}, {1, 12}, 1, 12},
      {"inside", 16, 16, {1, 12}, {5}, 1, 12},
      {"beyond the size dropped", 16, 32, {4}, {2, 20}, 2, 4},
      {"only beyond the size", 16, 32, {}, {20}, 16, 16},
      {"narrower other", 32, 8, {30}, {7}, 7, 30},
      {"wide, in the third word", 150, 150, {70}, {140, 65}, 65, 140},
  };
  for (const Case& c : cases) {
    RegisterBits a(c.size), b(c.otherSize);
    for (std::uint32_t i : c.bits) a.Set(i, 1);
    for (std::uint32_t i : c.otherBits) b.Set(i, 1);
    a.OrWith(b);
    EXPECT_EQ(a.GetLowestSet(), c.lowest) << c.what;
    EXPECT_EQ(a.GetHighestSet(), c.highest) << c.what;
    for (std::uint32_t i : c.otherBits) EXPECT_EQ(a.Get(i), i < c.size ? 1 : 0) << c.what << " bit " << i;
  }
}

// EqualUnderMasks gives what EqualUnderMask gives under the AND of the two
// masks made as a bit set of the first vector's size.
TEST(RegisterBitsTest, EqualUnderTwoMasksAsUnderTheirAnd) {
  struct Case {
    const char* what;
    std::uint32_t sizeA, sizeB, sizeMaskA, sizeMaskB;
    std::uint32_t differing;  // the one bit where a and b differ
    std::uint32_t maskBits;   // set in both masks, besides the differing bit in maskA
    bool inMaskB;             // maskB covers the differing bit too
    bool equal;
  };
  const Case cases[] = {
      {"bit in both masks", 16, 16, 16, 16, 3, 0x00F0, true, false},
      {"bit in one mask only", 16, 16, 16, 16, 3, 0x00F0, false, true},
      {"values of different sizes", 8, 16, 16, 16, 20, 0x0001, false, false},
      {"bit above the narrower mask", 16, 16, 16, 8, 12, 0x0001, true, true},
      {"bit above the values", 8, 8, 16, 16, 12, 0x0001, true, true},
      {"wide vectors, bit in the third word", 150, 150, 150, 150, 140, 0x0003, true, false},
      {"wide values, narrow masks", 150, 150, 16, 16, 140, 0x0003, true, true},
      // values that differ only above bit 31 of a word
      {"wide vectors, bit 40", 48, 48, 48, 48, 40, 0x0001, true, false},
      {"wide vectors, bit 63", 64, 64, 64, 64, 63, 0x0001, true, false},
      {"wide vectors, bit 100", 150, 150, 150, 150, 100, 0x0003, true, false},
      {"wide vectors, bit 40 in one mask only", 48, 48, 48, 48, 40, 0x0001, false, true},
  };
  for (const Case& c : cases) {
    RegisterBits a(c.sizeA), b(c.sizeB), maskA(c.sizeMaskA), maskB(c.sizeMaskB);
    a.Set(c.differing, 1);
    for (RegisterBits* mask : {&maskA, &maskB}) mask->setFromInteger(c.maskBits);
    maskA.Set(c.differing, 1);
    if (c.inMaskB) maskB.Set(c.differing, 1);
    RegisterBits common(a.GetSize());
    maskA.And(common, maskB);
    EXPECT_EQ(RegisterBits::EqualUnderMasks(a, b, maskA, maskB), c.equal) << c.what;
    EXPECT_EQ(RegisterBits::EqualUnderMask(a, b, common), c.equal) << c.what;
  }
}

TEST(RegisterBitsTest, ResizeDropsTheBits) {
  RegisterBits bits(16, 1);
  bits.Resize(8);
  EXPECT_EQ(bits.GetSize(), 8u);
  EXPECT_EQ(bits.GetField(0, 7), 0u);
  EXPECT_EQ(bits.GetLowestSet(), 8u);
  EXPECT_EQ(DefaultRegisterBits.GetSize(), 16u);
}

TEST(BitFieldTest, MaskGivesShiftAndWidth) {
  BitField field("i1_MODE", 32);
  RegisterBits mask(32);
  mask.setFromInteger(0x0070);
  field.SetMask(mask);
  EXPECT_EQ(field.GetLowestBit(), 4u);
  EXPECT_EQ(field.GetHighestBit(), 6u);
  EXPECT_EQ(field.GetRegister(), nullptr);
  EXPECT_EQ(field.GetDescription(), "");
}

// A field made from its mask has the bits, and the lowest and highest set
// bit, that setting a copy of the mask gives, made on the heap or in a pool;
// its description lives in its own room until another is set.
TEST(BitFieldTest, MadeFromAMaskAsASetMaskGives) {
  ObjectPool pool;
  for (ObjectPool* from : {static_cast<ObjectPool*>(nullptr), &pool})
    for (std::uint32_t mask : {0u, 1u, 0x8000u, 0x80000000u, 0xFFFFFFFFu, 0xF0u, 0x101u}) {
      const std::string description =
          "bit " + std::to_string(mask) + " of a description too long for a string's own room";
      BitField* made = BitField::Make("F", mask, description, from);
      RegisterBits bits(32);
      bits.setFromInteger(mask);
      BitField set("F", 32);
      set.SetMask(bits);
      EXPECT_TRUE(made->GetMask() == set.GetMask()) << mask;
      EXPECT_EQ(made->GetMask().GetField(0, 31), mask);
      EXPECT_EQ(made->GetLowestBit(), set.GetLowestBit()) << mask;
      EXPECT_EQ(made->GetHighestBit(), set.GetHighestBit()) << mask;
      EXPECT_EQ(made->GetName(), "F");
      EXPECT_EQ(made->GetDescription(), description);
      made->SetDescription(made->GetDescription().substr(4));
      EXPECT_EQ(made->GetDescription(), description.substr(4));
      made->SetDescription("");
      EXPECT_EQ(made->GetDescription(), "");
      delete made;
    }
}

TEST(RegisterInfoTest, DefaultsAndAssignmentReversesFields) {
  RegisterInfo info;
  EXPECT_EQ(info.GetName(), "unspecified");
  EXPECT_EQ(info.GetValueBits().GetSize(), 16u);
  BitField a("a", 32), b("b", 32);
  LinkedList<BitField> fields;
  fields.Add(&a);
  fields.Add(&b);  // visiting order b, a
  info.SetBitFields(fields);
  EXPECT_EQ(info.GetBitFields().GetFirst(), &a);
  info.SetName("T1CON");
  info.SetPORValue("0000000000000000");
  RegisterInfo copy;
  copy = info;
  EXPECT_EQ(copy.GetName(), "T1CON");
  EXPECT_EQ(copy.GetBitFields().GetFirst(), &b);
  EXPECT_EQ(copy.GetPORValue(), "0000000000000000");
}

// Computes the initial value of a register with the POR text, claimed value
// and mask given (as 16-bit integers).
struct InitCase {
  const char* por;
  unsigned value, mask;
  unsigned expectedSize, expected;
  bool warns;
};

void PrintTo(const InitCase& c, std::ostream* os) { *os << '"' << c.por << "\" value " << c.value << " mask " << c.mask; }

class InitValueTest : public ::testing::TestWithParam<InitCase> {};

TEST_P(InitValueTest, ClaimedBitsOverThePowerOnValue) {
  const InitCase& c = GetParam();
  RecordingMessageSink messages;
  RegisterResource reg;
  RegisterInfo info;
  info.SetName("R");
  info.SetPORValue(c.por);
  reg.SetRegisterInfo(info);
  reg.GetValueBits().setFromInteger(c.value);
  reg.GetTotalMask().setFromInteger(c.mask);
  RegisterBits result(3, 1);
  reg.GetInitValue(result);
  EXPECT_EQ(result.GetSize(), c.expectedSize);
  EXPECT_EQ(result.GetField(0, 31), c.expected);
  ASSERT_EQ(messages.Messages().size(), c.warns ? 1u : 0u);
  if (c.warns) {
    EXPECT_EQ(messages.Messages()[0].kind, MessageKind::Warning);
    EXPECT_EQ(messages.Messages()[0].caption, "Warning");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InitValueTest,
    ::testing::Values(InitCase{"0000000000000011", 0, 0, 16, 3, false},        // nothing claimed
                      InitCase{"0000000000000011", 0, 1, 16, 2, false},        // bit 0 claimed as 0
                      InitCase{"1000000000000000", 0x0100, 0x0300, 16, 0x8100, false},
                      InitCase{"xx1x000000000000", 0, 0, 16, 0x2000, false},  // only "1" is a one
                      InitCase{"00000011", 0, 0, 8, 3, true},                 // short text: 8 bits
                      InitCase{"00000001", 0x0002, 0x0002, 8, 3, true},
                      // A longer text: its last characters still give the low bits.
                      InitCase{"111100000000000000000101", 0, 0, 16, 5, true}));

TEST(InitValueTest, WarningNamesTheCounts) {
  RecordingMessageSink messages;
  RegisterResource reg;
  RegisterInfo info;
  info.SetName("OSCCON");
  info.SetPORValue("00000000");
  reg.SetRegisterInfo(info);
  RegisterBits result;
  reg.GetInitValue(result);
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text,
            "Inconsistent number of bits between claimed bit value and POR value.\nin register OSCCON\n"
            "\nPOR value bit count 8 bits.\nAttempting to claim 16 bits.\nDefined bit count 16 bits."
            "\nUsing first 8 bits for code generation.");
}

}  // namespace
