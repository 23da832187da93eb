#include "shell/DeviceLoad.h"

#include "builtins/InstallBuiltIns.h"
#include "loader/SystemPath.h"
#include "loader/XMLContainer.h"
#include "platform/files/Paths.h"

std::optional<AnsiString> DeviceDescriptionPath(const AnsiString& device) {
  if (device.empty()) return std::nullopt;
  return JoinSafe(GetSystemPath() + "XML\\", device, ".xml");
}

bool LoadDeviceInto(Repository* repository, const AnsiString& device) {
  if (!repository) return false;
  TXMLContainer container;
  bool loaded = container.LoadDevice(repository, device);
  container.Close();
  return loaded;
}

void InstallBuiltInFeatures() { InstallBuiltIns(); }
