#include "testsupport/DiskFixture.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "loader/SystemPath.h"

namespace {

namespace fs = std::filesystem;

std::string Device(const std::string& device, const std::string& pinDefs, const std::string& features) {
  return "<?xml version=\"1.0\"?>\n"
         "<device name=\" " + device + " \" rev=\"A1\" type=\"DSC\" family=\"sxTEQ41F\">\n"
         "  <!-- operating ranges -->\n"
         "  <operatingTemperature>\n"
         "    <temp minmax=\" -40..85 \">\n"
         "      <volt minmax=\"3.0..3.6\"><freq minmax=\"0..20\"/><freq minmax=\"0..30\"/></volt>\n"
         "      <volt minmax=\"4.5..5.5\"><freq minmax=\"0..40\"/></volt>\n"
         "    </temp>\n"
         "    <temp minmax=\"-40..125\"><volt minmax=\"4.5..5.5\"><freq minmax=\"0..20\"/></volt></temp>\n"
         "    <temp minmax=\"0..70\"/>\n"
         "  </operatingTemperature>\n"
         "  <memory RAM=\"2048\" programFLASH=\" 49152 \" EEPROM=\"1024\"/>\n"
         "  <codeTemplate name=\"" + device + "Template\"/>\n"
         "  <dataSheet name=\"" + device + "DataSheet\"/>\n"
         "  <errata name=\"" + device + "Errata\"/>\n"
         "  <programRef name=\"ProgRef\"/>\n"
         "  <familyRef name=\"FamilyRef\"/>\n"
         "  <resources>\n"
         "    <configurationRegisters name=\"" + device + "Regs\"/>\n"
         "    <interrupts name=\"" + device + "Ints\"/>\n"
         "    <pinDefinitions name=\"" + pinDefs + "\"/>\n"
         "  </resources>\n"
         "  <packageList><package name=\"TQFP44\"/><package name=\"PDIP40\"/><package name=\"SOIC28\"/></packageList>\n" +
         features + "</device>\n";
}

const char* const kSmallFeatures =
    "  <features type=\"required\">\n"
    "    <group type=\"peripherals\" name=\"Timers\" caption=\"Timers\">\n"
    "      <feature name=\"Timer\" instance=\"1\" caption=\"Timer 1\" file=\"Timer\" feature=\"Timer\" image=\"Timer\"/>\n"
    "      <feature name=\"Timer\" instance=\"2\" caption=\"Timer 2\" file=\"Timer\" feature=\"Timer\" image=\"Timer\"/>\n"
    "    </group>\n"
    "  </features>\n"
    "  <features type=\"optional\">\n"
    "    <group type=\"peripherals\" name=\"Comms\" caption=\"Communication\">\n"
    "      <feature name=\"UART\" instance=\"1\" caption=\"UART 1\" file=\"Uart\" feature=\"UART\" image=\"Uart\"/>\n"
    "    </group>\n"
    "  </features>\n";

std::string Registers(const std::string& timers, const std::string& ports) {
  return "<registers>\n"
         "  <specialFunctionRegisters>\n"
         "    <Timers>\n" + timers +
         "    </Timers>\n"
         "    <Ports>\n" + ports +
         "    </Ports>\n"
         "  </specialFunctionRegisters>\n"
         "  <deviceConfigurationRegisters>\n"
         "    <reg key=\"FOSC\" addr=\"0xF80000\" unused=\"0\" por=\"1100000000000111\">\n"
         "      <bit key=\"FOS\" mask=\"7\" desc=\"Oscillator\"/>\n"
         "    </reg>\n"
         "  </deviceConfigurationRegisters>\n"
         "</registers>\n";
}

std::string TimerRegisters(int n) {
  std::string i = std::to_string(n);
  return "      <reg key=\"T" + i + "CON\" addr=\"0x01" + i + "0\" por=\"0000000000000000\">\n"
         "        <bit key=\"TON\" instance=\"" + i + "\" mask=\"32768\" desc=\" Timer on \"/>\n"
         "        <bit key=\"TCKPS\" instance=\"" + i + "\" mask=\"48\" desc=\"Prescale\"/>\n"
         "        <bit key=\"T" + i + "IP\" instance=\"" + i + "\" mask=\"7\" desc=\"Priority\"/>\n"
         "      </reg>\n"
         "      <reg key=\" PR" + i + " \" addr=\" 0x01" + i + "2 \">\n"
         "        <bit key=\"PR\" instance=\"" + i + "\" mask=\"65535\" desc=\"Period\"/>\n"
         "      </reg>\n";
}

std::string Interrupts() {
  return "<interrupts>\n"
         "  <trap vectorNumber=\"1\" source=\"\" ISRName=\"\" initAddress=\"\" instance=\"\"/>\n"
         "  <interrupt vectorNumber=\"8\" source=\"INT0\" ISRName=\"INT0Int\" initAddress=\"0x14\" instance=\"1\" intNumber=\"0\" type=\"extern\"/>\n"
         "  <interrupt vectorNumber=\"9\" source=\"T1\" ISRName=\"T1Int\" initAddress=\"0x16\" instance=\"1\" intNumber=\"3\" type=\"periph\"/>\n"
         "  <interrupt vectorNumber=\"10\" source=\"T2\" ISRName=\"T2Int\" initAddress=\"0x18\" instance=\"2\" intNumber=\"7\" type=\"periph\"/>\n"
         "  <trap vectorNumber=\"2\" source=\"OSCFAIL\" ISRName=\"OscFail\" initAddress=\"0x04\" instance=\"1\" intNumber=\"1\" type=\"trap\"/>\n"
         "</interrupts>\n";
}

std::string Pin(int number, const std::string& name, const std::string& functions,
                const std::string& connection = "input") {
  return "  <pin number=\"" + std::to_string(number) + "\" name=\"" + name + "\" initConnection=\"" + connection +
         "\">" + functions + "</pin>\n";
}

std::string Function(const std::string& name, const std::string& port = "", int bit = -1) {
  std::string out = "<function type=\"io\" name=\" " + name + " \" desc=\"d\" polarity=\"I/O\"";
  if (!port.empty()) out += " port=\"" + port + "\"";
  if (bit >= 0) out += " pin=\"" + std::to_string(bit) + "\"";
  return out + "/>";
}

std::string SmallPins(const std::string& type, int pins) {
  return "<pinDefinitions type=\"" + type + "\" numberOfPins=\" " + std::to_string(pins) +
         " \" numberOfSides=\"4\" height=\"300\" width=\"310\" leftTopY=\"20\" topLeftX=\"22\" pinSpacing=\"8\" "
         "pinHeight=\"14\" pinWidth=\"6\">\n" +
         Pin(1, "RB0", Function("RB0", "PORTB", 0) + Function("AN0")) + Pin(2, "RB1", Function("RB1", "PORTB", 1)) +
         Pin(3, "INT0", Function("INT0") + Function("RA11", "PORTA", 11)) + Pin(4, "T1CK", Function("T1CK")) +
         Pin(5, "VDD", Function("VDD"), "power unaccessible") + Pin(6, "VSS", Function("VSS"), "unaccessible") +
         Pin(7, "U1TX", Function("U1TX", "PORTF", 3)) + Pin(8, "U1RX", Function("U1RX", "PORTF", 2)) +
         "</pinDefinitions>\n";
}

const char* const kTimerFeature =
    "<feature name=\"Timer\">\n"
    "  <userControlGroup name=\"Operational Settings\" caption=\"ignored\">\n"
    "    <userControlSubGroup name=\"main\">\n"
    "      <userControl name=\"enable\">\n"
    "        <dialogConfig type=\"CK\" caption=\"Enable on Startup\"/>\n"
    "        <tooltip/>\n"
    "        <userAction name=\"enable\">\n"
    "          <claimResource type=\"register\" registerField=\"TON\" value=\"1\"/>\n"
    "          <claimResource type=\"pin\" pin=\"T%instance%CK\" polarity=\"Input\" flag=\"x\"/>\n"
    "          <codeGen type=\"switch\"/>\n"
    "        </userAction>\n"
    "        <userAction name=\"disable\">\n"
    "          <claimResource type=\"register\" registerField=\"TON\" value=\"0\"/>\n"
    "        </userAction>\n"
    "      </userControl>\n"
    "      <userControl name=\"prescale\">\n"
    "        <dialogConfig type=\"CB\" caption=\"Timer Clock Prescale:\">\n"
    "          <option name=\"1:1\" value=\"1 : 1\"/><option name=\"1:8\" value=\"1 : 8\"/>\n"
    "          <option name=\"1:64\" value=\"1 : 64\"/>\n"
    "        </dialogConfig>\n"
    "        <userAction name=\"a\"><claimResource type=\"register\" registerField=\"TCKPS\" value=\"10\"/></userAction>\n"
    "        <userAction name=\"b\"><claimResource type=\"register\" registerField=\"TCKPS\" value=\"01\"/></userAction>\n"
    "        <userAction name=\"c\"><claimResource type=\"register\" registerField=\"TCKPS\" value=\"00\"/></userAction>\n"
    "      </userControl>\n"
    "      <userControl name=\"interruptPriority\">\n"
    "        <dialogConfig type=\"CB\" caption=\"Interrupt Priority:\" range=\"3\">\n"
    "          <option name=\"%index%\" value=\"Priority %index%\"/>\n"
    "        </dialogConfig>\n"
    "        <userAction><claimResource type=\"register\" registerField=\"T%instance%IP\" value=\"%index%\"/></userAction>\n"
    "      </userControl>\n"
    "      <userControl name=\"clockPin%indexControl%\" range=\"1\">\n"
    "        <dialogConfig type=\"CK\" caption=\"Clock pin %indexControl%\"/>\n"
    "        <userAction name=\"enable\"><claimResource type=\"pin\" pin=\"RB%indexControl%\" polarity=\"Output\"/></userAction>\n"
    "        <userAction name=\"disable\"/>\n"
    "      </userControl>\n"
    "    </userControlSubGroup>\n"
    "  </userControlGroup>\n"
    "</feature>\n";

const char* const kUartFeature =
    "<feature name=\"UART\">\n"
    "  <userControlGroup name=\"Communication Settings\">\n"
    "    <userControlSubGroup name=\"main\">\n"
    "      <userControl name=\"baudRate\">\n"
    "        <dialogConfig type=\"TB\" caption=\"Baud Rate:\"/>\n"
    "        <userAction name=\"baudRate\"/>\n"
    "      </userControl>\n"
    "      <userControl name=\"loopback\">\n"
    "        <dialogConfig type=\"CK\" caption=\"Enable loopback\"/>\n"
    "        <userAction name=\"enable\"><claimResource type=\"pin\" pin=\"U%instance%TX\" polarity=\"I/O\"/></userAction>\n"
    "        <userAction name=\"disable\"/>\n"
    "      </userControl>\n"
    "    </userControlSubGroup>\n"
    "  </userControlGroup>\n"
    "</feature>\n";

const char* const kTemplate = "<codeTemplate name=\"template\"/>\n";

// A feature document for the generated device: `settings` check-box
// settings, each claiming a bit of the feature's control register.
std::string GeneratedFeature(int f, int settings) {
  std::string out = "<feature name=\"Gen" + std::to_string(f) + "\">\n  <userControlGroup name=\"g\">\n"
                    "    <userControlSubGroup name=\"s\">\n";
  for (int s = 0; s < settings; ++s) {
    std::string bit = "B";
    bit += std::to_string(s);
    out += "      <userControl name=\"setting" + std::to_string(s) + "\">\n"
           "        <dialogConfig type=\"CB\" caption=\"Setting\">\n"
           "          <option name=\"on\" value=\"On\"/><option name=\"off\" value=\"Off\"/>\n"
           "        </dialogConfig>\n"
           "        <userAction name=\"on\"><claimResource type=\"register\" registerField=\"" + bit +
           "\" value=\"1\"/><claimResource type=\"pin\" pin=\"RB" + std::to_string(s) + "\" polarity=\"Output\"/></userAction>\n"
           "        <userAction name=\"off\"><claimResource type=\"register\" registerField=\"" + bit +
           "\" value=\"0\"/></userAction>\n"
           "      </userControl>\n";
  }
  return out + "    </userControlSubGroup>\n  </userControlGroup>\n</feature>\n";
}

}  // namespace

