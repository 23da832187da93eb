// A device filled from a prepared one (a copy that shares the features) is
// the device a load from the descriptions gives: the same model, the same
// generated code, the same configuration saved after a restore; and using
// or deleting a copy leaves the prepared device as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "codegen/CodeCompiler.h"
#include "codegen/CodeTemplate.h"
#include "fuzz/PreparedDevices.h"
#include "model/Constraints.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/files/Paths.h"
#include "platform/xml/XmlDocument.h"
#include "shell/ControlTestFixture.h"
#include "shell/DeviceLoad.h"
#include "testsupport/BundledInstall.h"

namespace {

std::string Bits(const RegisterBits& bits) {
  std::string out;
  for (std::uint32_t i = 0; i < bits.GetSize(); ++i) out += bits.Get(i) ? '1' : '0';
  return out + "/" + std::to_string(bits.GetLowestSet()) + "-" + std::to_string(bits.GetHighestSet());
}

std::string Flags(const UserControl& s) {
  return std::to_string(s.GetType()) + (s.IsEditable() ? "e" : "-") + (s.IsEnabled() ? "n" : "-") +
         (s.IsVisible() ? "v" : "-");
}

std::string Setting(const UserControl& s) {
  std::string out = "  setting " + s.GetName() + " group " + s.GetGroupName() + " " + Flags(s) + " caption " +
                    s.GetCaption();
  if (auto* edit = dynamic_cast<const UserControlEdit*>(&s))
    out += " text " + edit->GetText() + " default " + edit->GetDefaultText();
  if (auto* choice = dynamic_cast<const UserControlEnumeration*>(&s)) {
    out += " index " + std::to_string(choice->GetSelectedIndex()) + " values";
    for (UserAction* value : choice->GetOptions()) out += " " + value->GetName();
  }
  out += " current " + (s.CurrentValue() ? s.CurrentValue()->GetName() + "=" + s.CurrentValue()->GetText() : "-");
  if (UserAction* value = s.CurrentValue())
    for (FeatureConstraint* c : value->GetConstraints()) out += " [" + c->Describe() + "]";
  for (Claimant* c : s.GetClaimants())
    out += " claim(" + (c->GetResource() ? c->GetResource()->GetName() : "-") + ")";
  return out + "\n";
}

std::string Claim(const Claimant& c) {
  std::string out = " by " + (c.GetOwner() ? c.GetOwner()->GetName() : "-") + " through " +
                    (c.GetUserControl() ? c.GetUserControl()->GetName() : "-") + " " +
                    (c.GetConstraint() ? c.GetConstraint()->Describe() : "-");
  if (auto* pin = dynamic_cast<const PinClaimant*>(&c))
    out += " pin " + pin->GetPinName() + " dir " + std::to_string(pin->GetDirection()) +
           (dynamic_cast<const SharedPinClaimant*>(&c) ? " shared" : "");
  if (auto* reg = dynamic_cast<const RegisterClaimant*>(&c))
    out += " field " + reg->GetFieldName() + " value " + Bits(reg->GetValue()) + " mask " + Bits(reg->GetMask());
  return out;
}

template <typename T>
std::string Claims(const Resource<T>& r) {
  std::string out;
  for (const T* c : r.GetClaimants()) out += "    claim" + Claim(*c) + "\n";
  out += "    conflicts " + std::to_string(const_cast<Resource<T>&>(r).GetConflictList().Count()) + "\n";
  return out;
}

// Everything a device holds, in the order it holds it.
std::string Describe(Repository& repository) {
  std::string out;
  DeviceInfo& device = repository.GetDeviceInfo();
  const PackageInfo& p = device.GetPackageInfo();
  out += "device " + device.GetName() + " " + device.GetRevision() + " " + device.GetFamily() + " " +
         device.GetType() + " " + std::to_string(device.GetRAMSize()) + " " + std::to_string(device.GetFlashSize()) +
         " " + std::to_string(device.GetEEPROMSize()) + " modified " + (repository.IsModified() ? "1" : "0") + "\n";
  out += "package " + p.packageType + " " + p.deviceName + " " + p.selectedPackage + " " + p.packageInUse + " " +
         p.chipPictureFile + " " + p.codeTemplatePath + " " + p.errataPath + " " + p.dataSheetPath + " " +
         p.programRefPath + " " + p.familyRefPath + " pins " + std::to_string(p.numberOfPins);
  for (const AnsiString& name : p.packageNames) out += " " + name;
  out += "\n";
  MemoryStream ranges;
  device.SaveRangeSelection(ranges);
  const std::vector<std::uint8_t>& bytes = ranges.Data();
  out += "ranges " + std::string(bytes.begin(), bytes.end()) + " of " + std::to_string(device.GetTempRanges().Size()) +
         "\n";
  for (Feature* feature : repository.GetFeatures()) {
    out += "feature " + feature->GetName() + " " + feature->GetCaption() + " " + feature->GetGroupName() + " " +
           feature->GetInitFile() + " " + feature->GetTemplateFile() + "\n";
    for (UserControl* s : feature->GetUserControls()) out += Setting(*s);
  }
  for (FeatureInstance* instance : repository.GetFeatureInstances()->GetInstances()) {
    out += "instance " + instance->GetName() + " " + instance->GetGroupName() + " " + instance->GetInstanceText() +
           " of " + (instance->GetFeature() ? instance->GetFeature()->GetName() : "-") +
           (instance->IsInUse() ? " in use" : "") + (instance->IsAttached() ? " attached" : "") + " conflicts " +
           std::to_string(instance->GetConflicts().Count()) + "\n";
    for (UserControl* s : instance->GetUserControls()) out += Setting(*s);
    for (PinResource* pin : instance->GetClaimedPins()) out += "  claimed " + pin->GetName() + "\n";
    for (PinResource* pin : instance->GetReleasedPins()) out += "  released " + pin->GetName() + "\n";
  }
  for (const FeatureGroup* group : repository.GetFeatureInstances()->GetGroups())
    out += "group " + group->GetName() + " " + std::to_string(group->GetCount()) + "\n";
  for (InterruptResource* r : *repository.GetInterrupts()) {
    const InterruptInfo& i = r->GetInterruptInfo();
    out += "interrupt " + r->GetName() + " " + std::to_string(i.GetNumber()) + " " + std::to_string(i.GetKind()) +
           " " + i.GetISRHandler().symbol + " " + i.GetISRHandler().address + " " + i.GetSource() + " " +
           i.GetEnableBitName() + " " + i.GetPriorityBitName() + " " + i.GetEdgePolarityBitName() +
           (i.IsTrap() ? " trap" : "") + "\n" + Claims(*r);
  }
  for (PinResource* r : *repository.GetPins()) {
    const PinInfo& i = r->GetPinInfo();
    out += "pin " + r->GetName() + " " + i.GetPortName() + " " + std::to_string(i.GetPortBit()) + " " +
           std::to_string(i.GetPinNumber()) + (i.IsConfigurable() ? " configurable" : "");
    for (const AnsiString& alias : i.GetAliases()) out += " " + alias;
    out += "\n" + Claims(*r);
  }
  for (RegisterResource* r : *repository.GetRegisters()) {
    const RegisterInfo& i = r->GetRegisterInfo();
    out += "register " + r->GetName() + " " + i.GetGroup() + " " + i.GetAddress() + " " + i.GetPORValue() + " " +
           i.GetDescription() + " value " + Bits(i.GetValueBits()) + " total " + Bits(r->GetTotalMask()) + "\n";
    for (BitField* f : i.GetBitFields())
      out += "  field " + f->GetName() + " " + Bits(f->GetMask()) + " " + AnsiString(f->GetDescription()) + " of " +
             (f->GetRegister() ? f->GetRegister()->GetName() : "-") + (f->GetRegister() == r ? "" : " elsewhere") +
             "\n";
    out += Claims(*r);
  }
  return out;
}

std::string GeneratedCode(Repository& repository) {
  XMLDocument document;
  const AnsiString path = repository.GetDeviceInfo().GetPackageInfo().codeTemplatePath;
  if (!document.LoadFromFile(ToHostPath(path))) return "no template " + path;
  CodeLines lines;
  Generate(lines, repository, ReadCodeTemplate(document));
  std::string text;
  for (const AnsiString& line : lines) text += line + "\n";
  return text;
}

// The device with the package asked for, as the configuration load asks for
// it, into a fresh Repository: the model's account and the generated code.
struct Loaded {
  bool ok = false;
  std::string model;
  std::string code;
};

Loaded LoadFresh(const AnsiString& device, const AnsiString& package) {
  DeleteRepository();
  Repository* repository = GetOrCreateRepository();
  repository->GetDeviceInfo().GetPackageInfo().deviceName = device;
  repository->GetDeviceInfo().GetPackageInfo().selectedPackage = package;
  Loaded loaded;
  loaded.ok = LoadDeviceWithBuiltIns(repository, device);
  loaded.model = Describe(*repository);
  loaded.code = GeneratedCode(*repository);
  DeleteRepository();
  return loaded;
}

struct DeviceCase {
  const char* device;
  const char* package;
};

const DeviceCase kCases[] = {
    {"sxTEQ41F7250", "<<not set>>"}, {"sxTEQ41F7250", "TQFP64"}, {"sxTEQ41F2011", "<<not set>>"},
    {"sxTEQ41F2011", "SOIC28"},      {"TEQ27F452", "<<not set>>"}, {"TEQ27C452", "PLCC44"},
};

class PreparedDevicesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetPreparedDeviceSource(nullptr);
    DeleteRepository();
  }

  RecordingMessageSink messages;
  BundledInstallFolder install;
};

