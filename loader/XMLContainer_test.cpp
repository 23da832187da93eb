#include "loader/XMLContainer.h"

#include <gtest/gtest.h>

#include "loader/SystemPath.h"
#include "model/Constraints.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "testsupport/DiskFixture.h"

namespace {

const std::string kDevice = "sxTEQ41F0001";
const std::string kDeviceFile = "XML/" + kDevice + ".xml";

// The constraints of a value in visiting order, as their descriptions.
std::string Claims(const UserAction* value) {
  std::string out;
  for (FeatureConstraint* c : value->GetConstraints()) out += (out.empty() ? "" : "; ") + c->Describe();
  return out;
}

// Value names of a choice in list order (value index 0 first).
std::string ValueNames(const UserControlEnumeration* choice) {
  std::string out;
  for (UserAction* v : choice->GetOptions()) out += (out.empty() ? "" : ",") + v->GetName();
  return out;
}

class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { disk_.WriteAll(SmallDeviceDocuments(kDevice)); }

  bool Load(const std::string& device = kDevice) {
    TXMLContainer container;
    bool ok = container.LoadDevice(&repository_, device);
    container.Close();
    return ok;
  }

  UserControlEnumeration* Choice(const char* feature, const char* setting) {
    Feature* f = repository_.FindFeature(feature);
    return f ? dynamic_cast<UserControlEnumeration*>(f->FindUserControl(setting)) : nullptr;
  }

  DiskFixture disk_;
  RecordingMessageSink messages_;
  Repository repository_;
};

TEST_F(LoaderTest, SmallDeviceLoadsCleanly) {
  ASSERT_TRUE(Load());
  EXPECT_TRUE(messages_.Messages().empty()) << messages_.Messages()[0].text;

  DeviceInfo& info = repository_.GetDeviceInfo();
  EXPECT_EQ(info.GetName(), kDevice);
  EXPECT_EQ(info.GetRevision(), "A1");
  EXPECT_EQ(info.GetFamily(), "sxTEQ41F");
  EXPECT_EQ(info.GetType(), "DSC");
  EXPECT_EQ(info.GetRAMSize(), 2048);
  EXPECT_EQ(info.GetFlashSize(), 49152);
  EXPECT_EQ(info.GetEEPROMSize(), 1024);
  // Ranges in document order, trimmed, nested.
  const Vector<DeviceInfo::TempRange>& temps = info.GetTempRanges();
  ASSERT_EQ(temps.Size(), 3u);
  EXPECT_EQ(temps[0].text, "-40..85");
  ASSERT_EQ(temps[0].voltRanges.Size(), 2u);
  EXPECT_EQ(temps[0].voltRanges[0].text, "3.0..3.6");
  ASSERT_EQ(temps[0].voltRanges[0].freqRanges.Size(), 2u);
  EXPECT_EQ(temps[0].voltRanges[0].freqRanges[1].text, "0..30");
  EXPECT_EQ(temps[1].text, "-40..125");
  EXPECT_EQ(temps[2].voltRanges.Size(), 0u);

  const PackageInfo& package = info.GetPackageInfo();
  const std::string data = disk_.DataFolder();
  EXPECT_EQ(package.deviceName, kDevice);
  EXPECT_EQ(package.codeTemplatePath, data + "XML\\" + kDevice + "Template.xml");
  EXPECT_EQ(package.dataSheetPath, data + "PDF\\" + kDevice + "DataSheet.pdf");
  EXPECT_EQ(package.errataPath, data + "PDF\\" + kDevice + "Errata.pdf");
  EXPECT_EQ(package.programRefPath, data + "PDF\\ProgRef.pdf");
  EXPECT_EQ(package.familyRefPath, data + "PDF\\FamilyRef.pdf");
  EXPECT_EQ(package.selectedPackage, "TQFP44");
  EXPECT_EQ(package.packageInUse, "TQFP44");
  EXPECT_EQ(GetPinDefinitionsFileName(), "sxTEQ41F TQFP44 PinsDefinitions");
  EXPECT_EQ(package.packageNames[0], "TQFP44");
  EXPECT_EQ(package.packageNames[1], "PDIP40");
  EXPECT_EQ(package.packageNames[2], "");  // its pin definitions file is missing
  EXPECT_EQ(package.packageType, "TQFP");
  EXPECT_EQ(package.numberOfPins, 8);
  EXPECT_EQ(package.chipPictureFile, "./Images/8-Pin TQFP.bmp");
  EXPECT_EQ(package.sidePins[0], 2);
  EXPECT_EQ(package.sidePins[3], 2);
  EXPECT_EQ(package.height, 300);
  EXPECT_EQ(package.width, 310);
  EXPECT_EQ(package.leftTopY, 20);
  EXPECT_EQ(package.topLeftX, 22);
  EXPECT_EQ(package.pinSpacing, 8);
  EXPECT_EQ(package.pinHeight, 14);
  EXPECT_EQ(package.pinWidth, 6);
}

