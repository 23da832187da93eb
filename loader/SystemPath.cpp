#include "loader/SystemPath.h"

#include "platform/registry/Registry.h"

const char* const kInstallDirKey = "Software\\Thrennox\\TAVRO IDE";
const char* const kInstallDirValue = "InstallDir";
const char* const kDefaultDataFolder = "C:\\Program Files\\TAVRO IDE\\dlls\\";

bool ReadInstallDir(AnsiString& folder) {
  TRegistry registry(RegistryHive::LocalMachine, KEY_READ);
  if (!registry.OpenKey(kInstallDirKey, false)) return false;
  folder = registry.ReadString(kInstallDirValue);
  registry.CloseKey();
  return true;
}

AnsiString GetSystemPath() {
  AnsiString folder;
  if (!ReadInstallDir(folder)) return kDefaultDataFolder;
  return folder + "\\dlls\\";
}
