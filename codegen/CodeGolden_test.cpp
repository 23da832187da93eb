// Generated source checked byte for byte against files under testdata/, for
// templates that use every line kind and action keyword on both families.
// PX_UPDATE_GOLDEN=1 rewrites the expected files after a deliberate change.
#include <gtest/gtest.h>

#include "codegen/CodeCompiler.h"
#include "codegen/CodegenTestFixture.h"
#include "platform/core/MessageBox.h"
#include "platform/xml/XmlDocument.h"

namespace {

using codegen_test::Device;

std::string TestData(const std::string& name) { return std::string(PX_SOURCE_DIR) + "/codegen/testdata/" + name; }

using golden::ExpectGolden;
using codegen_test::Joined;

struct GoldenCase {
  const char* name;
  const char* templateFile;
  const char* expectedFile;
  Device device;
};

const std::vector<GoldenCase>& GoldenCases() {
  static const std::vector<GoldenCase> cases = {
      {"Dsp",
       "dsp_template.xml",
       "dsp_expected.s",
       {"sxTEQ41F7250",
        "DSP16",
        "TQFP",
        80,
        {{"FOSC", "1100000100000111"},
         {"OSCCON", "0000000000000000", 0x0300, 0x0700},
         {"T1CON", "0000000000000000"},
         {"U1BRG", "0000000000000000", 0x1A2B, 0xFFFF},
         {"U1STA", "0000000000000000"},
         {"IPC0", "0100010001000100", 0x0001, 0x0007}}}},
      {"EightBit",
       "eightbit_template.xml",
       "eightbit_expected.asm",
       {"TEQ27F452",
        "MCU8",
        "PDIP",
        40,
        {{"CONFIG1", "0000000011001111"},
         {"OSCCON", "0000000000000000", 0x70, 0x70},
         {"T1CON", "0000000000000000"},
         {"SPBRG", "0000000000000000", 0x0119, 0xFFFF},
         {"TXSTA", "0000000000000010"},
         {"RCSTA", "0000000000000000"}}}},
  };
  return cases;
}

class GoldenTemplate : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenTemplate, GeneratesTheExpectedBytes) {
  RecordingMessageSink messages;
  XMLDocument document;
  ASSERT_TRUE(document.LoadFromFile(TestData(GetParam().templateFile))) << document.GetError();
  const CodeTemplate codeTemplate = ReadCodeTemplate(document);

  auto repository = codegen_test::MakeRepository(GetParam().device);
  CodeLines lines;
  Generate(lines, *repository, codeTemplate);
  ExpectGolden(Joined(lines), std::string("codegen/testdata/") + GetParam().expectedFile);
  EXPECT_TRUE(messages.Messages().empty());

  // The same configuration gives the same bytes on another run.
  auto again = codegen_test::MakeRepository(GetParam().device);
  CodeLines second;
  Generate(second, *again, codeTemplate);
  EXPECT_EQ(second, lines);
}

INSTANTIATE_TEST_SUITE_P(Families, GoldenTemplate, ::testing::ValuesIn(GoldenCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
