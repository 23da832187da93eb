#include "loader/LoadSupport.h"
#include "loader/SystemPath.h"
#include "loader/XMLContainer.h"
#include "model/Repository.h"

using pxloader::FindDataFile;
using pxloader::DocumentReader;

namespace {

const char* const kTailWord = "PinsDefinitions";
// More pins than any package has: a larger count is a fault of the document.
constexpr std::int64_t kMaxPins = 4096;

// The parts of the pin definitions name last split, and the file name the
// last load chose; they stay until the next load.
AnsiString g_leadingWord;
AnsiString g_tail;
AnsiString g_fileName;

}  // namespace

const AnsiString& GetPinDefinitionsFileName() { return g_fileName; }

bool TXMLContainer::IsPinDefinitionsName(const AnsiString& name) {
  std::size_t blank = name.find(' ');
  if (blank == AnsiString::npos || blank == 0) return false;
  AnsiString rest = Trim(name.substr(blank));
  std::size_t tail = rest.find(kTailWord);
  return tail != AnsiString::npos && !Trim(rest.substr(0, tail)).empty();
}

AnsiString TXMLContainer::SplitPinDefinitionsName(const AnsiString& name) {
  std::size_t blank = name.find(' ');
  if (blank == AnsiString::npos) blank = 0;
  g_leadingWord = name.substr(0, blank);
  AnsiString rest = Trim(name.substr(blank));
  std::size_t tail = rest.find(kTailWord);
  if (tail == AnsiString::npos) tail = 0;
  g_tail = Trim(rest.substr(tail));
  return Trim(rest.substr(0, tail));
}

AnsiString TXMLContainer::JoinPinDefinitionsName(const AnsiString& package) {
  return g_leadingWord + " " + package + " " + g_tail;
}

AnsiString TXMLContainer::ChoosePinDefinitionsFile(Repository* repository, const AnsiString& linkName) {
  PackageInfo& package = repository->GetDeviceInfo().GetPackageInfo();
  AnsiString linked = SplitPinDefinitionsName(linkName);
  if (package.selectedPackage.find("<<not set>>") != AnsiString::npos) {
    package.selectedPackage = linked;
    package.packageInUse = linked;
    g_fileName = linkName;
  } else {
    package.packageInUse = package.selectedPackage;
    g_fileName = JoinPinDefinitionsName(package.selectedPackage);
  }
  return g_fileName;
}

bool TXMLContainer::ReadPinDefinitions(Repository* repository, const XMLDocument& document) {
  DocumentReader reader(document, &findings_);
  XMLNode root = reader.Root();
  AnsiString type, pinsText;
  std::int64_t pins = 0;
  if (!reader.Trimmed(root, "type", type) || !reader.Trimmed(root, "numberOfPins", pinsText) ||
      !reader.Number(root, "numberOfPins", pinsText, 1, kMaxPins, pins))
    return false;
  DeviceInfo& device = repository->GetDeviceInfo();
  PackageInfo& package = device.GetPackageInfo();
  std::int32_t sides = 0;
  std::int32_t height = 0, width = 0, leftTopY = 0, topLeftX = 0, spacing = 0, pinHeight = 0, pinWidth = 0;
  if (!reader.Integer32(root, "numberOfSides", sides) || !reader.Integer32(root, "height", height) ||
      !reader.Integer32(root, "width", width) || !reader.Integer32(root, "leftTopY", leftTopY) ||
      !reader.Integer32(root, "topLeftX", topLeftX) || !reader.Integer32(root, "pinSpacing", spacing) ||
      !reader.Integer32(root, "pinHeight", pinHeight) || !reader.Integer32(root, "pinWidth", pinWidth))
    return false;

  std::int32_t count = static_cast<std::int32_t>(pins);
  device.SetPackage(type, count);
  package.numberOfPins = count;
  package.chipPictureFile = "./Images/" + pinsText + "-Pin " + pxloader::SafeNameOrEmpty(type) + ".bmp";
  if (sides <= 0) sides = 2;
  std::int32_t perSide = count / sides;
  for (int side = 0; side < 4; ++side) package.sidePins[side] = (sides == 2 && side < 2) ? 0 : perSide;
  package.height = height;
  package.width = width;
  package.extraGeometry1 = 0;
  package.extraGeometry2 = 0;
  package.leftTopY = leftTopY;
  package.topLeftX = topLeftX;
  package.pinSpacing = spacing;
  package.pinHeight = pinHeight;
  package.pinWidth = pinWidth;

  const XMLNodeList pinNodes = root.ChildNodes();
  std::uint32_t n = static_cast<std::uint32_t>(std::min<std::size_t>(static_cast<std::size_t>(pinNodes.Count()), static_cast<std::size_t>(count)));
  ResourceList<PinResource>* list = repository->CreatePins(n);
  if (!list || list->Size() != n) return reader.Fail(root, "no memory for the pins");
  for (std::uint32_t i = 0; i < n; ++i) {
    XMLNode pinNode = pinNodes.Get(static_cast<std::int32_t>(i));
    std::int32_t number = 0;
    AnsiString name;
    std::string_view connection;
    if (!reader.Integer32(pinNode, "number", number) || !reader.Trimmed(pinNode, "name", name) ||
        !reader.View(pinNode, "initConnection", connection))
      return false;
    if (number < 1 || number > count)
      reader.Note(pinNode, "the pin number " + IntToAnsiString(number) + " is not one of the package's pins 1 to " +
                               IntToAnsiString(count));
    // The fresh pin's record is written in place; the resource takes its
    // name. A pin that fails to read keeps an empty record.
    PinResource* pin = list->At(i);
    PinInfo& info = pin->GetPinInfo();
    info.SetNumber(number);
    info.SetName(std::move(name));
    info.SetAccessible(connection.find("unaccessible") == std::string_view::npos);
    std::string_view port;
    std::int32_t bit = 0;
    for (XMLNode function : pinNode.ChildNodes()) {
      AnsiString alias;
      if (!reader.Require(function, "type") || !reader.Trimmed(function, "name", alias) ||
          !reader.Require(function, "desc") || !reader.Require(function, "polarity") ||
          (function.HasAttribute("pin") && !reader.Integer32(function, "pin", bit))) {
        info = PinInfo();
        return false;
      }
      function.GetAttributeView("port", port);
      info.AddAlias(alias);
    }
    info.SetPort(Trim(port), bit);
    pin->SetName(info.GetName());
  }
  return true;
}

bool TXMLContainer::ReadPackageList(Repository* repository, const XMLDocument& document) {
  DocumentReader reader(document, &findings_);
  XMLNode list;
  if (!reader.Child(reader.Root(), reader.Root().ChildNodes(), "packageList", list)) return false;
  PackageInfo& package = repository->GetDeviceInfo().GetPackageInfo();
  AnsiString base = GetSystemPath() + "XML\\";
  const XMLNodeList children = list.ChildNodes();
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(children.Count()), PackageInfo::kPackageSlots);
  for (std::size_t i = 0; i < n; ++i) {
    std::optional<AnsiString> name = children.Get(static_cast<std::int32_t>(i)).GetAttribute("name");
    if (!name) continue;
    // Split the chosen name again so that its parts are the ones joined.
    SplitPinDefinitionsName(g_fileName);
    AnsiString file = Trim(JoinPinDefinitionsName(*name));
    if (FindDataFile(file, base + file + ".xml"))
      package.packageNames[i] = *name;
    else
      reader.Note(children.Get(static_cast<std::int32_t>(i)),
                  "the package " + *name + " has no pin definitions file " + base + file + ".xml and is not offered");
  }
  return true;
}
