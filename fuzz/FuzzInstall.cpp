#include "fuzz/FuzzInstall.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "loader/SystemPath.h"
#include "platform/registry/Registry.h"

namespace {

namespace fs = std::filesystem;

// A white 24-bit picture of 16 x 16 pixels.
void WriteSmallPicture(const fs::path& path) {
  constexpr std::uint32_t kSide = 16, kRow = kSide * 3, kPixels = kRow * kSide, kHeader = 54;
  auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
  };
  std::ofstream out(path, std::ios::binary);
  out << "BM" << le(kHeader + kPixels, 4) << le(0, 4) << le(kHeader, 4) << le(40, 4) << le(kSide, 4) << le(kSide, 4)
      << le(1, 2) << le(24, 2) << le(0, 4) << le(kPixels, 4) << le(2835, 4) << le(2835, 4) << le(0, 4) << le(0, 4)
      << std::string(kPixels, '\xFF');
}

// The folder for the install folder: a memory file system when the machine
// has one, since a run rewrites a document each time and a disk's file
// system spends more on truncating and writing it back than the load does.
fs::path TemporaryRoot() {
  const char* memory = "/dev/shm";
  std::error_code ignored;
  if (fs::is_directory(memory, ignored) && ::access(memory, W_OK | X_OK) == 0) return memory;
  return fs::temp_directory_path();
}

}  // namespace

FuzzInstallFolder::FuzzInstallFolder(const std::string& bundled) : bundled_(bundled) {
  std::string pattern = (TemporaryRoot() / "px_fuzz_XXXXXX").string();
  if (char* made = ::mkdtemp(pattern.data())) installDir_ = made;
  const fs::path from = fs::path(bundled) / "dlls", to = fs::path(installDir_) / "dlls";
  fs::create_directories(to / "XML");
  fs::create_directories(to / "Images");
  for (const fs::directory_entry& entry : fs::directory_iterator(from / "XML"))
    fs::create_symlink(fs::absolute(entry.path()), to / "XML" / entry.path().filename());
  for (const fs::directory_entry& entry : fs::directory_iterator(from / "Images"))
    WriteSmallPicture(to / "Images" / entry.path().filename());
  fs::create_directory_symlink(fs::absolute(from / "PDF"), to / "PDF");
  Registry().WriteString(RegistryHive::LocalMachine, kInstallDirKey, kInstallDirValue, installDir_);
}

FuzzInstallFolder::~FuzzInstallFolder() {
  std::error_code ignored;
  if (!installDir_.empty()) fs::remove_all(installDir_, ignored);
}

void FuzzInstallFolder::Write(const std::string& relative, const std::string& text) {
  const fs::path path = fs::path(installDir_) / "dlls" / relative;
  fs::create_directories(path.parent_path());
  // A link is replaced, never written through to the bundled file; a file
  // written before is overwritten in place.
  std::error_code ignored;
  if (fs::is_symlink(path, ignored)) fs::remove(path, ignored);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void FuzzInstallFolder::Restore() {
  if (replaced_.empty()) return;
  const std::string relative = "XML/" + replaced_ + ".xml";
  if (written_) {
    Write(relative, original_);
  } else {
    const fs::path path = fs::path(installDir_) / "dlls" / relative;
    std::error_code ignored;
    fs::remove(path, ignored);
    fs::create_symlink(fs::absolute(fs::path(bundled_) / "dlls" / relative), path, ignored);
  }
  replaced_.clear();
}

void FuzzInstallFolder::ReplaceDocument(const std::string& name, const std::string& text) {
  if (name != replaced_) {
    Restore();
    const fs::path path = fs::path(installDir_) / "dlls" / "XML" / (name + ".xml");
    written_ = !fs::is_symlink(path);
    original_.clear();
    if (written_) {
      std::ifstream in(path, std::ios::binary);
      original_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    replaced_ = name;
  }
  Write("XML/" + name + ".xml", text);
}
