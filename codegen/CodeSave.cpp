#include "codegen/CodeSave.h"

#include "model/DeviceFamily.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/files/Paths.h"
#include "platform/files/ReplaceFile.h"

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

// The lines, each ended by a line break; false at the first failed write.
bool PutLines(const CodeLines& lines, Stream& file) {
  for (const AnsiString& line : lines) {
    AnsiString text = line;
    if (text.empty() || (text.back() != '\r' && text.back() != '\n')) text += '\n';
    if (FAILED(file.Write(text.data(), static_cast<std::uint32_t>(text.size()), nullptr))) return false;
  }
  return true;
}

}  // namespace

bool WriteLines(const CodeLines& lines, Stream& file) {
  if (PutLines(lines, file)) return true;
  ShowError("Error saving file.");
  return false;
}

// The lines replace the file whole (platform/files/ReplaceFile.h); a
// failure leaves the old file as it was and tells the system's reason.
bool SaveToFile(const CodeLines& lines, const AnsiString& path, const SaveStreamWrapper& wrap) {
  std::string why;
  bool opened = false;
  if (ReplaceFile(ToHostPath(path), [&](Stream& out) { return PutLines(lines, out); }, why, wrap, &opened))
    return true;
  ShowError(opened ? "Error saving file.\n" + why : "Error opening file '" + path + "' for saving.\n" + why);
  return false;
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
