#include "reports/ReportLines.h"

#include <gtest/gtest.h>

#include <memory>

#include "reports/ReportsTestFixture.h"
#include "testsupport/Golden.h"

namespace {

std::string Joined(const ReportLines& lines) {
  std::string text;
  for (const AnsiString& line : lines) text += line + "\n";
  return text;
}

struct GoldenCase {
  const char* file;
  ReportLines (*build)(const Repository&);
};

ReportLines SfrByName(const Repository& r) { return SfrReportLines(r, true); }
ReportLines SfrByAddress(const Repository& r) { return SfrReportLines(r, false); }

// Every report of the small configuration, line for line.
TEST(ReportLines, EachReportMatchesItsGoldenFile) {
  reports_test::ConfiguredDevice device;
  const GoldenCase cases[] = {{"pins.txt", PinsReportLines},
                              {"sfr_by_name.txt", SfrByName},
                              {"sfr_by_address.txt", SfrByAddress},
                              {"interrupts.txt", InterruptsReportLines},
                              {"setup.txt", SetupReportLines}};
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.file);
    golden::ExpectGolden(Joined(c.build(device.Repo())), std::string("reports/testdata/") + c.file);
  }
  EXPECT_TRUE(device.fixture.MessageTexts().empty());
}

// The edge cases the golden files hold, spelled out.
TEST(ReportLines, GoldenEdgeCases) {
  reports_test::ConfiguredDevice device;
  const ReportLines pins = PinsReportLines(device.Repo());
  EXPECT_EQ(pins.size(), 5u);  // RA1 has no claim and no line
  EXPECT_EQ(pins[3], "4294967295, VDD, <PX>_SYSTEM_FEATURE_INSTANCE-VDD  ");
  EXPECT_EQ(pins[2], "1, RA0, <PX>_SYSTEM_FEATURE_INSTANCE-AN0  TMR1-AN0  ");

  const ReportLines interrupts = InterruptsReportLines(device.Repo());
  ASSERT_EQ(interrupts.size(), 4u);  // INT1 (unclaimed register) and the missing field give none
  EXPECT_EQ(interrupts[2], "0x000030, _U1TXInterrupt, U1TXInterrupt, UART1  ");
  EXPECT_EQ(interrupts[3], "0x000022, <ISR NAME NOT SET>, T2Interrupt, ");

  const ReportLines setup = SetupReportLines(device.Repo());
  for (const AnsiString& line : setup) {
    EXPECT_EQ(line.find("TMR2"), std::string::npos);
    EXPECT_EQ(line.find("<PX>"), std::string::npos);
    EXPECT_EQ(line.find("hidden"), std::string::npos);
    EXPECT_EQ(line.find("disabled"), std::string::npos);
  }
}

struct Claim {
  std::uint32_t value;
  std::uint32_t mask;
  std::uint32_t width = 16;
};

struct ValueCase {
  std::vector<Claim> claims;  // in claim-list order
  const char* text;
};

TEST(ReportLines, FormatRegisterValue) {
  const ValueCase cases[] = {
      {{}, "0x????, uuuu|uuuu|uuuu|uuuu"},
      {{{0x0001, 0x0001}}, "0x???1, uuuu|uuuu|uuuu|uuu1"},
      {{{0x0001, 0xFFFF}}, "0x0001, 0000|0000|0000|0001"},
      {{{0x000A, 0x000F}}, "0x???A, uuuu|uuuu|uuuu|1010"},
      {{{0xF000, 0xF000}}, "0xF???, 1111|uuuu|uuuu|uuuu"},
      {{{0x0000, 0x0100}}, "0x?0??, uuuu|uuu0|uuuu|uuuu"},
      {{{0x0006, 0x0006}}, "0x???6, uuuu|uuuu|uuuu|u11u"},
      // Overlapping claims: the later one in list order decides.
      {{{0x0050, 0x00F0}, {0x00A3, 0x00FF}}, "0x??A3, uuuu|uuuu|1010|0011"},
      {{{0x00A3, 0x00FF}, {0x0050, 0x00F0}}, "0x??53, uuuu|uuuu|0101|0011"},
      // Bits beyond a claim's width are not in its mask; bits above 15 are not shown.
      {{{0x00FF, 0xFFFF, 8}}, "0x??FF, uuuu|uuuu|1111|1111"},
      {{{0xFFFF0001, 0xFFFF0001, 32}}, "0x???1, uuuu|uuuu|uuuu|uuu1"},
      {{{0x1234, 0x0FF0}, {0xBEEF, 0xF00F}}, "0xB23F, 1011|0010|0011|1111"},
  };
  for (const ValueCase& c : cases) {
    std::vector<std::unique_ptr<RegisterClaimant>> claims;
    RegisterResource reg;
    for (auto it = c.claims.rbegin(); it != c.claims.rend(); ++it) {
      RegisterBits value(it->width), mask(it->width);
      value.setFromInteger(it->value);
      mask.setFromInteger(it->mask);
      claims.push_back(std::make_unique<RegisterClaimant>(nullptr, nullptr, value, mask));
      reg.AddClaimant(claims.back().get());
    }
    EXPECT_EQ(FormatRegisterValue(reg), c.text) << c.text;
  }
}

