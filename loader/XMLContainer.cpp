#include "loader/XMLContainer.h"

#include "loader/LoadSupport.h"
#include "loader/SystemPath.h"
#include "model/DeviceFamily.h"
#include "model/Repository.h"

using pxloader::FindDataFile;
using pxloader::DocumentReader;
using pxloader::IsSafeLinkName;
using pxloader::LoadDocument;
using pxloader::SafeNameOrEmpty;
using pxloader::ShowLoaderMessage;

namespace {

const char* const kFileNotFound = "File not Found Error";
const char* const kNodeNotFound = "Node not Found Error";

std::int32_t g_defaultPriority = 4;
std::int32_t g_highestPriority = 7;

// A document link of the device file: a child with a "name" attribute that
// names a file under "XML\". Shows the link's messages when it is missing or
// its file does not exist; on success path holds the composed path.
struct Link {
  const char* element;
  const char* missingElement;  // caption "Node not Found Error"
  const char* missingName;     // caption "File not Found Error"
  const char* missingFile;     // + path + " not found."
};

bool FindLink(const XMLNodeList& children, const Link& link, XMLNode& node, AnsiString& name) {
  node = children.FindNode(link.element);
  if (node.IsNull()) {
    ShowLoaderMessage(link.missingElement, kNodeNotFound);
    return false;
  }
  std::optional<AnsiString> value = node.GetAttribute("name");
  if (!value) {
    ShowLoaderMessage(link.missingName, kFileNotFound);
    return false;
  }
  name = Trim(*value);
  return true;
}

bool ReportMissingFile(const AnsiString& path, const Link& link) {
  ShowLoaderMessage(link.missingFile + path + " not found.", kFileNotFound);
  return false;
}

// The host path of a linked file; none, after its message, when its name is
// refused or the file is missing.
std::optional<AnsiString> LinkedFile(const XMLDocument& document, XMLNode node, const AnsiString& name,
                                     const AnsiString& path, const Link& link) {
  if (!IsSafeLinkName(document, node, name)) return std::nullopt;
  std::optional<AnsiString> host = FindDataFile(name, path);
  if (!host) ReportMissingFile(path, link);
  return host;
}

const Link kConfigRegsLink = {"configurationRegisters", "Error - configuration register file link not found.",
                              "Error - configuration register file link not found.",
                              "Error configuration register XML file: "};
const Link kInterruptsLink = {"interrupts", "Error - interrupt document file links not found.",
                              "Error - interrupt XML file link not found.", "Error - interrupts XML file: "};
const Link kPinDefsLink = {"pinDefinitions", "Error - pin definitions XML link not found.",
                           "Error - pin definitions XML link not found.", "Error - pin definitions XML file: "};

// The path of a PDF document: base + name + ".pdf", the name treated as
// empty when it could leave the data folder.
AnsiString PdfPath(const AnsiString& base, XMLNode node) {
  return base + SafeNameOrEmpty(Trim(node.GetAttribute("name").value_or(AnsiString()))) + ".pdf";
}

}  // namespace

std::int32_t GetDefaultInterruptPriority() { return g_defaultPriority; }
std::int32_t GetHighestInterruptPriority() { return g_highestPriority; }

bool TXMLContainer::LoadDevice(Repository* repository, const AnsiString& device) {
  bool dsp = IsDspDevice(device);
  g_defaultPriority = dsp ? 4 : 1;
  g_highestPriority = dsp ? 7 : 1;

  AnsiString path = GetSystemPath() + "XML\\" + device + ".xml";
  findings_.clear();
  if (!repository) return false;
  std::optional<AnsiString> host = FindDataFile(device, path);
  if (!host) {
    ShowLoaderMessage("System XML file " + path + " not found and/or device " + device + " not currently supported.",
                      kFileNotFound);
    return false;
  }
  if (!LoadDocument(DeviceDefinitionXML, *host)) return false;
  repository->GetDeviceInfo().GetPackageInfo().deviceName = device;

  // The template and document links only warn: the load goes on.
  ReadCodeTemplateLink(repository, DeviceDefinitionXML);
  ReadDocumentLinks(repository, DeviceDefinitionXML);
  repository->CreateFeatureInstances();
  if (!ReadDeviceInfo(repository, DeviceDefinitionXML)) {
    ShowLoaderMessage("Error in building device information XML.", kFileNotFound);
    return false;
  }
  return ReadResources(repository, DeviceDefinitionXML) && ReadPackageList(repository, DeviceDefinitionXML) &&
         ReadFeatures(repository, DeviceDefinitionXML);
}

void TXMLContainer::Close() {
  DeviceDefinitionXML.Close();
  ConfigRegsXML.Close();
  InterruptsXML.Close();
  PinDefsXML.Close();
  FeatureXML.Close();
}

bool TXMLContainer::ReadCodeTemplateLink(Repository* repository, const XMLDocument& document) {
  const char* text = "Error - code template file link not found and/or device not currently supported.";
  XMLNode node = document.DocumentElement().ChildNodes().FindNode("codeTemplate");
  if (node.IsNull()) {
    ShowLoaderMessage(text, kNodeNotFound);
    return false;
  }
  std::optional<AnsiString> value = node.GetAttribute("name");
  if (!value) {
    ShowLoaderMessage(text, kFileNotFound);
    return false;
  }
  AnsiString name = Trim(*value);
  if (!IsSafeLinkName(document, node, name)) return false;
  AnsiString path = GetSystemPath() + "XML\\" + name + ".xml";
  if (!FindDataFile(name, path)) {
    ShowLoaderMessage("Error code template XML file: " + path + " not found.", kFileNotFound);
    return false;
  }
  repository->GetDeviceInfo().GetPackageInfo().codeTemplatePath = path;
  return true;
}