TEST_F(PreparedDevicesTest, AFilledDeviceIsTheLoadedDevice) {
  for (const DeviceCase& c : kCases) {
    SCOPED_TRACE(std::string(c.device) + " " + c.package);
    const Loaded fresh = LoadFresh(c.device, c.package);
    ASSERT_TRUE(fresh.ok);
    PreparedDevices prepared;
    SetPreparedDeviceSource(&prepared);
    const Loaded first = LoadFresh(c.device, c.package);  // loaded, then prepared
    EXPECT_EQ(prepared.Count(), 1u);
    const Loaded copied = LoadFresh(c.device, c.package);
    const Loaded again = LoadFresh(c.device, c.package);
    SetPreparedDeviceSource(nullptr);
    EXPECT_TRUE(copied.ok);
    EXPECT_EQ(first.model, fresh.model);
    EXPECT_EQ(copied.model, fresh.model);
    EXPECT_EQ(copied.code, fresh.code);
    EXPECT_EQ(again.model, fresh.model) << "a copy made after another copy went";
    EXPECT_NE(fresh.code.find("init"), std::string::npos) << fresh.code.substr(0, 200);
  }
  for (const auto& m : messages.Messages()) ADD_FAILURE() << m.caption << ": " << m.text;
}

TEST_F(PreparedDevicesTest, OnlyDevicesThatLoadedArePrepared) {
  PreparedDevices prepared;
  SetPreparedDeviceSource(&prepared);
  EXPECT_FALSE(LoadFresh("sxTEQ41F7250", "TQFP999").ok);
  EXPECT_FALSE(LoadFresh("sxTEQ41F7250", "TQFP999").ok) << "a failed load is tried again, and fails again";
  EXPECT_EQ(prepared.Count(), 0u);
  EXPECT_EQ(messages.Messages().size(), 2u) << "each failed load says why";
}

