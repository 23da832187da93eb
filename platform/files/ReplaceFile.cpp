#include "platform/files/ReplaceFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "platform/files/FileBytes.h"
#include "platform/files/FileFaults.h"

namespace {

namespace fs = std::filesystem;

constexpr char kTemporaryMark[] = ".pxsave";
constexpr std::size_t kEndingLength = 6;
// Names tried for a temporary file before the save gives up: each is taken
// only by something put there on purpose.
constexpr int kNameAttempts = 100;
constexpr char kEndingLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The file a save replaces, and the permissions its replacement takes.
struct SaveTarget {
  std::string path;
  std::optional<fs::perms> permissions;  // none: no file there yet
};

std::string Reason(int error) { return std::strerror(error); }

SaveResult Result(SaveOutcome outcome, std::string why = {}) { return SaveResult{outcome, std::move(why)}; }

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

bool IsEndingLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// True for the name of a temporary file of a save to the file named: the
// name, the mark, and a dash and the ending, or nothing (the earlier fixed
// name).
bool IsTemporaryOf(const std::string& entry, const std::string& name) {
  const std::string stem = name + kTemporaryMark;
  if (entry.compare(0, stem.size(), stem) != 0) return false;
  if (entry.size() == stem.size()) return true;
  return entry.size() == stem.size() + 1 + kEndingLength && entry[stem.size()] == '-' &&
         std::all_of(entry.begin() + static_cast<std::ptrdiff_t>(stem.size()) + 1, entry.end(), IsEndingLetter);
}

// The temporary files of this process's saves that are written and not yet
// renamed: a save of several files may name one target twice.
std::set<std::string>& PendingTemporaries() {
  static std::set<std::string> pending;
  return pending;
}

// Removes the regular files among the target's temporary names: what an
// interrupted save left. A link, a folder or anything else there stays, and
// so do the temporary files of this process's pending saves.
void RemoveLeftTemporaries(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string name = target.substr(folder.size());
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  std::vector<std::string> left;
  while (const dirent* entry = ::readdir(dir))
    if (IsTemporaryOf(entry->d_name, name) && !PendingTemporaries().count(folder + entry->d_name))
      left.emplace_back(entry->d_name);
  const int fd = ::dirfd(dir);
  for (const std::string& entry : left) {
    struct stat st {};
    if (::fstatat(fd, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      ::unlinkat(fd, entry.c_str(), 0);
  }
  ::closedir(dir);
}

// An ending for the attempt-th name tried; false when none is left.
bool TemporaryEnding(int attempt, std::string& ending) {
  if (const std::vector<std::string>* fixed = FixedTemporaryEndings()) {
    if (attempt >= static_cast<int>(fixed->size())) return false;
    ending = (*fixed)[static_cast<std::size_t>(attempt)];
    return true;
  }
  if (attempt >= kNameAttempts) return false;
  static std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kEndingLetters - 2);
  ending.clear();
  for (std::size_t i = 0; i < kEndingLength; ++i) ending += kEndingLetters[letter(random)];
  return true;
}

// Makes a new temporary file for the target, exclusively and not through a
// link, with the mode a new file gets; the descriptor, or -1 with errno set.
int MakeTemporary(const std::string& target, std::string& temporary) {
  std::string ending;
  for (int attempt = 0; TemporaryEnding(attempt, ending); ++attempt) {
    temporary = target + kTemporaryMark + "-" + ending;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

FileReplacement::~FileReplacement() { RemoveTemporary(); }

void FileReplacement::RemoveTemporary() {
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  Forget();
}

void FileReplacement::Forget() {
  PendingTemporaries().erase(temporary_);
  temporary_.clear();
}

SaveResult FileReplacement::Write(const std::string& path, const std::function<bool(Stream&)>& write,
                                  const WriteWrapper& wrap) {
  RemoveTemporary();
  std::string why;
  const std::optional<SaveTarget> target = FindSaveTarget(path, why);
  if (!target) return Result(SaveOutcome::NotOpened, why);
  RemoveLeftTemporaries(target->path);
  std::string temporary;
  const int fd = MakeTemporary(target->path, temporary);
  if (fd < 0) return Result(SaveOutcome::NotOpened, Reason(errno));
  target_ = target->path;
  temporary_ = temporary;
  PendingTemporaries().insert(temporary_);
  const bool permitted = !target->permissions || ::fchmod(fd, static_cast<mode_t>(*target->permissions)) == 0;
  const int permissionError = errno;
  FileStream file(fd);
  Stream* out = wrap ? wrap(file) : &file;
  bool ok = permitted && file.IsOpen() && write(*out);
  ok = ok && SUCCEEDED(out->Commit());
  ok = SUCCEEDED(file.Close()) && ok;
  if (ok) return Result(SaveOutcome::Saved);
  RemoveTemporary();
  return Result(SaveOutcome::NotWritten, !permitted           ? Reason(permissionError)
                                         : !file.Why().empty() ? file.Why()
                                                               : "the data could not be written");
}

SaveResult FileReplacement::Replace() {
  if (temporary_.empty()) return Result(SaveOutcome::NotReplaced, "nothing was written");
  const int injected = InjectedFailure(FileStep::Rename);
  if (injected != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const std::string why = Reason(injected != 0 ? injected : errno);
    RemoveTemporary();
    return Result(SaveOutcome::NotReplaced, why);
  }
  Forget();
  std::string why;
  if (!SyncFolder(FolderOf(target_), why)) return Result(SaveOutcome::FolderNotFlushed, why);
  return Result(SaveOutcome::Saved);
}

SaveResult ReplaceFile(const std::string& path, const std::function<bool(Stream&)>& write, const WriteWrapper& wrap) {
  FileReplacement replacement;
  const SaveResult written = replacement.Write(path, write, wrap);
  return written.outcome == SaveOutcome::Saved ? replacement.Replace() : written;
}

SaveResult ReplaceFileBytes(const std::string& path, const void* data, std::size_t size) {
  return ReplaceFile(path, [&](Stream& out) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
      const std::uint32_t piece = size > 0x40000000u ? 0x40000000u : static_cast<std::uint32_t>(size);
      if (FAILED(out.Write(p, piece, nullptr))) return false;
      p += piece;
      size -= piece;
    }
    return true;
  });
}
