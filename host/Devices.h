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

// Why the name is not a bundled device's, naming the one that differs
// from it in case only, else every bundled device; empty for a bundled
// device's name. The plug-in finds a device file case aside, but takes the
// name as given for the device's family and code.
std::string NotBundled(const std::string& device);
// The bundled device whose name differs from the name in case only; empty
// when none does.
std::string BundledInOtherCase(const std::string& device);

// The bundled devices as a list for a sentence: "A, B, C and D".
std::string BundledDeviceList();