DeviceDocuments SmallDeviceDocuments(const std::string& device) {
  DeviceDocuments docs;
  docs["XML/" + device + ".xml"] = Device(device, "sxTEQ41F TQFP44 PinsDefinitions", kSmallFeatures);
  docs["XML/" + device + "Template.xml"] = kTemplate;
  docs["XML/" + device + "Regs.xml"] =
      Registers(TimerRegisters(1) + "      <UnusedRegs addr=\"0x0200\"/>\n" + TimerRegisters(2),
                "      <reg key=\"PORTB\" addr=\"0x02C8\" por=\"0000000000000000\"/>\n      <note text=\"ignored\"/>\n");
  docs["XML/" + device + "Ints.xml"] = Interrupts();
  docs["XML/sxTEQ41F TQFP44 PinsDefinitions.xml"] = SmallPins("TQFP", 8);
  docs["XML/sxTEQ41F PDIP40 PinsDefinitions.xml"] = SmallPins("PDIP", 8);
  docs["XML/Timer.xml"] = kTimerFeature;
  docs["XML/Uart.xml"] = kUartFeature;
  return docs;
}

DeviceDocuments GeneratedDeviceDocuments(const std::string& device, int scale) {
  // The pins stop at the most a package may have.
  const int pins = std::min(80 * scale, 4096), groups = 6 * scale, features = 12 * scale;
  const int settingsPerFeature = 8;
  DeviceDocuments docs;

  std::string featureText = "  <features type=\"required\">\n    <group type=\"p\" name=\"All\" caption=\"All\">\n";
  for (int f = 0; f < features; ++f) {
    std::string name = "Gen" + std::to_string(f);
    for (int instance = 1; instance <= 2; ++instance)
      featureText += "      <feature name=\"" + name + "\" instance=\"" + std::to_string(instance) +
                     "\" caption=\"c\" file=\"" + name + "\" feature=\"" + name + "\" image=\"i\"/>\n";
    docs["XML/" + name + ".xml"] = GeneratedFeature(f, settingsPerFeature);
  }
  featureText += "    </group>\n  </features>\n";
  docs["XML/" + device + ".xml"] = Device(device, "sxTEQ41F TQFP" + std::to_string(pins) + " PinsDefinitions", featureText);
  docs["XML/" + device + "Template.xml"] = kTemplate;

  // Ten registers per group, each with eight bit fields.
  std::ostringstream regs;
  regs << "<registers>\n  <specialFunctionRegisters>\n";
  for (int g = 0; g < groups; ++g) {
    regs << "    <Group" << g << ">\n";
    for (int r = 0; r < 10; ++r) {
      regs << "      <reg key=\"R" << g << "_" << r << "\" addr=\"0x" << std::hex << (g * 10 + r) * 2 << std::dec
           << "\" por=\"0000000000000000\">\n";
      for (int b = 0; b < 8; ++b)
        regs << "        <bit key=\"B" << b << "\" instance=\"" << g * 10 + r << "\" mask=\"" << (1 << b)
             << "\" desc=\"bit " << b << "\"/>\n";
      regs << "      </reg>\n";
    }
    regs << "    </Group" << g << ">\n";
  }
  regs << "  </specialFunctionRegisters>\n  <deviceConfigurationRegisters/>\n</registers>\n";
  docs["XML/" + device + "Regs.xml"] = regs.str();

  std::ostringstream ints;
  ints << "<interrupts>\n";
  for (int i = 0; i < 8 * scale; ++i)
    ints << "  <interrupt vectorNumber=\"" << i << "\" source=\"S" << i << "\" ISRName=\"I" << i
         << "\" initAddress=\"0x" << std::hex << i * 2 << std::dec << "\" instance=\"1\" intNumber=\"" << i
         << "\" type=\"periph\"/>\n";
  ints << "</interrupts>\n";
  docs["XML/" + device + "Ints.xml"] = ints.str();

  std::string pinText = "<pinDefinitions type=\"TQFP\" numberOfPins=\"" + std::to_string(pins) +
                        "\" numberOfSides=\"4\" height=\"554\" width=\"557\" leftTopY=\"75\" topLeftX=\"73\" "
                        "pinSpacing=\"10\" pinHeight=\"20\" pinWidth=\"12\">\n";
  for (int p = 0; p < pins; ++p)
    pinText += Pin(p + 1, "RB" + std::to_string(p), Function("RB" + std::to_string(p), "PORTB", p % 16) + Function("AN" + std::to_string(p)));
  docs["XML/sxTEQ41F TQFP" + std::to_string(pins) + " PinsDefinitions.xml"] = pinText + "</pinDefinitions>\n";
  return docs;
}

