#pragma once
// Devices on disk for the tests of the loader and of everything that loads
// a device: a temporary install folder whose "dlls" data folder holds the
// documents of a device, with the registry pointing at it for the fixture's
// lifetime. The documents are text, so a test can break one exactly where
// it wants.
#include <map>
#include <string>

#include "platform/registry/Registry.h"

// Relative path below the data folder (with "/") -> document text.
using DeviceDocuments = std::map<std::string, std::string>;

// A small device of the DSP family: three temperature ranges, registers in
// two groups with device configuration registers, four interrupt entries,
// eight pins in the package TQFP44 (and PDIP40 offered), a required timer
// feature with two instances and an optional UART feature.
DeviceDocuments SmallDeviceDocuments(const std::string& device = "sxTEQ41F0001");

// A device whose pins, registers and features are `scale` times those of a
// fixed base set (scale 1: 80 pins, 60 registers, 12 features); the pins
// stop at 4096, the most a package may have.
DeviceDocuments GeneratedDeviceDocuments(const std::string& device, int scale);

class DiskFixture {
 public:
  // Creates the folder and points the registry's install folder at it.
  DiskFixture();
  // Removes the folder and restores the registry.
  ~DiskFixture();
  DiskFixture(const DiskFixture&) = delete;
  DiskFixture& operator=(const DiskFixture&) = delete;

  // The install folder (a host path) and the data folder as the loader
  // composes it (install folder + "\dlls\").
  const std::string& InstallDir() const { return installDir_; }
  std::string DataFolder() const { return installDir_ + "\\dlls\\"; }
  // The data folder as a host path, ending in "/".
  std::string HostDataFolder() const { return installDir_ + "/dlls/"; }

  void Write(const std::string& relative, const std::string& text);
  void WriteAll(const DeviceDocuments& documents);
  void Remove(const std::string& relative);
  // Replaces the first occurrence of find in a written file; false when the
  // file or the text is not there.
  bool Replace(const std::string& relative, const std::string& find, const std::string& replacement);

 private:
  std::string installDir_;
  RegistryStore::Contents savedRegistry_;
};
