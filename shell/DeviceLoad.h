#pragma once
// The steps of a device load that the main form, the configuration load and
// the diagnostics share: the device's description file, the loader, and the
// built-ins installed after it.
#include <optional>

#include "platform/core/Text.h"

class Repository;

// The data folder + "XML\" + device name + ".xml"; none for a device name
// that could leave the folder.
std::optional<AnsiString> DeviceDescriptionPath(const AnsiString& device);
// Loads the device description into the Repository; the loader shows its
// own message on failure.
bool LoadDeviceInto(Repository* repository, const AnsiString& device);
// The built-in features and calculators, after a successful load.
void InstallBuiltInFeatures();
