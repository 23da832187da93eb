#include "platform/files/Paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

namespace {

bool Exists(const AnsiString& hostPath) {
  struct stat st;
  return ::stat(hostPath.c_str(), &st) == 0;
}

// The one entry of the directory equal to the name without regard to case;
// none when there is none or more than one.
std::optional<AnsiString> MatchEntry(const AnsiString& directory, const AnsiString& name) {
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return std::nullopt;
  std::optional<AnsiString> found;
  int matches = 0;
  while (struct dirent* e = ::readdir(dir)) {
    if (SameText(e->d_name, name)) {
      found = e->d_name;
      ++matches;
    }
  }
  ::closedir(dir);
  if (matches != 1) return std::nullopt;
  return found;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

AnsiString ToHostPath(std::string_view path) {
  AnsiString host(path);
  for (char& c : host)
    if (c == '\\') c = '/';
  if (host.empty() || Exists(host)) return host;

  // Walk the components, correcting the case of each one that is missing.
  std::vector<AnsiString> parts;
  std::size_t start = 0;
  while (start <= host.size()) {
    std::size_t end = host.find('/', start);
    if (end == AnsiString::npos) end = host.size();
    parts.push_back(host.substr(start, end - start));
    start = end + 1;
  }
  AnsiString resolved;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const AnsiString& part = parts[i];
    AnsiString next = i == 0 ? part : resolved + "/" + part;
    if (!part.empty() && part != "." && part != ".." && !Exists(next)) {
      std::optional<AnsiString> match = MatchEntry(i == 0 ? AnsiString() : (resolved.empty() ? "/" : resolved), part);
      if (!match) {
        // Nothing to correct: keep the rest as written.
        for (std::size_t j = i; j < parts.size(); ++j) resolved += (j == 0 ? "" : "/") + parts[j];
        return resolved;
      }
      next = i == 0 ? *match : resolved + "/" + *match;
    }
    resolved = next;
  }
  return resolved;
}

std::optional<AnsiString> FindFile(std::string_view path) {
  struct stat st;
  AnsiString host(path);
  for (char& c : host)
    if (c == '\\') c = '/';
  // The exact name is the common case: one look-up.
  if (::stat(host.c_str(), &st) != 0) {
    host = ToHostPath(path);
    if (::stat(host.c_str(), &st) != 0) return std::nullopt;
  }
  if (!S_ISREG(st.st_mode)) return std::nullopt;
  return host;
}

bool FileExists(std::string_view path) { return FindFile(path).has_value(); }

bool IsSafeFileName(std::string_view name) {
  for (char c : name)
    if (c == '\0' || IsSeparator(c) || c == ':') return false;
  return name.find("..") == std::string_view::npos;
}

bool IsSafeRelativePath(std::string_view path) {
  if (path.empty()) return true;
  if (IsSeparator(path.front())) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    std::string_view part = path.substr(start, end - start);
    if (part != "." && !IsSafeFileName(part)) return false;
    if (part.empty() && end < path.size()) return false;  // doubled separator
    start = end + 1;
  }
  return true;
}

std::optional<AnsiString> JoinSafe(std::string_view folder, std::string_view name, std::string_view extension) {
  if (!IsSafeFileName(name) || !IsSafeFileName(extension)) return std::nullopt;
  AnsiString out(folder);
  out += name;
  out += extension;
  return out;
}

std::optional<AnsiString> JoinSafeRelative(std::string_view folder, std::string_view path) {
  if (!IsSafeRelativePath(path)) return std::nullopt;
  AnsiString out(folder);
  out += path;
  return out;
}
