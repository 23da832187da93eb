#pragma once
// Devices for the benchmarks: a fresh load into a new Repository, as the
// first load leaves it.
#include <string>

#include "builtins/InstallBuiltIns.h"
#include "loader/SystemPath.h"
#include "loader/XMLContainer.h"
#include "model/Repository.h"
#include "platform/registry/Registry.h"

// Loads the device of the install folder; with builtIns, the built-in
// features and calculators are installed as after a first load.
inline bool LoadConfigured(const std::string& installDir, const std::string& device, bool builtIns) {
  Registry().WriteString(RegistryHive::LocalMachine, kInstallDirKey, kInstallDirValue, installDir);
  DeleteRepository();
  TXMLContainer container;
  const bool loaded = container.LoadDevice(GetOrCreateRepository(), device);
  container.Close();
  if (loaded && builtIns) InstallBuiltIns();
  return loaded;
}
