#include "model/DeviceInfo.h"

#include "model/StreamText.h"

const ISRHandler DefaultISRHandler;

DeviceInfo::DeviceInfo() = default;
DeviceInfo::~DeviceInfo() = default;

DeviceInfo::TempRange* DeviceInfo::GetSelectedTempRange() {
  return selectedTemp_ >= 0 ? &tempRanges_[static_cast<std::uint32_t>(selectedTemp_)] : nullptr;
}

void DeviceInfo::SetIdentity(const AnsiString& name, const AnsiString& revision, const AnsiString& family,
                             const AnsiString& type) {
  name_ = name;
  revision_ = revision;
  family_ = family;
  type_ = type;
}

void DeviceInfo::SetMemorySizes(std::int32_t ram, std::int32_t flash, std::int32_t eeprom) {
  ramSize_ = ram;
  flashSize_ = flash;
  eepromSize_ = eeprom;
}

void DeviceInfo::SetPackage(const AnsiString& packageType, std::int32_t pins) {
  package_.packageType = packageType;
  package_.numberOfPins = pins;
}

void DeviceInfo::EnsureSelection(TempRange* range) {
  if (range) {
    for (std::uint32_t i = 0; i < tempRanges_.Size(); ++i)
      if (&tempRanges_[i] == range) selectedTemp_ = static_cast<std::int32_t>(i);
  }
  if (selectedTemp_ < 0) {
    if (tempRanges_.Size() == 0) return;
    selectedTemp_ = 0;
  }
  TempRange* temp = GetSelectedTempRange();
  if (temp->selected < 0) {
    if (temp->voltRanges.Size() == 0) return;
    temp->selected = 0;
  }
  VoltRange* volt = temp->GetSelected();
  if (volt->selected < 0 && volt->freqRanges.Size() > 0) volt->selected = 0;
}

HRESULT DeviceInfo::SaveRangeSelection(Stream& stream) const {
  const TempRange* temp = selectedTemp_ >= 0 ? &tempRanges_[static_cast<std::uint32_t>(selectedTemp_)] : nullptr;
  const VoltRange* volt =
      temp && temp->selected >= 0 ? &temp->voltRanges[static_cast<std::uint32_t>(temp->selected)] : nullptr;
  const FreqRange* freq =
      volt && volt->selected >= 0 ? &volt->freqRanges[static_cast<std::uint32_t>(volt->selected)] : nullptr;
  HRESULT hr = WriteString(stream, temp ? temp->text : AnsiString());
  if (hr != S_OK) return hr;
  hr = WriteString(stream, volt ? volt->text : AnsiString());
  if (hr != S_OK) return hr;
  return WriteString(stream, freq ? freq->text : AnsiString());
}

namespace {

// Index of the first range whose text equals the text exactly, -1 when none.
template <typename Range>
std::int32_t FindRange(const Vector<Range>& ranges, const AnsiString& text) {
  for (std::uint32_t i = 0; i < ranges.Size(); ++i)
    if (ranges[i].text == text) return static_cast<std::int32_t>(i);
  return -1;
}

}  // namespace

HRESULT DeviceInfo::LoadRangeSelection(Stream& stream) {
  // All three texts are read unless the stream fails. An empty text ends the
  // selection there; a text that names no range gives S_FALSE, and neither
  // that level nor the ones below it change.
  HRESULT result = S_OK;
  bool stopped = false;
  AnsiString text;
  HRESULT hr = ReadString(stream, text);
  if (hr != S_OK) return hr;
  TempRange* temp = nullptr;
  if (text.empty()) {
    stopped = true;
  } else if (std::int32_t i = FindRange(tempRanges_, text); i >= 0) {
    selectedTemp_ = i;
    temp = GetSelectedTempRange();
  } else {
    stopped = true;
    result = S_FALSE;
  }

  hr = ReadString(stream, text);
  if (hr != S_OK) return hr;
  VoltRange* volt = nullptr;
  if (!stopped) {
    if (text.empty()) {
      stopped = true;
    } else if (std::int32_t i = FindRange(temp->voltRanges, text); i >= 0) {
      temp->selected = i;
      volt = temp->GetSelected();
    } else {
      stopped = true;
      result = S_FALSE;
    }
  }

  hr = ReadString(stream, text);
  if (hr != S_OK) return hr;
  if (!stopped && !text.empty()) {
    if (std::int32_t i = FindRange(volt->freqRanges, text); i >= 0)
      volt->selected = i;
    else
      result = S_FALSE;
  }
  return result;
}

PinInfo::PinInfo() = default;
PinInfo::~PinInfo() = default;

PinInfo& PinInfo::operator=(const PinInfo& other) {
  if (this == &other) return *this;
  portName_ = other.portName_;
  portBit_ = other.portBit_;
  pinNumber_ = other.pinNumber_;
  configurable_ = other.configurable_;
  name_ = other.name_;
  aliases_ = other.aliases_;
  return *this;
}

void PinInfo::SetPort(const AnsiString& portName, std::int32_t portBit) {
  portName_ = portName;
  portBit_ = portBit;
}

bool PinInfo::HasName(const AnsiString& text) const {
  for (std::uint32_t i = 0; i < aliases_.Size(); ++i)
    if (aliases_[i] == text) return true;
  return false;
}

InterruptInfo::InterruptInfo() = default;
InterruptInfo::~InterruptInfo() = default;

InterruptInfo& InterruptInfo::operator=(const InterruptInfo& other) {
  if (this == &other) return *this;
  SetNumber(other.number_);
  SetKind(other.kind_);
  SetName(other.name_);
  SetISRHandler(other.handler_);
  SetSource(other.source_);
  SetEnableBitName(other.enableBitName_);
  SetPriorityBitName(other.priorityBitName_);
  SetEdgePolarityBitName(other.edgePolarityBitName_);
  trap_ = other.trap_;
  return *this;
}
