// Every message of a device load and whether the load stops or goes on,
// over the small device on disk with one fault put in per case. Faulty and
// hostile documents fail with a message and never crash.
#include <gtest/gtest.h>

#include "loader/XMLContainer.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "testsupport/DiskFixture.h"

namespace {

const std::string kDevice = "sxTEQ41F0001";
const std::string kDeviceFile = "XML/" + kDevice + ".xml";
const std::string kRegs = "XML/" + kDevice + "Regs.xml";
const std::string kInts = "XML/" + kDevice + "Ints.xml";
const std::string kPins = "XML/sxTEQ41F TQFP44 PinsDefinitions.xml";
const std::string kTimer = "XML/Timer.xml";
const std::string kRemove = "<remove>";
const std::string kTruncate = "<truncate>";

struct Edit {
  std::string file;
  std::string find;  // kRemove deletes the file, kTruncate cuts it in half
  std::string replacement;
};

struct Message {
  std::string caption;
  std::string text;  // "<data>": the data folder as composed; "<host>": as a host path; "*": any text
};

struct Case {
  const char* name;
  std::vector<Edit> edits;
  bool loads;
  std::vector<Message> messages;
  std::string device = kDevice;
  std::string selectedPackage = "<<not set>>";
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

bool Glob(const std::string& pattern, const std::string& text) {
  std::size_t star = pattern.find('*');
  if (star == std::string::npos) return pattern == text;
  if (text.compare(0, star, pattern, 0, star) != 0) return false;
  std::string rest = pattern.substr(star + 1);
  for (std::size_t at = star; at <= text.size(); ++at)
    if (Glob(rest, text.substr(at))) return true;
  return false;
}

std::string Expand(std::string text, const DiskFixture& disk) {
  for (auto [token, value] : {std::pair<std::string, std::string>{"<data>", disk.DataFolder()},
                              std::pair<std::string, std::string>{"<host>", disk.HostDataFolder()}})
    for (std::size_t at; (at = text.find(token)) != std::string::npos;) text.replace(at, token.size(), value);
  return text;
}

const char* const kFileNotFound = "File not Found Error";
const char* const kNodeNotFound = "Node not Found Error";
const std::string kRefused = " is refused: a link names a file of the XML folder without any path.";

std::vector<Case> Cases() {
  const std::string regsError = "Error in XML file <host>XML/" + kDevice + "Regs.xml: ";
  const std::string timerError = "Error in XML file <host>XML/Timer.xml: ";
  const std::string deviceError = "Error in XML file <host>XML/" + kDevice + ".xml: ";
  return {
      {"clean load", {}, true, {}},
      // The device file.
      {"device file missing", {{kDeviceFile, kRemove, ""}}, false,
       {{kFileNotFound, "System XML file <data>XML\\" + kDevice + ".xml not found and/or device " + kDevice +
                            " not currently supported."}}},
      {"device name leaving the data folder", {}, false,
       {{kFileNotFound, "System XML file <data>XML\\..\\XML\\" + kDevice + ".xml not found and/or device ..\\XML\\" +
                            kDevice + " not currently supported."}},
       "..\\XML\\" + kDevice},
      {"no operating temperature",
       {{kDeviceFile, "<operatingTemperature>", "<temperatures>"},
        {kDeviceFile, "</operatingTemperature>", "</temperatures>"}},
       false,
       {{kNodeNotFound, "Error - temperature information not found."},
        {kFileNotFound, "Error in building device information XML."}}},
      {"device attribute missing", {{kDeviceFile, "rev=\"A1\"", ""}}, false,
       {{"Error", deviceError + "element \"device\" at line 2: attribute \"rev\" is missing."},
        {kFileNotFound, "Error in building device information XML."}}},
      {"range without minmax", {{kDeviceFile, "<freq minmax=\"0..30\"/>", "<freq/>"}}, false,
       {{"Error", deviceError + "element \"freq\" at line 6: attribute \"minmax\" is missing."},
        {kFileNotFound, "Error in building device information XML."}}},
      {"memory size not a number", {{kDeviceFile, "RAM=\"2048\"", "RAM=\"2k\""}}, false,
       {{"Error", deviceError + "element \"memory\" at line 12: attribute \"RAM\" is not a number: \"2k\"."},
        {kFileNotFound, "Error in building device information XML."}}},
      {"no memory element", {{kDeviceFile, "<memory ", "<memories "}}, false,
       {{"Error", deviceError + "element \"device\" at line 2: element \"memory\" is missing."},
        {kFileNotFound, "Error in building device information XML."}}},
      // Links that only warn.
      {"no code template", {{kDeviceFile, "<codeTemplate ", "<template "}}, true,
       {{kNodeNotFound, "Error - code template file link not found and/or device not currently supported."}}},
      {"code template without name", {{kDeviceFile, "<codeTemplate name", "<codeTemplate file"}}, true,
       {{kFileNotFound, "Error - code template file link not found and/or device not currently supported."}}},
      {"code template file missing", {{"XML/" + kDevice + "Template.xml", kRemove, ""}}, true,
       {{kFileNotFound, "Error code template XML file: <data>XML\\" + kDevice + "Template.xml not found."}}},
      {"code template name leaving the data folder",
       {{kDeviceFile, "<codeTemplate name=\"" + kDevice, "<codeTemplate name=\"../XML/" + kDevice}}, true,
       {{"Error", deviceError + "element \"codeTemplate\" at line 13: the linked file name \"../XML/" + kDevice +
                      "Template\"" + kRefused}}},
      {"no data sheet", {{kDeviceFile, "<dataSheet ", "<sheet "}}, true,
       {{kNodeNotFound, "Error - datasheet file links not found."}}},
      {"no errata", {{kDeviceFile, "<errata ", "<erratum "}}, true,
       {{kNodeNotFound, "Error - errata file links not found."}}},
      {"no programming reference", {{kDeviceFile, "<programRef ", "<reference "}}, true, {}},
      // Resource links.
      {"no resources", {{kDeviceFile, "<resources>", "<links>"}, {kDeviceFile, "</resources>", "</links>"}}, false,
       {{"Error", deviceError + "element \"device\" at line 2: element \"resources\" is missing."}}},
      {"no register link", {{kDeviceFile, "<configurationRegisters ", "<registers "}}, false,
       {{kNodeNotFound, "Error - configuration register file link not found."}}},
      {"register link without name", {{kDeviceFile, "<configurationRegisters name", "<configurationRegisters file"}},
       false, {{kFileNotFound, "Error - configuration register file link not found."}}},
      {"register file missing", {{kRegs, kRemove, ""}}, false,
       {{kFileNotFound, "Error configuration register XML file: <data>XML\\" + kDevice + "Regs.xml not found."}}},
      {"register link leaving the data folder",
       {{kDeviceFile, "<configurationRegisters name=\"" + kDevice + "Regs", "<configurationRegisters name=\"../../etc/passwd"}},
       false,
       {{"Error", deviceError + "element \"configurationRegisters\" at line *: the linked file name \"../../etc/passwd\"" +
                      kRefused}}},
      {"interrupts link on a drive", {{kDeviceFile, "<interrupts name=\"", "<interrupts name=\"C:"}}, false,
       {{"Error", deviceError + "element \"interrupts\" at line *: the linked file name \"C:" + kDevice + "Ints\"" +
                      kRefused}}},
      {"pin definitions link leaving the data folder",
       {{kDeviceFile, "sxTEQ41F TQFP44 PinsDefinitions", "../sxTEQ41F TQFP44 PinsDefinitions"}}, false,
       {{"Error", deviceError + "element \"pinDefinitions\" at line *: the linked file name \"../sxTEQ41F TQFP44 "
                                "PinsDefinitions\"" + kRefused}}},
      {"no interrupts link", {{kDeviceFile, "<interrupts ", "<vectors "}}, false,
       {{kNodeNotFound, "Error - interrupt document file links not found."}}},
      {"interrupts link without name", {{kDeviceFile, "<interrupts name", "<interrupts file"}}, false,
       {{kFileNotFound, "Error - interrupt XML file link not found."}}},
      {"interrupts file missing", {{kInts, kRemove, ""}}, false,
       {{kFileNotFound, "Error - interrupts XML file: <data>XML\\" + kDevice + "Ints.xml not found."}}},
      {"no pin definitions link", {{kDeviceFile, "<pinDefinitions ", "<pins "}}, false,
       {{kNodeNotFound, "Error - pin definitions XML link not found."}}},
      {"pin definitions link without name", {{kDeviceFile, "<pinDefinitions name", "<pinDefinitions file"}}, false,
       {{kFileNotFound, "Error - pin definitions XML link not found."}}},
      {"pin definitions file missing", {{kPins, kRemove, ""}}, false,
       {{kFileNotFound, "Error - pin definitions XML file: <data>XML\\sxTEQ41F TQFP44 PinsDefinitions.xml not found."}}},
      {"pin definitions name of another form",
       {{kDeviceFile, "sxTEQ41F TQFP44 PinsDefinitions", "sxTEQ41F-TQFP44-PinsDefinitions"}}, false,
       {{kFileNotFound, "Error - pin definitions XML file: <data>XML\\sxTEQ41F-TQFP44-PinsDefinitions.xml not found."}}},
      {"pin definitions name without the tail word", {{kDeviceFile, "TQFP44 PinsDefinitions", "TQFP44 Pins"}}, false,
       {{kFileNotFound, "Error - pin definitions XML file: <data>XML\\sxTEQ41F TQFP44 Pins.xml not found."}}},
      {"selected package leaving the data folder", {}, false,
       {{kFileNotFound, "Error - pin definitions XML file: <data>XML\\sxTEQ41F ../../TQFP44 PinsDefinitions.xml not found."}},
       kDevice, "../../TQFP44"},
      {"selected package without a file", {}, false,
       {{kFileNotFound, "Error - pin definitions XML file: <data>XML\\sxTEQ41F SOIC28 PinsDefinitions.xml not found."}},
       kDevice, "SOIC28"},
      {"no package list", {{kDeviceFile, "<packageList>", "<packages>"}, {kDeviceFile, "</packageList>", "</packages>"}},
       false, {{"Error", deviceError + "element \"device\" at line 2: element \"packageList\" is missing."}}},
      // Features.
      {"required feature document missing", {{kTimer, kRemove, ""}}, false,
       {{kFileNotFound, "Cannot continue without required feature.Error feature XML file: <data>XML\\Timer.xml not found."}}},
      {"optional feature document missing", {{"XML/Uart.xml", kRemove, ""}}, true,
       {{kFileNotFound, "Error feature XML file: <data>XML\\Uart.xml not found."}}},
      {"feature file leaving the data folder", {{kDeviceFile, "file=\"Uart\"", "file=\"/etc/Uart\""}}, true,
       {{"Error", deviceError + "element \"feature\" at line *: the linked file name \"/etc/Uart\"" + kRefused}}},
      {"section of another type is skipped", {{kDeviceFile, "type=\"optional\"", "type=\"Optional\""}}, true, {}},
      {"feature entry without file", {{kDeviceFile, "file=\"Uart\" ", ""}}, false,
       {{"Error", deviceError + "element \"feature\" at line *: attribute \"file\" is missing."}}},
      {"group without caption", {{kDeviceFile, "name=\"Comms\" caption=\"Communication\"", "name=\"Comms\""}}, false,
       {{"Error", deviceError + "element \"group\" at line *: attribute \"caption\" is missing."}}},
      // Configuration registers.
      {"register without address", {{kRegs, "addr=\"0x0110\"", ""}}, false,
       {{"Error", regsError + "element \"reg\" at line 4: attribute \"addr\" is missing."}}},
      {"mask not a number", {{kRegs, "mask=\"48\"", "mask=\"0b110000\""}}, false,
       {{"Error", regsError + "element \"bit\" at line 6: attribute \"mask\" is not a number: \"0b110000\"."}}},
      {"negative mask", {{kRegs, "mask=\"48\"", "mask=\"-48\""}}, false,
       {{"Error", regsError + "element \"bit\" at line 6: attribute \"mask\" is out of range (0 to 4294967295): \"-48\"."}}},
      {"mask wider than 32 bits", {{kRegs, "mask=\"48\"", "mask=\"4294967296\""}}, false,
       {{"Error", regsError + "element \"bit\" at line 6: attribute \"mask\" is out of range (0 to 4294967295): \"4294967296\"."}}},
      {"hexadecimal mask", {{kRegs, "mask=\"48\"", "mask=\"0x30\""}}, true, {}},
      {"no device configuration registers",
       {{kRegs, "<deviceConfigurationRegisters>", "<dcr>"}, {kRegs, "</deviceConfigurationRegisters>", "</dcr>"}}, false,
       {{"Error", regsError + "element \"registers\" at line 1: element \"deviceConfigurationRegisters\" is missing."}}},
      {"configuration register without unused", {{kRegs, "unused=\"0\"", ""}}, false,
       {{"Error", regsError + "element \"reg\" at line *: attribute \"unused\" is missing."}}},
      {"configuration register without key or unused", {{kRegs, "key=\"FOSC\" addr=\"0xF80000\" unused=\"0\"", "addr=\"0xF80000\""}},
       false, {{"Error", regsError + "element \"reg\" at line *: attribute \"key\" is missing."}}},
      // Interrupts.
      {"interrupt number not a number", {{kInts, "intNumber=\"3\"", "intNumber=\"three\""}}, false,
       {{"Error", "Error in XML file <host>XML/" + kDevice + "Ints.xml: element \"interrupt\" at line 4: attribute \"intNumber\" is not a number: \"three\"."}}},
      {"interrupt without type", {{kInts, "type=\"extern\"", ""}}, false,
       {{"Error", "Error in XML file <host>XML/" + kDevice + "Ints.xml: element \"interrupt\" at line 3: attribute \"type\" is missing."}}},
      // Pin definitions.
      {"negative pin count", {{kPins, "numberOfPins=\" 8 \"", "numberOfPins=\"-8\""}}, false,
       {{"Error", "Error in XML file <host>XML/sxTEQ41F TQFP44 PinsDefinitions.xml: element \"pinDefinitions\" at line 1: attribute \"numberOfPins\" is out of range (1 to 4096): \"-8\"."}}},
      {"huge pin count", {{kPins, "numberOfPins=\" 8 \"", "numberOfPins=\"99999999999\""}}, false,
       {{"Error", "Error in XML file <host>XML/sxTEQ41F TQFP44 PinsDefinitions.xml: element \"pinDefinitions\" at line 1: attribute \"numberOfPins\" is out of range (1 to 4096): \"99999999999\"."}}},
      {"pin function without polarity", {{kPins, "polarity=\"I/O\"", ""}}, false,
       {{"Error", "Error in XML file <host>XML/sxTEQ41F TQFP44 PinsDefinitions.xml: element \"function\" at line 2: attribute \"polarity\" is missing."}}},
      {"port bit not a number", {{kPins, "pin=\"1\"", "pin=\"one\""}}, false,
       {{"Error", "Error in XML file <host>XML/sxTEQ41F TQFP44 PinsDefinitions.xml: element \"function\" at line 3: attribute \"pin\" is not a number: \"one\"."}}},
      // Feature documents.
      {"setting without dialogConfig", {{kTimer, "<dialogConfig type=\"CK\" caption=\"Enable on Startup\"/>", ""}}, false,
       {{"Error", timerError + "element \"userControl\" at line 4: element \"dialogConfig\" is missing."}}},
      {"choice with fewer options than values", {{kTimer, "<option name=\"1:1\" value=\"1 : 1\"/>", ""}}, false,
       {{"Error", timerError + "element \"dialogConfig\" at line 17: the choice has 2 options for 3 values."}}},
      {"option without shown text", {{kTimer, "<option name=\"1:1\" value=\"1 : 1\"/>", "<option name=\"1:1\"/>"}}, false,
       {{"Error", timerError + "element \"option\" at line 18: attribute \"value\" is missing."}}},
      {"negative copy range", {{kTimer, "range=\"1\"", "range=\"-1\""}}, false,
       {{"Error", timerError + "element \"userControl\" at line 31: attribute \"range\" is out of range (0 to 255): \"-1\"."}}},
      {"huge copy range", {{kTimer, "range=\"1\"", "range=\"1000000\""}}, false,
       {{"Error", timerError + "element \"userControl\" at line 31: attribute \"range\" is out of range (0 to 255): \"1000000\"."}}},
      {"ranges that multiply beyond the document's limit",
       {{kTimer, "<userControl name=\"clockPin%indexControl%\" range=\"1\">",
         "<userControl name=\"many\" range=\"255\"><dialogConfig type=\"CK\" range=\"255\"/><userAction/></userControl>"
         "<userControl name=\"clockPin%indexControl%\" range=\"1\">"}},
       false, {{"Error", timerError + "element \"userControl\" at line 31: the document makes more than 65536 values."}}},
      {"value range not a number", {{kTimer, "range=\"3\"", "range=\"three\""}}, false,
       {{"Error", timerError + "element \"dialogConfig\" at line 26: attribute \"range\" is not a number: \"three\"."}}},
      {"claim without type", {{kTimer, "<claimResource type=\"register\" registerField=\"TON\" value=\"0\"/>",
                               "<claimResource registerField=\"TON\" value=\"0\"/>"}},
       false, {{"Error", timerError + "element \"claimResource\" at line 13: attribute \"type\" is missing."}}},
      {"codeGen without type", {{kTimer, "<codeGen type=\"switch\"/>", "<codeGen/>"}}, false,
       {{"Error", timerError + "element \"codeGen\" at line 10: attribute \"type\" is missing."}}},
      {"pin claim without polarity", {{kTimer, "polarity=\"Output\"", ""}}, false,
       {{"Error", timerError + "element \"claimResource\" at line 33: attribute \"polarity\" is missing."}}},
      {"indexed value not a number", {{kTimer, "value=\"%index%\"", "value=\"x%index%\""}}, false,
       {{"Error", timerError + "element \"claimResource\" at line 29: attribute \"value\" is not a number: \"x7\"."}}},
      {"base-2 value that overflows and is no decimal either",
       {{kTimer, "value=\"10\"", "value=\"111111111111111111111111111111111\""}}, false,
       {{"Error", timerError + "element \"claimResource\" at line 21: attribute \"value\" is not a number: \"111111111111111111111111111111111\"."}}},
      {"feature document without name", {{kTimer, "<feature name=\"Timer\">", "<feature>"}}, false,
       {{"Error", timerError + "element \"feature\" at line 1: attribute \"name\" is missing."}}},
      // Documents that are not well-formed, or hostile.
      {"device file not well-formed", {{kDeviceFile, "</resources>", ""}}, false,
       {{"Error", deviceError + "Start-end tags mismatch at line *."}}},
      {"device file cut short", {{kDeviceFile, kTruncate, ""}}, false, {{"Error", deviceError + "*at line *."}}},
      {"empty register file", {{kRegs, kRemove, ""}, {kRegs, "", ""}}, false,
       {{"Error", regsError + "No document element found at line 1."}}},
      {"binary interrupts file", {{kInts, kRemove, ""}, {kInts, "", std::string("\x01\x02<\xff\x00>", 6)}}, false,
       {{"Error", "Error in XML file <host>XML/" + kDevice + "Ints.xml: *"}}},
      {"register file with a DOCTYPE",
       {{kRegs, "<registers>", "<!DOCTYPE registers [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>\n<registers>"}}, false,
       {{"Error", regsError + "a DOCTYPE is not allowed at line 1."}}},
      {"attribute given twice", {{kPins, "name=\"RB1\"", "name=\"RB1\" name=\"RB2\""}}, false,
       {{"Error", "Error in XML file <host>XML/sxTEQ41F TQFP44 PinsDefinitions.xml: an attribute is given twice at line 3."}}},
      {"text after the document", {{kTimer, "</feature>\n", "</feature>\ntrailing"}}, false,
       {{"Error", timerError + "text outside the document element."}}},
  };
}

class LoadMessages : public ::testing::TestWithParam<Case> {};

TEST_P(LoadMessages, ShowItsMessagesAndStopsOrGoesOn) {
  const Case& c = GetParam();
  DiskFixture disk;
  disk.WriteAll(SmallDeviceDocuments(kDevice));
  for (const Edit& e : c.edits) {
    if (e.find == kRemove) {
      disk.Remove(e.file);
    } else if (e.find == kTruncate) {
      std::string text = SmallDeviceDocuments(kDevice)[e.file];
      disk.Write(e.file, text.substr(0, text.size() / 2));
    } else if (e.find.empty()) {
      disk.Write(e.file, e.replacement);
    } else {
      ASSERT_TRUE(disk.Replace(e.file, e.find, e.replacement)) << e.file << ": " << e.find;
    }
  }
  RecordingMessageSink sink;
  {
    Repository repository;
    repository.GetDeviceInfo().GetPackageInfo().selectedPackage = c.selectedPackage;
    TXMLContainer container;
    EXPECT_EQ(container.LoadDevice(&repository, c.device), c.loads);
    container.Close();
  }
  const std::vector<MessageRecord>& shown = sink.Messages();
  ASSERT_EQ(shown.size(), c.messages.size()) << (shown.empty() ? "" : shown[0].text);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].caption, c.messages[i].caption) << i;
    EXPECT_TRUE(Glob(Expand(c.messages[i].text, disk), shown[i].text)) << shown[i].text;
    EXPECT_EQ(shown[i].kind, MessageKind::Warning);
    EXPECT_EQ(shown[i].buttons, MessageButtons::Ok);
  }
}

INSTANTIATE_TEST_SUITE_P(Loader, LoadMessages, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name;
                           for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

}  // namespace