TEST(ReportLines, SfrLineByAddressText) {
  const struct {
    const char* address;
    const char* byName;     // null: no line
    const char* byAddress;
  } cases[] = {
      {"0x020C", "R, 0x020C, ", "0x020c, R, "},
      {"0XF80000", "R, 0XF80000, ", "0xf80000, R, "},
      {"010", "R, 010, ", "0x0008, R, "},
      {"12", "R, 12, ", "0x000c, R, "},
      {" 0x10 ", "R,  0x10 , ", "0x0010, R, "},
      {"0", nullptr, nullptr},
      {"", nullptr, nullptr},
      {"0x", nullptr, nullptr},
      {"0x12G", nullptr, nullptr},
      {"09", nullptr, nullptr},
      {"-1", nullptr, nullptr},
      {"0x100000000", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    RegisterResource reg;
    RegisterInfo info;
    info.SetName("R");
    info.SetGroup("G");
    info.SetAddress(c.address);
    reg.SetRegisterInfo(info);
    const std::string tail = "0x????, uuuu|uuuu|uuuu|uuuu (G)";
    for (const bool byName : {true, false}) {
      const char* expected = byName ? c.byName : c.byAddress;
      AnsiString line = "kept";
      EXPECT_EQ(FormatSfrLine(reg, line, byName), expected != nullptr) << c.address;
      EXPECT_EQ(line, expected ? expected + tail : "kept") << c.address;
    }
  }
}

// The exchange sort is not stable: of keys 2, 2, 1 the two equal ones come
// out reversed, by address and by name alike; names compare without regard
// to case, in the same order on every machine.
TEST(ReportLines, SfrSortWithEqualKeys) {
  ModelFixture fixture;
  fixture.SetRegisters({{"A", "", {}, "G", "2"}, {"B", "", {}, "G", "2"}, {"C", "", {}, "G", "1"}});
  auto names = [&](bool byName) {
    std::string order;
    for (const RegisterResource* reg : SortedRegisters(fixture.Repo(), byName)) order += reg->GetName() + " ";
    return order;
  };
  EXPECT_EQ(names(false), "C B A ");

  fixture.SetRegisters({{"tmr", "", {}, "G", "1"}, {"TMR", "", {}, "G", "2"}, {"adc", "", {}, "G", "3"}});
  EXPECT_EQ(names(true), "adc TMR tmr ");

  fixture.SetRegisters({{"ipc1", "", {}}, {"IEC0", "", {}}, {"_TMR", "", {}}, {"Z9", "", {}}, {"z10", "", {}},
                        {"adcon", "", {}}});
  EXPECT_EQ(names(true), "_TMR adcon IEC0 ipc1 z10 Z9 ");
}

TEST(ReportLines, CompareNamesFoldsAsciiOnly) {
  EXPECT_EQ(CompareNames("abc", "ABC"), 0);
  EXPECT_LT(CompareNames("ab", "abc"), 0);
  EXPECT_GT(CompareNames("b", "A"), 0);
  EXPECT_GT(CompareNames("Z", "["), 0);  // folded to "z", which comes after "[" (the bytes would not)
  EXPECT_GT(CompareNames("\xB5s", "zs"), 0);  // other bytes keep their byte order
  EXPECT_NE(CompareNames("\xC0", "\xE0"), 0);
}

TEST(ReportLines, SetupOfOneInstance) {
  reports_test::ConfiguredDevice device;
  ReportLines lines;
  AddInstanceSetup(*device.tmr2, lines);
  EXPECT_EQ(Joined(lines), "TMR2\n    Prescaler:  1:8\n    Gated:  disable\n    Mode:  <no caption> mode\n");
}

}  // namespace
