#pragma once
// What the device description says about the selected chip apart from its
// registers and features: identity, memory sizes, the operating ranges with
// the user's selection, the package and chip-picture geometry, and the
// descriptions of pins and interrupt vectors.
#include <cstdint>
#include <utility>

#include "model/Vector.h"
#include "platform/core/Result.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"

// The package and the chip picture. The loader writes these fields directly.
struct PackageInfo {
  static constexpr int kPackageSlots = 10;

  std::int32_t numberOfPins = 80;
  // Pins on each of the four sides of the chip picture.
  std::int32_t sidePins[4] = {20, 20, 20, 20};
  std::int32_t height = 554;
  std::int32_t width = 557;
  std::int32_t extraGeometry1 = 0;
  std::int32_t extraGeometry2 = 0;
  std::int32_t pinSpacing = 10;
  std::int32_t leftTopY = 75;
  std::int32_t topLeftX = 73;
  std::int32_t pinHeight = 20;
  std::int32_t pinWidth = 12;
  AnsiString packageType = "<<not set>>";
  AnsiString deviceName = "<<not set>>";
  // The package wanted for the next load ("<<not set>>": the device file's).
  AnsiString selectedPackage = "<<not set>>";
  // The package whose pin definitions were loaded.
  AnsiString packageInUse;
  // The packages offered for the device, empty after the last.
  AnsiString packageNames[kPackageSlots];
  AnsiString chipPictureFile = "sxTEQ41F7250.bmp";
  AnsiString codeTemplatePath;
  AnsiString errataPath;
  AnsiString dataSheetPath;
  AnsiString programRefPath;
  AnsiString familyRefPath;
};

class DeviceInfo {
 public:
  // A range's selection is the index of an element of its own nested vector
  // (-1: none), so it survives the vector's growth and copies.
  struct FreqRange {
    AnsiString text;
  };
  struct VoltRange {
    AnsiString text;
    Vector<FreqRange> freqRanges;
    std::int32_t selected = -1;
    FreqRange* GetSelected() { return selected >= 0 ? &freqRanges[static_cast<std::uint32_t>(selected)] : nullptr; }
  };
  struct TempRange {
    AnsiString text;
    Vector<VoltRange> voltRanges;
    std::int32_t selected = -1;
    VoltRange* GetSelected() { return selected >= 0 ? &voltRanges[static_cast<std::uint32_t>(selected)] : nullptr; }
  };

  DeviceInfo();
  ~DeviceInfo();

  const AnsiString& GetName() const { return name_; }
  const AnsiString& GetRevision() const { return revision_; }
  const AnsiString& GetFamily() const { return family_; }
  const AnsiString& GetType() const { return type_; }
  std::int32_t GetRAMSize() const { return ramSize_; }
  std::int32_t GetFlashSize() const { return flashSize_; }
  std::int32_t GetEEPROMSize() const { return eepromSize_; }
  Vector<TempRange>& GetTempRanges() { return tempRanges_; }
  const Vector<TempRange>& GetTempRanges() const { return tempRanges_; }
  // None before the first selection.
  TempRange* GetSelectedTempRange();
  // Index of the selected temperature range, -1 when none.
  std::int32_t GetSelectedTempIndex() const { return selectedTemp_; }
  PackageInfo& GetPackageInfo() { return package_; }
  const PackageInfo& GetPackageInfo() const { return package_; }
  std::int32_t GetPinCount() const { return package_.numberOfPins; }
  const AnsiString& GetPackageType() const { return package_.packageType; }

  void SetIdentity(const AnsiString& name, const AnsiString& revision, const AnsiString& family,
                   const AnsiString& type);
  void SetMemorySizes(std::int32_t ram, std::int32_t flash, std::int32_t eeprom);
  void SetPackage(const AnsiString& packageType, std::int32_t pins);

  // Selects the given temperature range (when one is given), then the first
  // range of every level that has no selection yet.
  void EnsureSelection(TempRange* range);
  // Writes the texts of the selected temperature, voltage and frequency
  // ranges (empty where none is selected).
  HRESULT SaveRangeSelection(Stream& stream) const;
  // Reads the three texts and selects the ranges they name. A level that
  // names no range gives S_FALSE and leaves itself and the levels below it
  // unchanged; all three texts are read unless the stream fails.
  HRESULT LoadRangeSelection(Stream& stream);

