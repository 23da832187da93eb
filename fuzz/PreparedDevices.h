#pragma once
// Devices loaded once from their descriptions and copied into every later
// load of the same device with the same package: the configuration fuzzer
// installs it so that an input spends its time on the configuration, not on
// parsing the device. A copy shares the prepared device's features (see
// Repository::CopyDeviceFrom); the prepared devices go with this object.
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "model/Repository.h"
#include "shell/DeviceLoad.h"

class PreparedDevices : public PreparedDeviceSource {
 public:
  bool Fill(Repository& repository, const AnsiString& device) override;
  void Loaded(Repository& repository, const AnsiString& device) override;

  std::size_t Count() const { return prepared_.size(); }
  // The device prepared for the package asked for, or null.
  Repository* Find(const AnsiString& device, const AnsiString& package) const;

 private:
  // The packages are named by the configuration as it stands: past this
  // many, further spellings are loaded each time.
  static constexpr std::size_t kMost = 32;

  std::map<std::string, std::unique_ptr<Repository>> prepared_;
  std::string asked_;  // the key of the last Fill
};
