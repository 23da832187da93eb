#include "codegen/CodeSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "model/DeviceFamily.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/files/FileBytes.h"
#include "platform/files/Paths.h"

namespace {

void ShowError(const AnsiString& text) { ShowMessageBox(MessageKind::Plain, text, "Error"); }

// The folder part of a path, with its separator; empty for a bare name.
AnsiString FolderOf(const AnsiString& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == AnsiString::npos ? AnsiString() : path.substr(0, slash + 1);
}

namespace fs = std::filesystem;

// The file a save replaces, and the permissions its replacement takes.
struct SaveTarget {
  AnsiString path;
  std::optional<fs::perms> permissions;  // none: no file there yet
};

// Where a save to the host path goes. An existing file is reached through a
// symbolic link to it and must be a regular file that could be opened for
// writing, as writing it in place would need: a folder, a device, a pipe or
// a write-protected file is refused rather than replaced by the rename.
std::optional<SaveTarget> FindSaveTarget(const AnsiString& hostPath) {
  if (hostPath.empty() || hostPath.back() == '/') return std::nullopt;  // names a folder, not a file
  std::error_code error;
  fs::path path(hostPath);
  const fs::file_status link = fs::symlink_status(path, error);
  if (link.type() == fs::file_type::not_found) return SaveTarget{hostPath, std::nullopt};
  if (error) return std::nullopt;
  if (fs::is_symlink(link)) {
    path = fs::canonical(path, error);
    if (error) return std::nullopt;
  }
  const fs::file_status status = fs::status(path, error);
  if (error || !fs::is_regular_file(status)) return std::nullopt;
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  ::close(fd);
  return SaveTarget{path.string(), status.permissions()};
}

void AddToProject(CodeGenerationHost& host, bool projectOpen, const AnsiString& path) {
  if (projectOpen && !host.AddFileToProject(path)) ShowError("Unable to add file '" + path + "'\n to project.");
}

}  // namespace

bool WriteLines(const CodeLines& lines, Stream& file) {
  for (const AnsiString& line : lines) {
    AnsiString text = line;
    if (text.empty() || (text.back() != '\r' && text.back() != '\n')) text += '\n';
    if (FAILED(file.Write(text.data(), static_cast<std::uint32_t>(text.size()), nullptr))) {
      ShowError("Error saving file.");
      return false;
    }
  }
  return true;
}

// The lines go to a temporary file beside the target, which reaches the
// disk before it is renamed over the target; then the folder's new entry is
// flushed too. A replaced file keeps its permissions. Any failure before the
// rename removes the temporary file and leaves the target untouched.
bool SaveToFile(const CodeLines& lines, const AnsiString& path, const SaveStreamWrapper& wrap) {
  const std::optional<SaveTarget> target = FindSaveTarget(ToHostPath(path));
  const AnsiString temporary = target ? target->path + ".pxsave" : AnsiString();
  std::optional<FileStream> file;
  if (target) file.emplace(temporary, FileStream::Mode::Write);
  if (!file || !file->IsOpen()) {
    ShowError("Error opening file '" + path + "' for saving.\n");
    return false;
  }
  Stream* out = wrap ? wrap(*file) : &*file;
  if (!WriteLines(lines, *out)) {  // tells a failed write itself
    file->Close();
    std::remove(temporary.c_str());
    return false;
  }
  std::error_code error;
  if (target->permissions) fs::permissions(temporary, *target->permissions, error);
  bool ok = !error && SUCCEEDED(out->Commit()) && SUCCEEDED(file->Close()) &&
            std::rename(temporary.c_str(), target->path.c_str()) == 0;
  if (!ok) std::remove(temporary.c_str());
  std::string why;
  ok = ok && SyncFolder(FolderOf(target->path), why);
  if (!ok) ShowError("Error saving file.");
  return ok;
}

AnsiString MakeHeaderFileName(const AnsiString& codePath) { return FolderOf(codePath) + "init_px.h"; }

AnsiString MakeIncludeFileName(const AnsiString& codePath) { return FolderOf(codePath) + "init_px.inc"; }

AnsiString MakeHeaderLine() { return "void PelorinStartup(void);"; }

AnsiString MakeIncludeLine(const AnsiString& deviceName) {
  return IsDspDevice(deviceName) ? ".GLOBAL _PelorinStartup" : "EXTERN PelorinStartup";
}

bool CheckDeviceFamily(const AnsiString& deviceName) {
  if (GetDeviceFamily(deviceName) != DeviceFamily::None) return true;
  ShowError("No code can be generated for the device " + deviceName + ": it belongs to no supported family.");
  return false;
}

void SaveCode(const CodeLines& lines, Repository& repository, CodeGenerationHost& host,
              const SaveStreamWrapper& wrap) {
  // Nothing is generated for a device of neither family (decided, as by the
  // generator, on the name the device was loaded under), so nothing is saved.
  if (!CheckDeviceFamily(repository.GetDeviceInfo().GetPackageInfo().deviceName)) return;
  // The include's family follows the name the device description gives.
  const AnsiString& deviceName = repository.GetDeviceInfo().GetName();
  AnsiString path;
  if (!host.ExecuteCodeSaveDialog("Save Code", path)) return;
  if (!SaveToFile(lines, path, wrap)) return;
  const bool projectOpen = host.IsProjectOpen();
  AddToProject(host, projectOpen, path);
  const struct {
    AnsiString path;
    AnsiString line;
  } companions[] = {{MakeHeaderFileName(path), MakeHeaderLine()},
                    {MakeIncludeFileName(path), MakeIncludeLine(deviceName)}};
  for (const auto& companion : companions)
    if (SaveToFile({companion.line}, companion.path, wrap)) AddToProject(host, projectOpen, companion.path);
}