TEST_F(LoaderTest, DocumentLinksAndTheirPaths) {
  struct Case {
    const char* name;
    const char* find;
    const char* replacement;
    const char* dataSheet;  // below the data folder; null: empty
    const char* errata;
    const char* programRef;
  };
  const Case cases[] = {
      {"all links", "", "", "PDF\\sxTEQ41F0001DataSheet.pdf", "PDF\\sxTEQ41F0001Errata.pdf", "PDF\\ProgRef.pdf"},
      {"data sheet without name", "<dataSheet name=\"sxTEQ41F0001DataSheet\"/>", "<dataSheet/>", "PDF\\.pdf",
       "PDF\\sxTEQ41F0001Errata.pdf", "PDF\\ProgRef.pdf"},
      {"errata without name", "<errata name=\"sxTEQ41F0001Errata\"/>", "<errata/>", "PDF\\sxTEQ41F0001DataSheet.pdf",
       nullptr, "PDF\\ProgRef.pdf"},
      {"no family reference", "<familyRef ", "<reference ", "PDF\\sxTEQ41F0001DataSheet.pdf",
       "PDF\\sxTEQ41F0001Errata.pdf", nullptr},
      {"no errata stops the links", "<errata ", "<erratum ", "PDF\\sxTEQ41F0001DataSheet.pdf", nullptr, nullptr},
      {"data sheet name leaving the data folder", "name=\"sxTEQ41F0001DataSheet\"", "name=\"..\\..\\x\"",
       "PDF\\.pdf", "PDF\\sxTEQ41F0001Errata.pdf", "PDF\\ProgRef.pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    disk_.WriteAll(SmallDeviceDocuments(kDevice));
    if (*c.find) {
      ASSERT_TRUE(disk_.Replace(kDeviceFile, c.find, c.replacement));
    }
    Repository repository;
    TXMLContainer container;
    ASSERT_TRUE(container.LoadDevice(&repository, kDevice));
    const PackageInfo& p = repository.GetDeviceInfo().GetPackageInfo();
    auto expected = [&](const char* tail) { return tail ? disk_.DataFolder() + tail : std::string(); };
    EXPECT_EQ(p.dataSheetPath, expected(c.dataSheet));
    EXPECT_EQ(p.errataPath, expected(c.errata));
    EXPECT_EQ(p.programRefPath, expected(c.programRef));
  }
}

TEST_F(LoaderTest, RegistersTakeSlotsInDocumentOrder) {
  ASSERT_TRUE(Load());
  ResourceList<RegisterResource>* regs = repository_.GetRegisters();
  ASSERT_EQ(regs->Size(), 6u);  // 4 timers, PORTB, FOSC; UnusedRegs and the note take none
  const char* names[] = {"T1CON", "PR1", "T2CON", "PR2", "PORTB", "FOSC"};
  const char* groups[] = {"Timers", "Timers", "Timers", "Timers", "Ports", "DCR"};
  for (std::uint32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(regs->At(i)->GetName(), names[i]);
    EXPECT_EQ(regs->At(i)->GetRegisterInfo().GetGroup(), groups[i]);
  }
  const RegisterInfo& pr1 = regs->At(1)->GetRegisterInfo();
  EXPECT_EQ(pr1.GetAddress(), "0x0112");
  EXPECT_EQ(pr1.GetPORValue(), "");
  EXPECT_EQ(regs->At(4)->GetRegisterInfo().GetBitFields().Count(), 0u);
  EXPECT_EQ(regs->At(5)->GetRegisterInfo().GetPORValue(), "1100000000000111");

  BitField* ton2 = repository_.FindBitField("i2_TON");
  ASSERT_NE(ton2, nullptr);
  EXPECT_EQ(ton2->GetRegister(), regs->At(2));
  EXPECT_EQ(ton2->GetLowestBit(), 15u);
  EXPECT_EQ(ton2->GetDescription(), " Timer on ");  // kept as written
  EXPECT_EQ(repository_.FindBitField("i1_TCKPS")->GetHighestBit(), 5u);
  ASSERT_NE(repository_.FindBitField("i1_FOS"), nullptr);  // no instance: "i1_"
  EXPECT_EQ(repository_.FindBitField("i1_FOS")->GetRegister(), regs->At(5));

  // A register's fields are visited from the last in the document.
  std::vector<std::string> t1con;
  for (BitField* f : regs->At(0)->GetRegisterInfo().GetBitFields()) t1con.push_back(f->GetName());
  EXPECT_EQ(t1con, (std::vector<std::string>{"i1_T1IP", "i1_TCKPS", "i1_TON"}));

  // Each field belongs to exactly one register.
  std::set<BitField*> seen;
  for (RegisterResource* r : *regs)
    for (BitField* f : r->GetRegisterInfo().GetBitFields()) {
      EXPECT_TRUE(seen.insert(f).second) << f->GetName();
      EXPECT_EQ(f->GetRegister(), r);
    }
  EXPECT_EQ(seen.size(), 9u);
}

TEST_F(LoaderTest, InterruptsGetAFreshRecordEach) {
  disk_.Replace("XML/" + kDevice + "Ints.xml", "type=\"periph\"/>\n  <interrupt vectorNumber=\"10\"",
                "type=\" periph\"/>\n  <interrupt vectorNumber=\"10\"");
  ASSERT_TRUE(Load());
  ResourceList<InterruptResource>* ints = repository_.GetInterrupts();
  ASSERT_EQ(ints->Size(), 5u);
  struct Row {
    const char* name;
    int kind;
    int number;
    const char* handler;
    const char* enable;
    const char* priority;
    const char* edge;
    bool trap;
  };
  const Row rows[] = {
      {"unspecified", 3, -1, "", "unspecified", "unspecified", "unspecified", false},
      {"INT0Int", 2, 0, "_INT0Interrupt", "i1_INT0IE", "i1_INT0IP", "i1_INT0EP", false},
      // " periph" is compared as written: no kind, and nothing from the entry before.
      {"T1Int", 3, 3, "_T1Interrupt", "i1_T1IE", "i1_T1IP", "unspecified", false},
      {"T2Int", 1, 7, "_T2Interrupt", "i2_T2IE", "i2_T2IP", "unspecified", false},
      {"OscFail", 3, 1, "_OSCFAILInterrupt", "i1_OSCFAILIE", "i1_OSCFAILIP", "unspecified", true},
  };
  for (std::uint32_t i = 0; i < 5; ++i) {
    const InterruptInfo& info = ints->At(i)->GetInterruptInfo();
    SCOPED_TRACE(i);
    EXPECT_EQ(info.GetName(), rows[i].name);
    EXPECT_EQ(info.GetKind(), rows[i].kind);
    EXPECT_EQ(info.GetNumber(), rows[i].number);
    EXPECT_EQ(info.GetISRHandler().symbol, rows[i].handler);
    EXPECT_EQ(info.GetEnableBitName(), rows[i].enable);
    EXPECT_EQ(info.GetPriorityBitName(), rows[i].priority);
    EXPECT_EQ(info.GetEdgePolarityBitName(), rows[i].edge);
    EXPECT_EQ(info.IsTrap(), rows[i].trap);
  }
  EXPECT_EQ(ints->At(1)->GetInterruptInfo().GetISRHandler().address, "0x14");
  EXPECT_EQ(ints->At(1)->GetName(), "INT0Int");
}

TEST_F(LoaderTest, PinsCarryTheirFunctionsAndPorts) {
  ASSERT_TRUE(Load());
  ResourceList<PinResource>* pins = repository_.GetPins();
  ASSERT_EQ(pins->Size(), 8u);
  const PinInfo& rb0 = pins->At(0)->GetPinInfo();
  EXPECT_EQ(pins->At(0)->GetName(), "RB0");
  EXPECT_EQ(rb0.GetPinNumber(), 1);
  EXPECT_EQ(rb0.GetPortName(), "PORTB");
  EXPECT_EQ(rb0.GetPortBit(), 0);
  ASSERT_EQ(rb0.GetAliases().Size(), 2u);
  EXPECT_EQ(rb0.GetAliases()[1], "AN0");
  // A later function's port replaces an earlier one's.
  EXPECT_EQ(pins->At(2)->GetPinInfo().GetPortName(), "PORTA");
  EXPECT_EQ(pins->At(2)->GetPinInfo().GetPortBit(), 11);
  // No port: empty text and bit 0.
  EXPECT_EQ(pins->At(3)->GetPinInfo().GetPortName(), "");
  EXPECT_EQ(pins->At(3)->GetPinInfo().GetPortBit(), 0);
  EXPECT_TRUE(pins->At(3)->GetPinInfo().IsConfigurable());
  EXPECT_FALSE(pins->At(4)->GetPinInfo().IsConfigurable());
  EXPECT_FALSE(pins->At(5)->GetPinInfo().IsConfigurable());
  EXPECT_EQ(repository_.FindPin("INT0"), pins->At(2));
}

TEST_F(LoaderTest, PinCountLimitsThePinsAndSidesShapeThePicture) {
  struct Case {
    const char* pins;
    const char* sides;
    std::uint32_t made;
    int side[4];
  };
  const Case cases[] = {
      {"4", "4", 4, {1, 1, 1, 1}},
      {"8", "2", 8, {0, 0, 4, 4}},
      {"8", "0", 8, {0, 0, 4, 4}},
      {"8", "-3", 8, {0, 0, 4, 4}},
      {"40", "4", 8, {10, 10, 10, 10}},  // fewer pin elements than pins
  };
  const std::string file = "XML/sxTEQ41F TQFP44 PinsDefinitions.xml";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pins) + "/" + c.sides);
    DeviceDocuments docs = SmallDeviceDocuments(kDevice);
    disk_.Write(file, docs[file]);
    ASSERT_TRUE(disk_.Replace(file, "numberOfPins=\" 8 \" numberOfSides=\"4\"",
                              std::string("numberOfPins=\"") + c.pins + "\" numberOfSides=\"" + c.sides + "\""));
    Repository repository;
    TXMLContainer container;
    ASSERT_TRUE(container.LoadDevice(&repository, kDevice));
    EXPECT_EQ(repository.GetPins()->Size(), c.made);
    const PackageInfo& p = repository.GetDeviceInfo().GetPackageInfo();
    for (int s = 0; s < 4; ++s) EXPECT_EQ(p.sidePins[s], c.side[s]) << s;
    EXPECT_EQ(p.chipPictureFile, std::string("./Images/") + c.pins + "-Pin TQFP.bmp");
  }
}

