#include "host/Devices.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "host/Session.h"
#include "platform/files/Paths.h"

namespace fs = std::filesystem;

std::vector<std::string> BundledDevices() {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(DefaultInstallDir() + "/dlls/XML", error)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".xml" && stem.find_first_of("_ ") == std::string::npos) names.push_back(stem);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string BundledDeviceList() {
  const std::vector<std::string> names = BundledDevices();
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return list;
}

std::string BundledInOtherCase(const std::string& device) {
  const auto lower = [](std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  };
  for (const std::string& name : BundledDevices())
    if (name != device && lower(name) == lower(device)) return name;
  return "";
}

std::string NotBundled(const std::string& device) {
  const std::vector<std::string> bundled = BundledDevices();
  if (std::find(bundled.begin(), bundled.end(), device) != bundled.end()) return "";
  const std::string head = "no bundled device is named " + device + " (names are compared exactly): ";
  const std::string other = BundledInOtherCase(device);
  return head + (other.empty() ? "they are " + BundledDeviceList() : "the bundled one is " + other);
}

std::string DeviceMissing(const std::string& installDir, const std::string& device) {
  const std::string file = "dlls/XML/" + device + ".xml";
  if (IsSafeFileName(device) && FileExists(installDir + "/" + file)) return "";
  std::error_code error;
  const std::string folder = fs::weakly_canonical(installDir, error).string();
  const std::vector<std::string> bundled = BundledDevices();
  if (std::find(bundled.begin(), bundled.end(), device) == bundled.end())
    return "the device " + device + " is not supported: the install folder " + folder + " holds no " + file +
           ", and no bundled device has that name (they are " + BundledDeviceList() + ")";
  const std::string shipped = fs::weakly_canonical(DefaultInstallDir(), error).string();
  return "the install folder " + folder + " holds no device " + device + " (no " + file + " there); the bundled " +
         "install folder " + shipped + " does (install-dir DIR, or pelorin's --install-dir DIR, chooses the folder)";
}
