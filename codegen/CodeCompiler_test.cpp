#include "codegen/CodeCompiler.h"

#include <gtest/gtest.h>

#include <memory>

#include "codegen/CodegenTestFixture.h"
#include "platform/core/MessageBox.h"

namespace {

constexpr const char* kDsp = "sxTEQ41F7250";
constexpr const char* kByte = "TEQ27F452";

using codegen_test::Reg;

std::unique_ptr<Repository> MakeDevice(const char* name, const std::vector<Reg>& regs = {}) {
  return codegen_test::MakeRepository({name, "Test", "TQFP", 80, regs});
}

CodeTemplateLine Action(const char* action, const char* reg, const char* value = "", const char* comment = "") {
  CodeTemplateLine line;
  line.kind = CodeTemplateLine::Kind::Action;
  line.action = action;
  line.reg = reg;
  line.value = value;
  line.comment = comment;
  return line;
}

CodeTemplateLine Label(const char* label, const char* code, const char* comment) {
  CodeTemplateLine line;
  line.kind = CodeTemplateLine::Kind::Label;
  line.label = label;
  line.hasCode = code != nullptr;
  line.code = code ? code : "";
  line.hasComment = comment != nullptr;
  line.comment = comment ? comment : "";
  return line;
}

CodeTemplateLine Literal(CodeTemplateLine::Kind kind, const char* text) {
  CodeTemplateLine line;
  line.kind = kind;
  line.code = line.include = line.comment = text;
  line.comment = kind == CodeTemplateLine::Kind::Code ? "not written" : text;
  return line;
}

CodeTemplate OneBlock(std::vector<CodeTemplateLine> lines) {
  CodeTemplate t;
  t.hasCodeBlock = true;
  t.blocks.push_back({"OSC", "Oscillator", std::move(lines)});
  return t;
}

// The generated lines after the header and the block's feature line.
CodeLines BodyOf(const CodeLines& all) {
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].rfind("; Feature=", 0) == 0) return CodeLines(all.begin() + static_cast<long>(i) + 1, all.end());
  return {};
}

// Regs shared by the cases: power-on value 3, then claims over it.
const std::vector<Reg> kRegs = {
    {"T1CON", "0000000000000011"},
    {"IPC0", "0000000000000011", 0x0000, 0x0001},  // claim clears bit 0
    {"U1BRG", "0000000000000011", 0xAB00, 0xFF00},
    {"ZERO", "0000000000000000"},
    {"SPBRG", "0000000000011001"},
};

struct StepCase {
  const char* name;
  const char* device;
  CodeTemplateLine line;
  CodeLines expected;  // 8-bit output also ends with the trailer, cut off here
};