TEST_F(LoaderTest, SelectedPackageChoosesItsPinDefinitions) {
  repository_.GetDeviceInfo().GetPackageInfo().selectedPackage = "PDIP40";
  ASSERT_TRUE(Load());
  const PackageInfo& package = repository_.GetDeviceInfo().GetPackageInfo();
  EXPECT_EQ(package.packageInUse, "PDIP40");
  EXPECT_EQ(package.packageType, "PDIP");
  EXPECT_EQ(GetPinDefinitionsFileName(), "sxTEQ41F PDIP40 PinsDefinitions");
}

// Ten slots at most; a package is offered only when its pin definitions
// file exists, and its name is stored as written.
TEST_F(LoaderTest, PackageListFillsItsSlots) {
  std::string list = "<packageList>";
  for (int i = 0; i < 12; ++i) {
    std::string package = "P" + std::to_string(i);
    if (i == 4) {
      list += "<package/>";
      continue;
    }
    if (i == 5) package = " P5";
    list += "<package name=\"" + package + "\"/>";
    if (i != 2) disk_.Write("XML/sxTEQ41F P" + std::to_string(i) + " PinsDefinitions.xml", "<p/>");
  }
  ASSERT_TRUE(disk_.Replace(kDeviceFile,
                            "<packageList><package name=\"TQFP44\"/><package name=\"PDIP40\"/>"
                            "<package name=\"SOIC28\"/></packageList>",
                            list + "</packageList>"));
  ASSERT_TRUE(Load());
  const PackageInfo& package = repository_.GetDeviceInfo().GetPackageInfo();
  // " P5" joins to a name with two blanks, whose file does not exist.
  const char* expected[PackageInfo::kPackageSlots] = {"P0", "P1", "", "P3", "", "", "P6", "P7", "P8", "P9"};
  for (int i = 0; i < PackageInfo::kPackageSlots; ++i) EXPECT_EQ(package.packageNames[i], expected[i]) << i;
}