 private:
  AnsiString name_ = "<<not set>>";
  AnsiString revision_ = "<<not set>>";
  AnsiString family_ = "<<not set>>";
  AnsiString type_ = "<<not set>>";
  Vector<TempRange> tempRanges_;
  std::int32_t selectedTemp_ = -1;
  std::int32_t ramSize_ = -1;
  std::int32_t flashSize_ = -1;
  std::int32_t eepromSize_ = -1;
  PackageInfo package_;
};

class PinInfo {
 public:
  PinInfo();
  ~PinInfo();
  PinInfo(const PinInfo& other) = default;
  PinInfo& operator=(const PinInfo& other);

  void SetPort(const AnsiString& portName, std::int32_t portBit);
  void SetNumber(std::int32_t number) { pinNumber_ = number; }
  void SetName(AnsiString name) { name_ = std::move(name); }
  void SetAccessible(bool accessible) { configurable_ = accessible ? 1 : 0; }

  const AnsiString& GetPortName() const { return portName_; }
  std::int32_t GetPortBit() const { return portBit_; }
  std::int32_t GetPinNumber() const { return pinNumber_; }
  const AnsiString& GetName() const { return name_; }
  bool IsConfigurable() const { return configurable_ != 0; }
  Vector<AnsiString>& GetAliases() { return aliases_; }
  const Vector<AnsiString>& GetAliases() const { return aliases_; }
  void AddAlias(const AnsiString& alias) { aliases_.Add(alias); }
  // True when some alias equals the text exactly.
  bool HasName(const AnsiString& text) const;

 private:
  AnsiString portName_;
  std::int32_t portBit_ = -1;
  std::int32_t pinNumber_ = -1;
  std::uint8_t configurable_ = 0;
  AnsiString name_;
  Vector<AnsiString> aliases_;
};

// An interrupt handler: its symbol and its address text.
class ISRHandler {
 public:
  ISRHandler(AnsiString symbol = AnsiString(), AnsiString address = AnsiString())
      : symbol(std::move(symbol)), address(std::move(address)) {}
  bool operator==(const ISRHandler& other) const = default;

  AnsiString symbol;
  AnsiString address;
};

// The module's handler of two empty texts.
extern const ISRHandler DefaultISRHandler;

class InterruptInfo {
 public:
  InterruptInfo();
  ~InterruptInfo();
  InterruptInfo(const InterruptInfo& other) = default;
  InterruptInfo& operator=(const InterruptInfo& other);

  void SetNumber(std::int32_t number) { number_ = number; }
  void SetKind(std::uint8_t kind) { kind_ = kind; }
  void SetName(AnsiString name) { name_ = std::move(name); }
  void SetISRHandler(ISRHandler handler) { handler_ = std::move(handler); }
  void SetSource(AnsiString source) { source_ = std::move(source); }
  void SetEnableBitName(AnsiString name) { enableBitName_ = std::move(name); }
  void SetPriorityBitName(AnsiString name) { priorityBitName_ = std::move(name); }
  void SetEdgePolarityBitName(AnsiString name) { edgePolarityBitName_ = std::move(name); }
  void SetTrap(bool trap) { trap_ = trap ? 1 : 0; }

  std::int32_t GetNumber() const { return number_; }
  std::uint8_t GetKind() const { return kind_; }
  const AnsiString& GetName() const { return name_; }
  const ISRHandler& GetISRHandler() const { return handler_; }
  const AnsiString& GetSource() const { return source_; }
  const AnsiString& GetEnableBitName() const { return enableBitName_; }
  const AnsiString& GetPriorityBitName() const { return priorityBitName_; }
  const AnsiString& GetEdgePolarityBitName() const { return edgePolarityBitName_; }
  bool IsTrap() const { return trap_ != 0; }

 private:
  std::int32_t number_ = -1;
  std::uint8_t kind_ = 3;
  AnsiString name_ = "unspecified";
  ISRHandler handler_;
  AnsiString enableBitName_ = "unspecified";
  AnsiString source_ = "unspecified";
  AnsiString priorityBitName_ = "unspecified";
  AnsiString edgePolarityBitName_ = "unspecified";
  std::uint8_t trap_ = 0;
};
