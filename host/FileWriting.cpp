#include "host/FileWriting.h"

#include <filesystem>
#include <ostream>

#include "host/Session.h"

void MakeFolderFor(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
}

bool ReportWrite(Session& s, const std::string& path, const SaveResult& saved, const std::string& done,
                 std::string& why) {
  if (!saved) {
    why = "cannot write " + path + ": " + saved.why;
    return false;
  }
  if (!done.empty()) s.out << "  " << done << "\n";
  if (saved.outcome == SaveOutcome::FolderNotFlushed)
    s.out << "  " << path << ": saved, but its folder could not be flushed to disk: " << saved.why << "\n";
  return true;
}
