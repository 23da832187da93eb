#include "codegen/CodeSave.h"

#include <cstdio>
#include <optional>

#include "codegen/DeviceFamily.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/files/Paths.h"

namespace {

void ShowError(const AnsiString& text) { ShowMessageBox(MessageKind::Plain, text, "Error"); }

// The folder part of a path, with its separator; empty for a bare name.
AnsiString FolderOf(const AnsiString& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == AnsiString::npos ? AnsiString() : path.substr(0, slash + 1);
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

// The lines go to a temporary file beside the target, which is renamed over
// the target once every byte reached it. Any failure removes the temporary
// file and leaves the target untouched.
bool SaveToFile(const CodeLines& lines, const AnsiString& path) {
  const AnsiString target = ToHostPath(path);
  const AnsiString temporary = target + ".pxsave";
  // A path that names a folder, not a file, cannot be opened either.
  const bool namesAFile = !target.empty() && target.back() != '/';
  std::optional<FileStream> file;
  if (namesAFile) file.emplace(temporary, FileStream::Mode::Write);
  if (!file || !file->IsOpen()) {
    ShowError("Error opening file '" + path + "' for saving.\n");
    return false;
  }
  bool ok = WriteLines(lines, *file);
  if (ok && (FAILED(file->Close()) || std::rename(temporary.c_str(), target.c_str()) != 0)) {
    ShowError("Error saving file.");
    ok = false;
  }
  if (!ok) {
    file->Close();
    std::remove(temporary.c_str());
  }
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

void SaveCode(const CodeLines& lines, Repository& repository, CodeGenerationHost& host) {
  // Nothing is generated for a device of neither family (decided, as by the
  // generator, on the name the device was loaded under), so nothing is saved.
  if (!CheckDeviceFamily(repository.GetDeviceInfo().GetPackageInfo().deviceName)) return;
  // The include's family follows the name the device description gives.
  const AnsiString& deviceName = repository.GetDeviceInfo().GetName();
  AnsiString path;
  if (!host.ExecuteCodeSaveDialog("Save Code", path)) return;
  if (!SaveToFile(lines, path)) return;
  const bool projectOpen = host.IsProjectOpen();
  AddToProject(host, projectOpen, path);
  const struct {
    AnsiString path;
    AnsiString line;
  } companions[] = {{MakeHeaderFileName(path), MakeHeaderLine()},
                    {MakeIncludeFileName(path), MakeIncludeLine(deviceName)}};
  for (const auto& companion : companions)
    if (SaveToFile({companion.line}, companion.path)) AddToProject(host, projectOpen, companion.path);
}
