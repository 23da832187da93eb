#pragma once
// The device description loader: reads the selected device's XML
// description and the documents it links (configuration registers,
// interrupts, the pin definitions of the package in use, one document per
// feature) into the Repository. Every problem is shown in one message box
// and ends the load with false; nothing is thrown.
#include <cstdint>
#include <vector>

#include "model/LinkedList.h"
#include "platform/core/Text.h"
#include "platform/xml/XmlDocument.h"

class BitField;
class Repository;

// The interrupt-priority defaults that the last load set for the device
// family: 4 and 7 for the DSP family, 1 and 1 otherwise.
std::int32_t GetDefaultInterruptPriority();
std::int32_t GetHighestInterruptPriority();

// The pin definitions file name chosen by the last load.
const AnsiString& GetPinDefinitionsFileName();

class TXMLContainer {
 public:
  TXMLContainer() = default;
  TXMLContainer(const TXMLContainer&) = delete;
  TXMLContainer& operator=(const TXMLContainer&) = delete;

  // True when every mandatory part was read. The repository is filled in
  // place; after a failure it holds what was read up to that point.
  bool LoadDevice(Repository* repository, const AnsiString& device);
  // Closes every document.
  void Close();
  // What the last load took as it stood though it is damaged (see
  // LoadFindings); the load's messages are not among them.
  const std::vector<AnsiString>& Findings() const { return findings_; }

  // The section readers of the device file, in the order LoadDevice runs them.
  bool ReadCodeTemplateLink(Repository* repository, const XMLDocument& document);
  bool ReadDocumentLinks(Repository* repository, const XMLDocument& document);
  bool ReadDeviceInfo(Repository* repository, const XMLDocument& document);
  bool ReadResources(Repository* repository, const XMLDocument& document);
  bool ReadPackageList(Repository* repository, const XMLDocument& document);
  bool ReadFeatures(Repository* repository, const XMLDocument& document);

  // The readers of the linked documents.
  bool ReadConfigurationRegisters(Repository* repository, const XMLDocument& document);
  bool ReadInterrupts(Repository* repository, const XMLDocument& document);
  bool ReadPinDefinitions(Repository* repository, const XMLDocument& document);
  bool ReadFeatureDocument(Repository* repository, const XMLDocument& document, const AnsiString& featureName,
                           const AnsiString& imageFile, const AnsiString& caption, const AnsiString& groupName,
                           const AnsiString& groupCaption, bool optional);

  // The text with the first occurrence of the placeholder replaced by the
  // number in decimal; a text without the placeholder is left unchanged.
  static AnsiString ReplaceIndexToken(const AnsiString& text, const AnsiString& token, std::int32_t number);
  // True for a pin definitions name of the form: leading word, blank,
  // package, "PinsDefinitions" and the rest.
  static bool IsPinDefinitionsName(const AnsiString& name);
  // Keeps the leading word and the tail of the name; returns the package.
  static AnsiString SplitPinDefinitionsName(const AnsiString& name);
  // Leading word + " " + package + " " + tail, from the parts last kept.
  static AnsiString JoinPinDefinitionsName(const AnsiString& package);

  // The documents of one load. All stay loaded until Close, except
  // FeatureXML, which holds one feature document at a time.
  XMLDocument DeviceDefinitionXML;
  XMLDocument ConfigRegsXML;
  XMLDocument InterruptsXML;
  XMLDocument PinDefsXML;
  XMLDocument FeatureXML;

 private:
  // The pin definitions file for the package selected before the load, or
  // the linked one when none was; sets the package in use.
  AnsiString ChoosePinDefinitionsFile(Repository* repository, const AnsiString& linkName);

  std::vector<AnsiString> findings_;
};
