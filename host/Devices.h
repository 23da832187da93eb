#pragma once
// The devices of the bundled install folder, and what an install folder
// lacks of a device, told before the plug-in's own message does.
#include <string>
#include <vector>

// The names of the bundled devices, sorted: the device descriptions of the
// bundled data folder (its XML files whose names hold neither "_" nor a
// blank; the documents they link to hold one of them).
std::vector<std::string> BundledDevices();

// Why the install folder gives no description of the device: empty when
// its data folder holds dlls/XML/DEVICE.xml (found as the plug-in finds
// it, case aside). Names the bundled devices when the name is none of them.
std::string DeviceMissing(const std::string& installDir, const std::string& device);

// The bundled devices as a list for a sentence: "A, B, C and D".
std::string BundledDeviceList();