TEST_F(LoaderTest, FeaturesAndInstancesFollowTheDeviceFile) {
  ASSERT_TRUE(Load());
  EXPECT_EQ(repository_.GetFeatures().Count(), 2u);
  Feature* timer = repository_.FindFeature("Timer");
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->IsOptional());
  EXPECT_EQ(timer->GetImageFile(), "./Images/Timer.bmp");
  EXPECT_EQ(timer->GetCaption(), "Timer 1");
  EXPECT_EQ(timer->GetGroupName(), "Timers");
  EXPECT_EQ(timer->GetGroupCaption(), "Timers");
  EXPECT_TRUE(repository_.FindFeature("UART")->IsOptional());

  FeatureInstances* instances = repository_.GetFeatureInstances();
  ASSERT_EQ(instances->GetInstances().Size(), 3u);
  const char* names[] = {"Timer1", "Timer2", "UART1"};
  for (std::uint32_t i = 0; i < 3; ++i) EXPECT_EQ(instances->GetInstances()[i]->GetName(), names[i]);
  EXPECT_EQ(instances->GetInstances()[1]->GetInstanceText(), "2");
  EXPECT_EQ(instances->GetInstances()[1]->GetFeature(), timer);
  ASSERT_EQ(instances->GetGroups().Size(), 2u);
  EXPECT_EQ(instances->GetGroups()[0]->GetName(), "Timer");
  EXPECT_EQ(instances->GetGroups()[0]->GetCount(), 2);
}