bool TXMLContainer::ReadDocumentLinks(Repository* repository, const XMLDocument& document) {
  PackageInfo& package = repository->GetDeviceInfo().GetPackageInfo();
  AnsiString base = GetSystemPath() + "PDF\\";
  XMLNodeList children = document.DocumentElement().ChildNodes();

  XMLNode dataSheet = children.FindNode("dataSheet");
  if (dataSheet.IsNull()) {
    ShowLoaderMessage("Error - datasheet file links not found.", kNodeNotFound);
    return false;
  }
  package.dataSheetPath = PdfPath(base, dataSheet);

  XMLNode errata = children.FindNode("errata");
  if (errata.IsNull()) {
    ShowLoaderMessage("Error - errata file links not found.", kNodeNotFound);
    return false;
  }
  package.errataPath = errata.HasAttribute("name") ? PdfPath(base, errata) : AnsiString();

  // The two references are optional and go together.
  XMLNode programRef = children.FindNode("programRef");
  XMLNode familyRef = children.FindNode("familyRef");
  if (programRef.IsNull() || familyRef.IsNull()) return true;
  package.programRefPath = programRef.HasAttribute("name") ? PdfPath(base, programRef) : AnsiString();
  package.familyRefPath = familyRef.HasAttribute("name") ? PdfPath(base, familyRef) : AnsiString();
  return true;
}

bool TXMLContainer::ReadDeviceInfo(Repository* repository, const XMLDocument& document) {
  DocumentReader reader(document);
  XMLNode root = reader.Root();
  AnsiString name, revision, type, family;
  if (!reader.Trimmed(root, "name", name) || !reader.Trimmed(root, "rev", revision) ||
      !reader.Trimmed(root, "type", type) || !reader.Trimmed(root, "family", family))
    return false;
  DeviceInfo& info = repository->GetDeviceInfo();
  info.SetIdentity(name, revision, family, type);

  XMLNodeList children = root.ChildNodes();
  XMLNode temperatures = children.FindNode("operatingTemperature");
  if (temperatures.IsNull()) {
    ShowLoaderMessage("Error - temperature information not found.", kNodeNotFound);
    return false;
  }
  for (XMLNode tempNode : temperatures.ChildNodes()) {
    DeviceInfo::TempRange temp;
    for (XMLNode voltNode : tempNode.ChildNodes()) {
      DeviceInfo::VoltRange volt;
      for (XMLNode freqNode : voltNode.ChildNodes()) {
        DeviceInfo::FreqRange freq;
        if (!reader.Trimmed(freqNode, "minmax", freq.text)) return false;
        volt.freqRanges.Add(freq);
      }
      if (!reader.Trimmed(voltNode, "minmax", volt.text)) return false;
      temp.voltRanges.Add(volt);
    }
    if (!reader.Trimmed(tempNode, "minmax", temp.text)) return false;
    info.GetTempRanges().Add(temp);
  }

  XMLNode memory;
  std::int32_t ram = 0, flash = 0, eeprom = 0;
  if (!reader.Child(root, children, "memory", memory) || !reader.Integer32(memory, "RAM", ram) ||
      !reader.Integer32(memory, "programFLASH", flash) || !reader.Integer32(memory, "EEPROM", eeprom))
    return false;
  info.SetMemorySizes(ram, flash, eeprom);
  return true;
}

bool TXMLContainer::ReadResources(Repository* repository, const XMLDocument& document) {
  DocumentReader reader(document);
  XMLNode resources;
  if (!reader.Child(reader.Root(), reader.Root().ChildNodes(), "resources", resources)) return false;
  XMLNodeList links = resources.ChildNodes();
  AnsiString xml = GetSystemPath() + "XML\\";

  XMLNode node;
  AnsiString name;
  if (!FindLink(links, kConfigRegsLink, node, name)) return false;
  AnsiString path = xml + name + ".xml";
  std::optional<AnsiString> host = LinkedFile(document, node, name, path, kConfigRegsLink);
  if (!host || !LoadDocument(ConfigRegsXML, *host) ||
      !ReadConfigurationRegisters(repository, ConfigRegsXML))
    return false;

  if (!FindLink(links, kInterruptsLink, node, name)) return false;
  path = xml + name + ".xml";
  host = LinkedFile(document, node, name, path, kInterruptsLink);
  if (!host || !LoadDocument(InterruptsXML, *host) ||
      !ReadInterrupts(repository, InterruptsXML))
    return false;

  // The link names the pin definitions of one package; a package chosen
  // before this load takes its place in the name.
  if (!FindLink(links, kPinDefsLink, node, name) || !IsSafeLinkName(document, node, name)) return false;
  // A name of another form names no file.
  if (!IsPinDefinitionsName(name)) return ReportMissingFile(xml + name + ".xml", kPinDefsLink);
  AnsiString fileName = Trim(ChoosePinDefinitionsFile(repository, name));
  path = xml + fileName + ".xml";
  host = FindDataFile(fileName, path);
  if (!host) return ReportMissingFile(path, kPinDefsLink);
  return LoadDocument(PinDefsXML, *host) && ReadPinDefinitions(repository, PinDefsXML);
}
