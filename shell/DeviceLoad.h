#pragma once
// The steps of a device load that the main form, the configuration load and
// the diagnostics share: the device's description file, the loader, and the
// built-ins installed after it.
#include <optional>
#include <vector>

#include "platform/core/Text.h"

class Repository;

// The data folder + "XML\" + device name + ".xml"; none for a device name
// that could leave the folder.
std::optional<AnsiString> DeviceDescriptionPath(const AnsiString& device);
// Loads the device description into the Repository; the loader shows its
// own message on failure. The damage the load went on past is added to the
// findings when they are asked for.
bool LoadDeviceInto(Repository* repository, const AnsiString& device, std::vector<AnsiString>* findings = nullptr);
// The built-in features and calculators, after a successful load.
void InstallBuiltInFeatures();

// Where programs that load the same devices very many times (the
// configuration fuzzer) keep devices prepared once: the product installs
// none, and every device is then loaded from its description.
class PreparedDeviceSource {
 public:
  virtual ~PreparedDeviceSource() = default;
  // Fills the Repository, as the load of the device and the built-ins would
  // leave it, with the package the Repository asks for; false when no such
  // device is prepared, and the device is loaded from its description.
  virtual bool Fill(Repository& repository, const AnsiString& device) = 0;
  // The device was just loaded from its description and given its built-ins.
  virtual void Loaded(Repository& repository, const AnsiString& device) = 0;
};

// The source used from now on (null: none).
void SetPreparedDeviceSource(PreparedDeviceSource* source);

// LoadDeviceInto and then InstallBuiltInFeatures, or the filling of the
// Repository by the prepared device source.
bool LoadDeviceWithBuiltIns(Repository* repository, const AnsiString& device);
