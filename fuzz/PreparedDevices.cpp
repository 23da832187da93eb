#include "fuzz/PreparedDevices.h"

namespace {

// A package text that holds the mark of no package chooses none, whatever
// else it holds: the load takes the device file's own package. All such
// texts share one prepared device, so that fuzzed spellings of the mark do
// not each load the device again.
std::string KeyOf(const AnsiString& device, const AnsiString& package) {
  static const AnsiString kNotSet = "<<not set>>";
  return device + '\n' + (package.find(kNotSet) != AnsiString::npos ? kNotSet : package);
}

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