TEST_F(PreparedDevicesTest, EveryTextHoldingTheNoPackageMarkSharesOnePreparedDevice) {
  const Loaded fresh = LoadFresh("sxTEQ41F7250", "<<not set>>");
  ASSERT_TRUE(fresh.ok);
  PreparedDevices prepared;
  SetPreparedDeviceSource(&prepared);
  const Loaded first = LoadFresh("sxTEQ41F7250", "T\x7f<<not set>>![CD");
  const Loaded copied = LoadFresh("sxTEQ41F7250", "<<not set>>x");
  EXPECT_EQ(prepared.Count(), 1u);
  EXPECT_EQ(first.model, fresh.model) << "the load takes the device file's package for either text";
  EXPECT_EQ(copied.model, fresh.model);
  EXPECT_TRUE(LoadFresh("sxTEQ41F7250", "TQFP64").ok);
  EXPECT_EQ(prepared.Count(), 2u) << "a package named is a device of its own";
  for (const auto& m : messages.Messages()) ADD_FAILURE() << m.caption << ": " << m.text;
}

// A Repository that is not empty takes no copy.
TEST_F(PreparedDevicesTest, OnlyAnEmptyRepositoryTakesACopy) {
  LoadFresh("TEQ27F452", "<<not set>>");
  Repository* loaded = GetOrCreateRepository();
  loaded->GetDeviceInfo().GetPackageInfo().deviceName = "TEQ27F452";
  ASSERT_TRUE(LoadDeviceWithBuiltIns(loaded, "TEQ27F452"));
  Repository other;
  ASSERT_TRUE(other.CopyDeviceFrom(*loaded));
  const std::string before = Describe(other);
  EXPECT_FALSE(other.CopyDeviceFrom(*loaded));
  EXPECT_FALSE(loaded->CopyDeviceFrom(other));
  EXPECT_FALSE(other.CopyDeviceFrom(other));
  EXPECT_EQ(Describe(other), before);
}

