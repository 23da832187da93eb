#include "codegen/CodeGenerator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "codegen/Sxteq41fCodeGenerator.h"
#include "codegen/Teq27fCodeGenerator.h"

namespace {

enum class Family { Dsp, EightBit };

std::unique_ptr<CodeGenerator> MakeEmitter(Family family, CodeLines* out) {
  if (family == Family::Dsp) return std::make_unique<sxTEQ41FCodeGenerator>(out);
  return std::make_unique<TEQ27FCodeGenerator>(out);
}

struct OperationCase {
  const char* name;
  Family family;
  std::function<void(CodeGenerator&)> call;
  CodeLines expected;
  bool passesThrough = false;  // EmitLine: copied unchanged, never commented
};

const std::vector<OperationCase>& OperationCases() {
  static const std::vector<OperationCase> cases = {
      {"DspRead", Family::Dsp, [](CodeGenerator& g) { g.ReadRegister("PORTB"); }, {"\tMOV PORTB, W0"}},
      {"DspClear", Family::Dsp, [](CodeGenerator& g) { g.ClearRegister("TRISB"); }, {"\tCLR TRISB"}},
      {"DspClearByteIgnoresRegister", Family::Dsp, [](CodeGenerator& g) { g.ClearByte("U1BRGL"); }, {"\tCLR.B W0"}},
      {"DspConfigWord", Family::Dsp, [](CodeGenerator& g) { g.ConfigWord("FOSC", "0x1234"); },
       {"\tconfig __FOSC, 0x1234"}},
      {"DspLiteral", Family::Dsp, [](CodeGenerator& g) { g.WriteLiteral("T1CON", "0x8000"); },
       {"\tMOV #0x8000, W0", "\tMOV W0, T1CON"}},
      {"DspLiteralByteOnlyLoadsW0", Family::Dsp, [](CodeGenerator& g) { g.WriteLiteralByte("U1BRGL", "0x1F"); },
       {"\tMOV.B #0x1F, W0"}},
      {"DspMasked", Family::Dsp, [](CodeGenerator& g) { g.WriteMasked("IEC0", "00F0", "0x0030"); },
       {"", "\tMOV #00F0, W0  ; put mask in W0", "\tMOV #0x0030,  W1  ; put value in W1",
        "\tAND  W0, W1, W1     ; AND mask and value to clear extra bits", "",
        "\tCOM  W0, W0         ; COMPLIMENT the mask", "\tAND IEC0, W0  ; AND out the bits we don't want", "",
        "\tIOR W1, W0, W0      ; OR in the bits we do want",
        "\tMOV W0, IEC0 ; put the whole value back to the register"}},
      {"DspBitClear", Family::Dsp, [](CodeGenerator& g) { g.BitClear("SR", "5"); }, {"\tBCLR SR, #5"}},
      {"DspBitSet", Family::Dsp, [](CodeGenerator& g) { g.BitSet("SR", "5"); }, {"\tBSET SR, #5"}},
      {"DspLine", Family::Dsp, [](CodeGenerator& g) { g.EmitLine("; text"); }, {"; text"}, true},
      {"DspEmptyLine", Family::Dsp, [](CodeGenerator& g) { g.EmitLine(""); }, {""}, true},
      {"ByteRead", Family::EightBit, [](CodeGenerator& g) { g.ReadRegister("PORTB"); }, {"\tmovf PORTB, W"}},
      {"ByteClear", Family::EightBit, [](CodeGenerator& g) { g.ClearRegister("TRISB"); }, {"\tclrf TRISB"}},
      {"ByteClearByteNamesRegister", Family::EightBit, [](CodeGenerator& g) { g.ClearByte("SPBRGH"); },
       {"\tclrf SPBRGH"}},
      {"ByteConfigWord", Family::EightBit, [](CodeGenerator& g) { g.ConfigWord("CONFIG1", "0x3F"); },
       {"\t__CONFIG _CONFIG1, 0x3F"}},
      {"ByteLiteral", Family::EightBit, [](CodeGenerator& g) { g.WriteLiteral("T1CON", "0x81"); },
       {"\tmovlw 0x81", "\tmovwf T1CON"}},
      {"ByteLiteralByte", Family::EightBit, [](CodeGenerator& g) { g.WriteLiteralByte("SPBRG", "0x19"); },
       {"\tmovlw 0x19", "\tmovwf SPBRG"}},
      {"ByteMasked", Family::EightBit, [](CodeGenerator& g) { g.WriteMasked("INTCON", "00C0", "0x40"); },
       {"\tmovf INTCON, W", "\txorlw 0x40", "\tandlw 00C0", "\txorwf INTCON, F"}},
      {"ByteBitClear", Family::EightBit, [](CodeGenerator& g) { g.BitClear("STATUS", "5"); }, {"\tbcf STATUS, 5"}},
      {"ByteBitSet", Family::EightBit, [](CodeGenerator& g) { g.BitSet("STATUS", "5"); }, {"\tbsf STATUS, 5"}},
      {"ByteLine", Family::EightBit, [](CodeGenerator& g) { g.EmitLine("\tnop"); }, {"\tnop"}, true},
  };
  return cases;
}

class EmitterOperation : public ::testing::TestWithParam<OperationCase> {};

TEST_P(EmitterOperation, EmitsTheFamilysLinesWithoutComment) {
  CodeLines out;
  auto emitter = MakeEmitter(GetParam().family, &out);
  GetParam().call(*emitter);
  EXPECT_EQ(out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(All, EmitterOperation, ::testing::ValuesIn(OperationCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The comment goes on the first line of a step only; EmitLine never takes it.
TEST_P(EmitterOperation, CommentGoesOnTheFirstLineOnly) {
  CodeLines out;
  auto emitter = MakeEmitter(GetParam().family, &out);
  emitter->SetComment("c");
  GetParam().call(*emitter);
  CodeLines expected = GetParam().expected;
  if (!GetParam().passesThrough) {
    expected[0].resize(40, ' ');
    expected[0] += "; c";
  }
  EXPECT_EQ(out, expected);
}

struct LayoutCase {
  const char* name;
  std::size_t lineLength;
  std::size_t commentLength;
};

AnsiString CommentOf(std::size_t n) {
  AnsiString c;
  for (std::size_t i = 0; i < n; ++i) c += static_cast<char>('a' + i % 26);
  return c;
}

class CommentLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CommentLayout, PlacesTheCommentByLengths) {
  const auto& p = GetParam();
  const AnsiString comment = CommentOf(p.commentLength);
  const AnsiString kept = comment.substr(0, 80);

  CodeLines out;
  TEQ27FCodeGenerator emitter(&out);
  emitter.SetComment(comment);
  EXPECT_EQ(emitter.GetComment(), kept);

  // ClearRegister's only line is "\tclrf " + reg: a first line of any length.
  const AnsiString prefix = "\tclrf ";
  const AnsiString reg = p.lineLength > prefix.size() ? AnsiString(p.lineLength - prefix.size(), 'R') : "";
  const AnsiString first = prefix + reg;
  emitter.ClearRegister(reg);

  CodeLines expected;
  if (kept.empty()) {
    expected = {first};
  } else if (kept.size() <= 36 && first.size() <= 40) {
    expected = {first + AnsiString(40 - first.size(), ' ') + "; " + kept};
  } else if (kept.size() <= 36) {
    expected = {first + " ; " + kept};
  } else {
    expected = {AnsiString(20, ' ') + "; " + kept, first};
  }
  EXPECT_EQ(out, expected);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, CommentLayout,
                         ::testing::Values(LayoutCase{"NoComment", 10, 0}, LayoutCase{"Short10", 10, 36},
                                           LayoutCase{"Line40", 40, 36}, LayoutCase{"Line41", 41, 36},
                                           LayoutCase{"Comment37", 10, 37}, LayoutCase{"Comment37Long", 41, 37},
                                           LayoutCase{"Comment80", 10, 80}, LayoutCase{"Comment100Cut", 10, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// Exact texts at the boundaries, written out so that a fault in the expected
// values above cannot hide one in the code.
TEST(CommentLayoutText, BoundaryLinesByHand) {
  CodeLines out;
  sxTEQ41FCodeGenerator emitter(&out);
  const AnsiString c36 = "abcdefghijklmnopqrstuvwxyz0123456789";
  ASSERT_EQ(c36.size(), 36u);

  emitter.SetComment(c36);
  emitter.ClearRegister("ABCD");  // "\tCLR ABCD": 9 characters
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], "\tCLR ABCD" + AnsiString(31, ' ') + "; " + c36);
  EXPECT_EQ(out[0].find(';'), 40u);

  out.clear();
  emitter.SetComment(c36 + "!");
  emitter.WriteLiteral("T1CON", "0x8000");
  EXPECT_EQ(out, (CodeLines{"                    ; " + c36 + "!", "\tMOV #0x8000, W0", "\tMOV W0, T1CON"}));

  out.clear();
  emitter.SetComment("short");
  emitter.WriteMasked("IEC0", "00F0", "0x0030");
  ASSERT_EQ(out.size(), 10u);
  EXPECT_EQ(out[0], AnsiString(40, ' ') + "; short");
  EXPECT_EQ(out[4], "");
  EXPECT_EQ(out[7], "");
}

TEST(CommentLayoutText, CommentStaysUntilSetAgain) {
  CodeLines out;
  TEQ27FCodeGenerator emitter(&out);
  emitter.SetComment("one");
  emitter.ClearRegister("A");
  emitter.ClearRegister("B");
  emitter.SetComment("");
  emitter.ClearRegister("C");
  EXPECT_EQ(out, (CodeLines{"\tclrf A" + AnsiString(33, ' ') + "; one", "\tclrf B" + AnsiString(33, ' ') + "; one",
                            "\tclrf C"}));
}

}  // namespace