TEST_F(LoaderTest, SettingsValuesAndClaimsOfAFeatureDocument) {
  ASSERT_TRUE(Load());
  Feature* timer = repository_.FindFeature("Timer");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->GetUserControls().Count(), 5u);

  UserControlEnumeration* enable = Choice("Timer", "enable");
  ASSERT_NE(enable, nullptr);
  EXPECT_EQ(enable->GetType(), UserControl::TypeCheckBox);
  EXPECT_EQ(enable->GetGroupName(), "Operational Settings");
  EXPECT_EQ(enable->GetCaption(), "Enable on Startup");
  // Values from the highest index down: the last element is index 0.
  EXPECT_EQ(ValueNames(enable), "disable,enable");
  EXPECT_EQ(enable->CurrentValue()->GetName(), "disable");
  EXPECT_EQ(enable->CurrentValue()->GetText(), "Enable on Startup");
  // The pin claim with "flag" adds nothing; the codeGen entry changes nothing.
  EXPECT_EQ(Claims(enable->FindValue("enable")), "ClaimRegister(i%instance%_TON,1)");

  // Options pair with the values in reverse: the first element gets the last option.
  UserControlEnumeration* prescale = Choice("Timer", "prescale");
  EXPECT_EQ(ValueNames(prescale), "1:1,1:8,1:64");
  EXPECT_EQ(prescale->GetValueAt(2)->GetText(), "1 : 64");
  EXPECT_EQ(Claims(prescale->GetValueAt(2)), "ClaimRegister(i%instance%_TCKPS,2)");
  EXPECT_EQ(Claims(prescale->GetValueAt(1)), "ClaimRegister(i%instance%_TCKPS,1)");
  EXPECT_EQ(prescale->GetSelectedIndex(), 0);

  // A priority setting takes the family's count of values and default.
  UserControlEnumeration* priority = Choice("Timer", "interruptPriority");
  EXPECT_EQ(ValueNames(priority), "0,1,2,3,4,5,6,7");
  EXPECT_EQ(priority->GetValueAt(6)->GetText(), "Priority 6");
  EXPECT_EQ(Claims(priority->GetValueAt(6)), "ClaimRegister(i%instance%_T%instance%IP,6)");
  EXPECT_EQ(priority->CurrentValue()->GetName(), "4");

  // "range" on the setting makes one copy per index.
  UserControlEnumeration* pin1 = Choice("Timer", "clockPin1");
  ASSERT_NE(pin1, nullptr);
  EXPECT_EQ(pin1->GetCaption(), "Clock pin 1");
  EXPECT_EQ(Claims(pin1->FindValue("enable")), "ClaimPin(RB1,OUTPUT)");
  EXPECT_NE(Choice("Timer", "clockPin0"), nullptr);
  EXPECT_EQ(Choice("Timer", "clockPin2"), nullptr);

  Feature* uart = repository_.FindFeature("UART");
  auto* baud = dynamic_cast<UserControlEdit*>(uart->FindUserControl("baudRate"));
  ASSERT_NE(baud, nullptr);
  EXPECT_EQ(baud->GetText(), "0");
  EXPECT_EQ(baud->GetAction()->GetName(), "baudRate");
  EXPECT_EQ(Claims(Choice("UART", "loopback")->FindValue("enable")), "ClaimPin(U%instance%TX,SHARED)");
}