class PreparedConfigurationTest : public ControlTest {
 protected:
  void TearDown() override {
    SetPreparedDeviceSource(nullptr);
    ControlTest::TearDown();
  }

  // The configuration loaded and restored as the fuzzer does it, without
  // a host device: what the next save writes, the model and the code.
  struct Restored {
    HRESULT hr = E_FAIL;
    std::vector<std::uint8_t> saved;
    std::string model;
    std::string code;
  };
  Restored Restore(const std::vector<std::uint8_t>& bytes) {
    Create();
    Restored r;
    r.hr = LoadBytes(bytes);
    Tick();
    r.saved = SaveBytes();
    r.model = Describe(*GetRepository());
    r.code = GeneratedCode(*GetRepository());
    ReleaseControl();
    return r;
  }
};

TEST_F(PreparedConfigurationTest, ARestoredConfigurationIsTheSameOnACopy) {
  for (const char* seed : {"dsp_three_peripherals", "teq27c_builtins", "teq27f_usart"}) {
    SCOPED_TRACE(seed);
    std::ifstream file(std::string(PX_SOURCE_DIR) + "/shell/testdata/reposload_corpus/" + seed + ".pxcfg",
                       std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty());
    const Restored fresh = Restore(bytes);
    ASSERT_EQ(fresh.hr, S_OK);
    PreparedDevices prepared;
    SetPreparedDeviceSource(&prepared);
    Restore(bytes);
    ASSERT_EQ(prepared.Count(), 1u);
    const Restored copied = Restore(bytes);
    SetPreparedDeviceSource(nullptr);
    EXPECT_EQ(copied.hr, S_OK);
    EXPECT_EQ(copied.saved, fresh.saved);
    EXPECT_EQ(copied.model, fresh.model);
    EXPECT_EQ(copied.code, fresh.code);
    EXPECT_NE(fresh.model.find("attached"), std::string::npos) << "the seed places peripherals";
  }
}

TEST_F(PreparedConfigurationTest, UsingACopyLeavesThePreparedDeviceAsItWas) {
  PreparedDevices prepared;
  SetPreparedDeviceSource(&prepared);
  std::ifstream file(std::string(PX_SOURCE_DIR) + "/shell/testdata/reposload_corpus/dsp_three_peripherals.pxcfg",
                     std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  Restore(bytes);
  Repository* original = prepared.Find("sxTEQ41F7250", "TQFP80");
  ASSERT_NE(original, nullptr);
  const std::string before = Describe(*original);
  // The copy is restored (placed, applied, claimed), changed and deleted.
  Create();
  ASSERT_EQ(LoadBytes(bytes), S_OK);
  Tick();
  for (FeatureInstance* instance : GetRepository()->GetFeatureInstances()->GetInstances()) {
    instance->Apply();
    for (UserControl* setting : instance->GetUserControls()) setting->Reset();
  }
  EXPECT_NE(Describe(*GetRepository()), before);
  EXPECT_EQ(Describe(*original), before);
  ReleaseControl();
  EXPECT_EQ(Describe(*original), before);
}

}  // namespace
