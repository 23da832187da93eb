#include "shell/DeviceLoad.h"

#include "builtins/DspFamily.h"
#include "builtins/InstallBuiltIns.h"
#include "loader/SystemPath.h"
#include "loader/XMLContainer.h"
#include "model/Repository.h"
#include "platform/files/Paths.h"

std::optional<AnsiString> DeviceDescriptionPath(const AnsiString& device) {
  if (device.empty()) return std::nullopt;
  return JoinSafe(GetSystemPath() + "XML\\", device, ".xml");
}

bool LoadDeviceInto(Repository* repository, const AnsiString& device, std::vector<AnsiString>* findings) {
  if (!repository) return false;
  TXMLContainer container;
  bool loaded = container.LoadDevice(repository, device);
  container.Close();
  if (findings) findings->insert(findings->end(), container.Findings().begin(), container.Findings().end());
  return loaded;
}

void InstallBuiltInFeatures() { InstallBuiltIns(); }

namespace {

PreparedDeviceSource* g_preparedSource = nullptr;

}  // namespace

void SetPreparedDeviceSource(PreparedDeviceSource* source) { g_preparedSource = source; }

bool LoadDeviceWithBuiltIns(Repository* repository, const AnsiString& device) {
  if (repository && g_preparedSource && g_preparedSource->Fill(*repository, device)) {
    // What the built-ins set for the whole program, besides the Repository.
    SetDspFamilyOf(*repository);
    return true;
  }
  if (!LoadDeviceInto(repository, device)) return false;
  InstallBuiltInFeatures();
  if (g_preparedSource) g_preparedSource->Loaded(*repository, device);
  return true;
}