TEST_F(LoaderTest, OptionalFeatureWithoutDocumentOffersNoInstance) {
  disk_.Remove("XML/Uart.xml");
  ASSERT_TRUE(Load());
  ASSERT_EQ(messages_.Messages().size(), 1u);
  FeatureInstances* instances = repository_.GetFeatureInstances();
  ASSERT_EQ(instances->GetInstances().Size(), 2u);
  EXPECT_EQ(instances->Find("1"), nullptr);
  EXPECT_EQ(instances->Find("UART1"), nullptr);
  EXPECT_EQ(repository_.FindFeature("UART"), nullptr);
}

TEST_F(LoaderTest, FeatureNamedAgainIsReadOnce) {
  // The second entry names another file; the feature read first serves both.
  ASSERT_TRUE(disk_.Replace(kDeviceFile, "instance=\"2\" caption=\"Timer 2\" file=\"Timer\"",
                            "instance=\"2\" caption=\"Timer 2\" file=\"Missing\""));
  ASSERT_TRUE(disk_.Replace(kDeviceFile, "<feature name=\"UART\" instance=\"1\"", "<feature name=\"UART\""));
  ASSERT_TRUE(disk_.Replace(kDeviceFile, "type=\"required\"", "type=\" required \""));
  ASSERT_TRUE(Load());
  EXPECT_TRUE(messages_.Messages().empty());
  EXPECT_EQ(repository_.GetFeatureInstances()->Find("Timer2")->GetFeature(), repository_.FindFeature("Timer"));
  // Without a designator the instance is named like its feature.
  ASSERT_NE(repository_.GetFeatureInstances()->Find("UART"), nullptr);
  EXPECT_EQ(repository_.GetFeatureInstances()->Find("UART")->GetInstanceText(), "");
}

TEST_F(LoaderTest, PinDefinitionsNamesSplitAndJoin) {
  EXPECT_TRUE(TXMLContainer::IsPinDefinitionsName("sxTEQ41F TQFP80 PinsDefinitions"));
  EXPECT_FALSE(TXMLContainer::IsPinDefinitionsName("sxTEQ41F_TQFP80_PinsDefinitions"));
  EXPECT_FALSE(TXMLContainer::IsPinDefinitionsName("sxTEQ41F TQFP80"));
  EXPECT_FALSE(TXMLContainer::IsPinDefinitionsName("sxTEQ41F PinsDefinitions"));
  EXPECT_EQ(TXMLContainer::SplitPinDefinitionsName("TEQ27x452  PLCC44  PinsDefinitions v2"), "PLCC44");
  EXPECT_EQ(TXMLContainer::JoinPinDefinitionsName("DIP40"), "TEQ27x452 DIP40 PinsDefinitions v2");
}

TEST_F(LoaderTest, MissingDeviceLeavesTheRepositoryUntouched) {
  EXPECT_FALSE(Load("sxTEQ41F9999"));
  EXPECT_EQ(messages_.Messages().size(), 1u);
  EXPECT_EQ(repository_.GetDeviceInfo().GetPackageInfo().deviceName, "<<not set>>");
  EXPECT_EQ(repository_.GetFeatureInstances(), nullptr);
  TXMLContainer container;
  EXPECT_FALSE(container.LoadDevice(nullptr, kDevice));
  EXPECT_EQ(messages_.Messages().size(), 1u);
}

TEST_F(LoaderTest, PriorityDefaultsFollowTheFamilyOfEachLoad) {
  const std::string other = "TEQ27F0001";
  disk_.WriteAll(SmallDeviceDocuments(other));
  ASSERT_TRUE(Load(other));
  EXPECT_EQ(GetDefaultInterruptPriority(), 1);
  EXPECT_EQ(GetHighestInterruptPriority(), 1);
  EXPECT_EQ(ValueNames(Choice("Timer", "interruptPriority")), "0,1");
  EXPECT_EQ(Choice("Timer", "interruptPriority")->CurrentValue()->GetName(), "1");

  Repository dsp;
  TXMLContainer container;
  ASSERT_TRUE(container.LoadDevice(&dsp, kDevice));
  EXPECT_EQ(GetDefaultInterruptPriority(), 4);
  EXPECT_EQ(GetHighestInterruptPriority(), 7);
}

}  // namespace