DiskFixture::DiskFixture() : savedRegistry_(Registry().GetContents()) {
  std::string pattern = (fs::temp_directory_path() / "px_device_XXXXXX").string();
  if (char* made = ::mkdtemp(pattern.data())) installDir_ = made;
  fs::create_directories(fs::path(installDir_) / "dlls" / "XML");
  Registry().WriteString(RegistryHive::LocalMachine, kInstallDirKey, kInstallDirValue, installDir_);
}

DiskFixture::~DiskFixture() {
  std::error_code ignored;
  if (!installDir_.empty()) fs::remove_all(installDir_, ignored);
  Registry().SetContents(savedRegistry_);
}

void DiskFixture::Write(const std::string& relative, const std::string& text) {
  fs::path path = fs::path(HostDataFolder()) / relative;
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

void DiskFixture::WriteAll(const DeviceDocuments& documents) {
  for (const auto& [relative, text] : documents) Write(relative, text);
}

void DiskFixture::Remove(const std::string& relative) {
  std::error_code ignored;
  fs::remove(fs::path(HostDataFolder()) / relative, ignored);
}

bool DiskFixture::Replace(const std::string& relative, const std::string& find, const std::string& replacement) {
  fs::path path = fs::path(HostDataFolder()) / relative;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::size_t at = text.find(find);
  if (at == std::string::npos) return false;
  text.replace(at, find.size(), replacement);
  std::ofstream(path, std::ios::binary) << text;
  return true;
}
