#pragma once
// The install folder that ships with the plug-in (data/install of the
// source tree), for the tests that check the bundled devices.
#include <string>

#include "loader/SystemPath.h"
#include "platform/registry/Registry.h"

// Every bundled device, as the host names it.
inline constexpr const char* kBundledDevices[] = {"sxTEQ41F7250", "sxTEQ41F2011", "TEQ27F452", "TEQ27C452"};

// Points the registry's install folder at the bundled one for its lifetime
// and restores the registry afterwards. Only test programs define
// PX_SOURCE_DIR, so only they include this header.
class BundledInstallFolder {
 public:
  BundledInstallFolder() : saved_(Registry().GetContents()) {
    Registry().WriteString(RegistryHive::LocalMachine, kInstallDirKey, kInstallDirValue,
                           std::string(PX_SOURCE_DIR) + "/data/install");
  }
  ~BundledInstallFolder() { Registry().SetContents(saved_); }
  BundledInstallFolder(const BundledInstallFolder&) = delete;
  BundledInstallFolder& operator=(const BundledInstallFolder&) = delete;

 private:
  RegistryStore::Contents saved_;
};
