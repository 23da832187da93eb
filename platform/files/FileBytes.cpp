#include "platform/files/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/FileFaults.h"

namespace {

bool Failed(std::string& why) {
  why = std::strerror(errno);
  return false;
}

// Closes the descriptor; a failed close (a write that only now failed) is
// the failure when nothing failed before.
bool CloseChecked(int fd, bool ok, std::string& why) {
  if (::close(fd) != 0 && ok) return Failed(why);
  return ok;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& bytes, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Failed(why);
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 || Failed(why);
  if (ok && S_ISDIR(st.st_mode)) {
    why = std::strerror(EISDIR);
    ok = false;
  }
  std::vector<std::uint8_t> read;
  std::uint8_t buffer[65536];
  while (ok) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ok = Failed(why);
    } else if (n == 0) {
      break;
    } else if (read.size() + static_cast<std::size_t>(n) > limit) {
      why = "larger than " + std::to_string(limit) + " bytes";
      ok = false;
    } else {
      read.insert(read.end(), buffer, buffer + n);
    }
  }
  ::close(fd);
  if (ok) bytes.swap(read);
  return ok;
}

bool SyncFolder(const std::string& folder, std::string& why) {
  if (const int injected = InjectedFailure(FileStep::FolderFlush)) {
    why = std::strerror(injected);
    return false;
  }
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Failed(why);
  const bool ok = ::fsync(fd) == 0 || Failed(why);
  return CloseChecked(fd, ok, why);
}
