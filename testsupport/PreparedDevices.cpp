#include "testsupport/PreparedDevices.h"

namespace {

std::string KeyOf(const AnsiString& device, const AnsiString& package) { return device + '\n' + package; }

// The device with the package asked for before the load.
std::string KeyOf(Repository& repository, const AnsiString& device) {
  return KeyOf(device, repository.GetDeviceInfo().GetPackageInfo().selectedPackage);
}

}  // namespace

bool PreparedDevices::Fill(Repository& repository, const AnsiString& device) {
  asked_ = KeyOf(repository, device);
  auto found = prepared_.find(asked_);
  return found != prepared_.end() && repository.CopyDeviceFrom(*found->second);
}

void PreparedDevices::Loaded(Repository& repository, const AnsiString& device) {
  if (prepared_.size() >= kMost || prepared_.count(asked_)) return;
  auto copy = std::make_unique<Repository>();
  if (copy->CopyDeviceFrom(repository)) prepared_.emplace(asked_, std::move(copy));
}

Repository* PreparedDevices::Find(const AnsiString& device, const AnsiString& package) const {
  auto found = prepared_.find(KeyOf(device, package));
  return found == prepared_.end() ? nullptr : found->second.get();
}