const std::vector<StepCase>& StepCases() {
  using K = CodeTemplateLine::Kind;
  static const std::vector<StepCase> cases = {
      {"DspWriteLiteral", kDsp, Action("W", "T1CON", "0x1234"), {"", "\tMOV #0x1234, W0", "\tMOV W0, T1CON"}},
      {"DspWriteZeroWord", kDsp, Action("W", "T1CON", "0x0000"), {"", "\tCLR T1CON"}},
      {"DspWriteZeroDigits", kDsp, Action("W", "T1CON", "000"), {"", "\tCLR T1CON"}},
      {"DspWritePrefixOnlyIsLiteral", kDsp, Action("W", "T1CON", "0x"), {"", "\tMOV #0x, W0", "\tMOV W0, T1CON"}},
      {"DspWriteEmptyIsLiteral", kDsp, Action("W", "T1CON", ""), {"", "\tMOV #, W0", "\tMOV W0, T1CON"}},
      {"ByteWriteZero", kByte, Action("W", "T1CON", "0x0000"), {"", "\tclrf T1CON"}},
      {"ByteWriteLiteral", kByte, Action("W", "T1CON", "0x12"), {"", "\tmovlw 0x12", "\tmovwf T1CON"}},
      {"DspRead", kDsp, Action("R", "T1CON"), {"", "\tMOV T1CON, W0"}},
      {"ByteRead", kByte, Action("R", "T1CON"), {"", "\tmovf T1CON, W"}},
      {"DspWregPowerOn", kDsp, Action("WREG", "T1CON"), {"", "\tMOV #0x0003, W0", "\tMOV W0, T1CON"}},
      {"DspWregClaimOverPowerOn", kDsp, Action("WREG", "IPC0"), {"", "\tMOV #0x0002, W0", "\tMOV W0, IPC0"}},
      {"DspWregHighClaim", kDsp, Action("WREG", "U1BRG"), {"", "\tMOV #0xAB03, W0", "\tMOV W0, U1BRG"}},
      {"DspWregZero", kDsp, Action("WREG", "ZERO"), {"", "\tCLR ZERO"}},
      {"DspWregUnknownRegisterIsZero", kDsp, Action("WREG", "NOPE"), {"", "\tCLR NOPE"}},
      {"ByteWregZeroIsLiteral", kByte, Action("WREG", "ZERO"), {"", "\tmovlw 0x00", "\tmovwf ZERO"}},
      {"ByteWregLowByte", kByte, Action("WREG", "U1BRG"), {"", "\tmovlw 0x03", "\tmovwf U1BRG"}},
      {"DspConfigWord", kDsp, Action("WCFG", "T1CON"), {"", "\tconfig __T1CON, 0x0003"}},
      {"ByteConfigWordLowByte", kByte, Action("WCFG", "U1BRG"), {"", "\t__CONFIG _U1BRG, 0x03"}},
      {"DspLowByte", kDsp, Action("LREG.b_L", "U1BRG"), {"", "\tMOV.B #0x03, W0"}},
      {"DspHighByte", kDsp, Action("LREG.b_H", "U1BRG"), {"", "\tMOV.B #0xAB, W0"}},
      {"DspZeroHighByte", kDsp, Action("LREG.b_H", "T1CON"), {"", "\tCLR.B W0"}},
      {"ByteLowByte", kByte, Action("LREG.b_L", "SPBRG"), {"", "\tmovlw 0x19", "\tmovwf SPBRGL"}},
      {"ByteZeroHighByte", kByte, Action("LREG.b_H", "SPBRG"), {"", "\tclrf SPBRGH"}},
      {"StoreLowByteFromW", kDsp, Action("W.b_L", "U1BRG", "W0", "no comment"), {"", "\tMOV.B W0, U1BRGL"}},
      {"StoreHighByteFromW", kDsp, Action("W.b_H", "U1BRG", "W0"), {"", "\tMOV.B W0, U1BRGH"}},
      {"StoreLiteralToWorking", kDsp, Action("W.b_L", "W1", "0x12"), {"", "\tMOV.B #0x12, W1"}},
      {"UnknownKeywordEmitsNothing", kDsp, Action("w", "T1CON", "0x1234"), {}},
      {"ShortCommentInColumn41", kDsp, Action("WREG", "T1CON", "", "timer on"),
       {"", "\tMOV #0x0003, W0" + AnsiString(24, ' ') + "; timer on", "\tMOV W0, T1CON"}},
      {"LabelCodeComment", kDsp, Label("start", "nop", "go"), {"", "start:\tnop\t\t; go"}},
      {"LabelAlone", kDsp, Label("start", nullptr, nullptr), {"", "start:"}},
      {"LabelComment", kDsp, Label("start", nullptr, "go"), {"", "start:\t\t; go"}},
      {"CodeWithoutItsComment", kDsp, Literal(K::Code, "nop"), {"", "\tnop"}},
      {"Include", kDsp, Literal(K::Include, "common"), {"", "#include \"common.inc\""}},
      {"Comment", kDsp, Literal(K::Comment, "hello"), {"", "; hello"}},
  };
  return cases;
}

class CompileStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(CompileStep, EmitsTheStepAfterAnEmptyLine) {
  RecordingMessageSink messages;
  auto repository = MakeDevice(GetParam().device, kRegs);
  CodeLines out;
  Generate(out, *repository, OneBlock({GetParam().line}));
  CodeLines body = BodyOf(out);
  if (GetDeviceFamily(GetParam().device) == DeviceFamily::EightBit) {
    ASSERT_GE(body.size(), 4u);
    EXPECT_EQ(CodeLines(body.end() - 4, body.end()), (CodeLines{"", "\tGLOBAL PelorinStartup", "", "\tEND"}));
    body.resize(body.size() - 4);
  }
  EXPECT_EQ(body, GetParam().expected);
  EXPECT_TRUE(messages.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(All, CompileStep, ::testing::ValuesIn(StepCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompileHeader, DspHeaderAndSectionBeforeTheSecondBlock) {
  auto repository = MakeDevice(kDsp);
  CodeTemplate t = OneBlock({});
  t.blocks.push_back({"UART1", "Serial port", {}});
  CodeLines out;
  Generate(out, *repository, t);
  EXPECT_EQ(out, (CodeLines{"",
                            "; Initialization Code for sxTEQ41F7250, Family: Test control, Package: TQFP 80pins",
                            "",
                            ";**Note 1: Release 1 does not check POR**",
                            "",
                            ".include \"p41F7250.inc\"",
                            "",
                            ".GLOBAL _PelorinStartup",
                            "",
                            "; Feature=OSC - Oscillator",
                            "",
                            ".text",
                            "",
                            "_PelorinStartup:",
                            "",
                            "; Feature=UART1 - Serial port"}));
}

TEST(CompileHeader, ByteHeaderSectionAndTrailer) {
  auto repository = MakeDevice(kByte);
  CodeTemplate t = OneBlock({});
  t.blocks.push_back({"UART1", "Serial port", {}});
  CodeLines out;
  Generate(out, *repository, t);
  EXPECT_EQ(out, (CodeLines{"",
                            "; Initialization Code for TEQ27F452, Family: Test control, Package: TQFP 80pins",
                            "",
                            ";**Note 1: Release 1 does not check POR**",
                            "",
                            "#include P27F452.inc",
                            "",
                            "; Feature=OSC - Oscillator",
                            "",
                            "PX_CODE\tCODE",
                            "",
                            "PelorinStartup:",
                            "",
                            "; Feature=UART1 - Serial port",
                            "",
                            "\tGLOBAL PelorinStartup",
                            "",
                            "\tEND"}));
}

struct ShapeCase {
  const char* name;
  const char* device;
  bool hasCodeBlock;
  std::size_t blocks;
  std::size_t expectedLines;
};

// How much is generated for templates of different shapes.
class TemplateShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(TemplateShape, GeneratesTheExpectedLineCount) {
  auto repository = MakeDevice(GetParam().device);
  CodeTemplate t;
  t.hasCodeBlock = GetParam().hasCodeBlock;
  for (std::size_t i = 0; i < GetParam().blocks; ++i) t.blocks.push_back({"B", "C", {}});
  CodeLines out;
  Generate(out, *repository, t);
  EXPECT_EQ(out.size(), GetParam().expectedLines);
  for (std::size_t i = 0; i < out.size(); i += 2) EXPECT_EQ(out[i], "") << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(All, TemplateShape,
                         ::testing::Values(ShapeCase{"DspNoCodeBlockHeaderOnly", kDsp, false, 0, 8},
                                           ShapeCase{"ByteNoCodeBlockHeaderOnly", kByte, false, 0, 6},
                                           ShapeCase{"ByteEmptyCodeBlockTrailer", kByte, true, 0, 10},
                                           ShapeCase{"DspOneBlockNoSection", kDsp, true, 1, 10},
                                           ShapeCase{"DspThreeBlocks", kDsp, true, 3, 18},
                                           ShapeCase{"NeitherFamilyNothing", "XQ100", true, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompileAction, UnknownOpShowsItsCharacterCode) {
  RecordingMessageSink messages;
  auto repository = MakeDevice(kDsp, kRegs);
  CodeLines out;
  CodeCompiler compiler(out, *repository);
  compiler.CompileAction("T1CON", 'X', "0x1", 0xFFFF, "0");
  EXPECT_EQ(out, CodeLines{""});
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "Invalid operation '88' requested during compilation");
  EXPECT_EQ(messages.Messages()[0].caption, "Error");
  EXPECT_EQ(messages.Messages()[0].buttons, MessageButtons::Ok);
}

TEST(CompileAction, PartialMaskWritesUnderTheMask) {
  auto repository = MakeDevice(kDsp, kRegs);
  CodeLines out;
  CodeCompiler compiler(out, *repository);
  compiler.CompileAction("IEC0", 'W', "0x0030", 0x00F0, "0");
  ASSERT_EQ(out.size(), 11u);
  EXPECT_EQ(out[2], "\tMOV #00F0, W0  ; put mask in W0");
  EXPECT_EQ(out[3], "\tMOV #0x0030,  W1  ; put value in W1");
}

struct ValueCase {
  const char* text;
  bool zero;
};

TEST(CompileValues, ZeroValueTexts) {
  const ValueCase cases[] = {{"0", true},     {"000", true}, {"0x0", true},  {"0x0000", true}, {"", false},
                             {"0x", false},   {"0X0", false}, {"0x0x0", false}, {"01", false},   {"x0", false},
                             {" 0", false}};
  for (const auto& c : cases) EXPECT_EQ(IsZeroValue(c.text), c.zero) << '"' << c.text << '"';
}

TEST(CompileValues, FullMaskLooksAtTheLow16Bits) {
  EXPECT_TRUE(MaskIsFull(0xFFFF));
  EXPECT_TRUE(MaskIsFull(0x1FFFF));
  EXPECT_FALSE(MaskIsFull(0xFFFE));
  EXPECT_FALSE(MaskIsFull(0));
}

TEST(CompileValues, RegisterTextsHaveFixedDigits) {
  RegisterBits bits(16);
  EXPECT_EQ(FormatRegisterWord(bits), "0x0000");
  bits.setFromInteger(0xA05);
  EXPECT_EQ(FormatRegisterWord(bits), "0x0A05");
  EXPECT_EQ(FormatRegisterByte(bits, false), "0x05");
  EXPECT_EQ(FormatRegisterByte(bits, true), "0x0A");
  RegisterBits narrow(8);
  narrow.setFromInteger(0xFF);
  EXPECT_EQ(FormatRegisterByte(narrow, true), "0x00");
  EXPECT_EQ(FormatRegisterWord(narrow), "0x00FF");
}

}  // namespace
