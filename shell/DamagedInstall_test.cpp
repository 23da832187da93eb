// The damage of an install that a load goes on past, found by the check
// before a session: each case breaks the small device on disk one way, and
// the check fails with a message that says what is wrong. Where the load
// has a message of its own, that message is the one said.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/ControlTestFixture.h"
#include "testsupport/DiskFixture.h"
#include "testsupport/FileText.h"

namespace {

constexpr char kDevice[] = "sxTEQ41F0001";
const std::string kDeviceFile = std::string("XML/") + kDevice + ".xml";

// The pictures the first load shows: the chip picture of the package (8
// pins) and the icons of the two built-ins it places.
const char* const kPictures[][2] = {{"Images/8-Pin TQFP.bmp", "Images/28-Pin SOIC.bmp"},
                                    {"Images/Oscillator.bmp", "Images/Oscillator.bmp"},
                                    {"Images/Interrupts.bmp", "Images/Interrupts.bmp"}};

// The small device, whole: every package it lists has its pin definitions,
// the fields that the built-in features claim are there, and so are the
// pictures.
void WriteWholeDevice(DiskFixture& disk) {
  disk.WriteAll(SmallDeviceDocuments(kDevice));
  for (const auto& [picture, bundled] : kPictures)
    disk.Write(picture, ReadWholeFile(std::string(PX_SOURCE_DIR) + "/data/install/dlls/" + bundled));
  ASSERT_TRUE(disk.Replace(kDeviceFile, "<package name=\"SOIC28\"/>", ""));
  std::string fields;
  int bit = 0;
  for (const char* key : {"INT0IE", "INT0EP", "ALTIVT", "NSTDIS", "OVATE", "OVBTE", "COVTE"})
    fields += "<bit key=\"" + std::string(key) + "\" mask=\"" + std::to_string(1 << bit++) + "\" desc=\"d\"/>";
  fields += "<bit key=\"INT0IP\" mask=\"3584\" desc=\"d\"/><bit key=\"IPL210\" mask=\"28672\" desc=\"d\"/>";
  ASSERT_TRUE(disk.Replace(std::string("XML/") + kDevice + "Regs.xml", "<note text=\"ignored\"/>",
                           "<reg key=\"INTCON\" addr=\"0x0080\" por=\"0000000000000000\">" + fields + "</reg>"));
}

HRESULT Check(TPXFormImpl& control, std::string& report) {
  BStr text;
  const std::u16string name = WideFromAnsi(kDevice);
  const HRESULT hr = control.LoadDeviceReport(name.c_str(), text.Out());
  report = text.Ansi();
  return hr;
}

TEST_F(ControlTest, AWholeInstallPassesTheCheck) {
  Create();
  DiskFixture disk;
  WriteWholeDevice(disk);
  std::string report;
  EXPECT_EQ(Check(*control, report), S_OK);
  EXPECT_NE(report.find("Messages: 0\n"), std::string::npos) << report;
}

TEST_F(ControlTest, TheCheckSaysEveryDamageOfTheInstallAndFails) {
  struct Case {
    const char* what;
    std::string file;
    const char* find;         // none: the file is removed, written with the replacement, or cut
    const char* replacement;
    const char* said;
    std::uintmax_t cut = 0;  // bytes cut off the end of the file
  };
  const std::string pins = "XML/sxTEQ41F TQFP44 PinsDefinitions.xml";
  const std::string registers = std::string("XML/") + kDevice + "Regs.xml";
  const Case cases[] = {
      {"two instances with one designator", kDeviceFile, "instance=\"2\" caption=\"Timer 2\"",
       "instance=\"1\" caption=\"Timer 2\"", "element \"feature\" at line 27: the instance Timer1 is listed before."},
      {"a designator that is no whole number", kDeviceFile, "instance=\"2\" caption=\"Timer 2\"",
       "instance=\"2.5\" caption=\"Timer 2\"",
       "the instance designator \"2.5\" is neither a whole number nor a port letter."},
      {"a claim value wider than its field", "XML/Timer.xml", "registerField=\"TON\" value=\"1\"",
       "registerField=\"TON\" value=\"10\"",
       "[Damaged Install] Value 2 does not fit in register field 'i1_TON' claimed in control enable of Timer1."},
      {"a claim value that is no base-2 number", "XML/Timer.xml", "registerField=\"TON\" value=\"1\"",
       "registerField=\"TON\" value=\"2\"",
       "element \"claimResource\" at line 8: attribute \"value\" \"2\" is no base-2 number: the claim sets 0."},
      {"a pin number below 1", pins, "number=\"1\" name=\"RB0\"", "number=\"-1\" name=\"RB0\"",
       "the pin number -1 is not one of the package's pins 1 to 8."},
      {"a pin number above the package's pins", pins, "number=\"8\"", "number=\"9\"",
       "the pin number 9 is not one of the package's pins 1 to 8."},
      {"a negative register address", registers, "addr=\"0x02C8\"", "addr=\"-1\"",
       "the address \"-1\" of the register PORTB is outside the device's addresses 0 to 0xFFFFFF."},
      {"a register address beyond the address space", registers, "addr=\"0x02C8\"", "addr=\"0x1000000\"",
       "the address \"0x1000000\" of the register PORTB is outside the device's addresses 0 to 0xFFFFFF."},
      {"a listed package without its pin definitions", "XML/sxTEQ41F PDIP40 PinsDefinitions.xml", nullptr, nullptr,
       "the package PDIP40 has no pin definitions file "},
      {"the code template missing", std::string("XML/") + kDevice + "Template.xml", nullptr, nullptr,
       "[File not Found Error] Error code template XML file: "},
      {"an optional feature's document missing", "XML/Uart.xml", nullptr, nullptr,
       "[File not Found Error] Error feature XML file: "},
      {"a required feature's document missing", "XML/Timer.xml", nullptr, nullptr,
       "[File not Found Error] Cannot continue without required feature.Error feature XML file: "},
      {"a feature document that cannot be read", "XML/Uart.xml", "<feature name", "<feature <name",
       "[Error] Error in XML file "},
      {"the chip picture missing", "Images/8-Pin TQFP.bmp", nullptr, nullptr,
       "[Error] Cannot open picture file '"},
      {"a chip picture that is no picture", "Images/8-Pin TQFP.bmp", nullptr, "BM not a bitmap",
       "8-Pin TQFP.bmp'."},
      {"a built-in's icon missing", "Images/Interrupts.bmp", nullptr, nullptr, "Images\\Interrupts.bmp'."},
      {"a chip picture cut short", "Images/8-Pin TQFP.bmp", nullptr, nullptr, "8-Pin TQFP.bmp'.", 1000},
  };
  Create();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DiskFixture disk;
    WriteWholeDevice(disk);
    if (c.find) {
      ASSERT_TRUE(disk.Replace(c.file, c.find, c.replacement));
    } else if (c.replacement) {
      disk.Write(c.file, c.replacement);
    } else if (c.cut) {
      const std::string path = disk.HostDataFolder() + c.file;
      std::filesystem::resize_file(path, std::filesystem::file_size(path) - c.cut);
    } else {
      disk.Remove(c.file);
    }
    std::string report;
    EXPECT_EQ(Check(*control, report), S_FALSE);
    EXPECT_NE(report.find(c.said), std::string::npos) << report;
  }
}

}  // namespace
