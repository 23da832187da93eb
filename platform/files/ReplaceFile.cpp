#include "platform/files/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/files/FileBytes.h"

namespace {

namespace fs = std::filesystem;

// The file a save replaces, and the permissions its replacement takes.
struct SaveTarget {
  std::string path;
  std::optional<fs::perms> permissions;  // none: no file there yet
};

std::string Reason(int error) { return std::strerror(error); }

// Where a save to the path goes; none with the reason when nothing may be
// put there. An existing file must be one that could be opened for
// writing, as writing it in place would need.
std::optional<SaveTarget> FindSaveTarget(const std::string& hostPath, std::string& why) {
  if (hostPath.empty() || hostPath.back() == '/') {  // names a folder, not a file
    why = Reason(hostPath.empty() ? ENOENT : EISDIR);
    return std::nullopt;
  }
  std::error_code error;
  fs::path path(hostPath);
  const fs::file_status link = fs::symlink_status(path, error);
  if (link.type() == fs::file_type::not_found) return SaveTarget{hostPath, std::nullopt};
  if (!error && fs::is_symlink(link)) path = fs::canonical(path, error);
  const fs::file_status status = error ? fs::file_status() : fs::status(path, error);
  if (error) {
    why = error.message();
    return std::nullopt;
  }
  if (fs::is_directory(status)) {
    why = Reason(EISDIR);
    return std::nullopt;
  }
  if (!fs::is_regular_file(status)) {
    why = "it is not a regular file";
    return std::nullopt;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = Reason(errno);
    return std::nullopt;
  }
  ::close(fd);
  return SaveTarget{path.string(), status.permissions()};
}

// The folder part of a path, with its separator; empty for a bare name.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::string TemporaryFileOf(const std::string& path) { return path + ".pxsave"; }

bool ReplaceFile(const std::string& path, const std::function<bool(Stream&)>& write, std::string& why,
                 const WriteWrapper& wrap, bool* opened) {
  if (opened) *opened = false;
  const std::optional<SaveTarget> target = FindSaveTarget(path, why);
  if (!target) return false;
  const std::string temporary = TemporaryFileOf(target->path);
  FileStream file(temporary, FileStream::Mode::Write);
  if (!file.IsOpen()) {
    why = file.Why();
    return false;
  }
  if (opened) *opened = true;
  Stream* out = wrap ? wrap(file) : &file;
  std::error_code error;
  bool ok = write(*out);
  if (ok && target->permissions) fs::permissions(temporary, *target->permissions, error);
  ok = ok && !error && SUCCEEDED(out->Commit());
  ok = SUCCEEDED(file.Close()) && ok;
  if (ok && std::rename(temporary.c_str(), target->path.c_str()) != 0) {
    why = Reason(errno);
    std::remove(temporary.c_str());
    return false;
  }
  if (!ok) {
    why = error ? error.message() : !file.Why().empty() ? file.Why() : "the data could not be written";
    std::remove(temporary.c_str());
    return false;
  }
  return SyncFolder(FolderOf(target->path), why);
}

bool ReplaceFileBytes(const std::string& path, const void* data, std::size_t size, std::string& why) {
  return ReplaceFile(
      path,
      [&](Stream& out) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        while (size > 0) {
          const std::uint32_t piece = size > 0x40000000u ? 0x40000000u : static_cast<std::uint32_t>(size);
          if (FAILED(out.Write(p, piece, nullptr))) return false;
          p += piece;
          size -= piece;
        }
        return true;
      },
      why);
}
