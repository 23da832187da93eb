#include "codegen/CodeSave.h"

#include <iterator>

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

// Shows what became of the file's save when it was not simply saved;
// `unchanged`, for a failed write, names the files the save leaves as they
// were. True when the new file is in place.
bool ShowOutcome(const SaveResult& saved, const AnsiString& path, const AnsiString& unchanged = "") {
  switch (saved.outcome) {
    case SaveOutcome::Saved:
      return true;
    case SaveOutcome::FolderNotFlushed:
      ShowMessageBox(MessageKind::Warning,
                     "The file '" + path + "' was saved, but its folder could not be flushed to disk.\n" + saved.why,
                     "Warning");
      return true;
    case SaveOutcome::NotOpened:
      ShowError("Error opening file '" + path + "' for saving.\n" + saved.why);
      return false;
    case SaveOutcome::NotWritten:
      ShowError("Error saving file.\n" + saved.why + (unchanged.empty() ? "" : "\nNo file was changed: " + unchanged));
      return false;
    case SaveOutcome::NotReplaced:
      ShowError("Error saving file '" + path + "'.\n" + saved.why);
      return false;
  }
  return false;
}

SaveResult WriteTemporary(FileReplacement& replacement, const CodeLines& lines, const AnsiString& path,
                          const SaveStreamWrapper& wrap) {
  return replacement.Write(ToHostPath(path), [&](Stream& out) { return PutLines(lines, out); }, wrap);
}

// One file of a code save.
struct CodeFile {
  AnsiString path;
  CodeLines lines;
  FileReplacement replacement;
  bool written = false;  // its temporary file holds the new lines
};

}  // namespace

bool WriteLines(const CodeLines& lines, Stream& file) {
  if (PutLines(lines, file)) return true;
  ShowError("Error saving file.");
  return false;
}

// The lines replace the file whole (platform/files/ReplaceFile.h); a
// failure leaves the old file as it was and tells the system's reason.
bool SaveToFile(const CodeLines& lines, const AnsiString& path, const SaveStreamWrapper& wrap) {
  FileReplacement replacement;
  SaveResult saved = WriteTemporary(replacement, lines, path, wrap);
  if (saved.outcome == SaveOutcome::Saved) saved = replacement.Replace();
  return ShowOutcome(saved, path);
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
  CodeFile files[] = {{path, lines, {}, false},
                      {MakeHeaderFileName(path), {MakeHeaderLine()}, {}, false},
                      {MakeIncludeFileName(path), {MakeIncludeLine(deviceName)}, {}, false}};
  // Every file is written and flushed before any replaces its old file, so
  // a failed write leaves all three as they were. A file that cannot be
  // opened is told of; for the code file that ends the save, a companion
  // is left out.
  for (CodeFile& file : files) {
    const SaveResult written = WriteTemporary(file.replacement, file.lines, file.path, wrap);
    if (written.outcome == SaveOutcome::NotWritten) {
      AnsiString unchanged;
      for (const CodeFile& other : files)
        if (other.written || &other >= &file) unchanged += (unchanged.empty() ? "" : ", ") + other.path;
      ShowOutcome(written, file.path, unchanged);
      return;
    }
    if (written.outcome == SaveOutcome::NotOpened) {
      ShowOutcome(written, file.path);
      if (&file == &files[0]) return;
      continue;
    }
    file.written = true;
  }
  // The renames follow one another with nothing between them; what each
  // did is told after all of them.
  SaveResult replaced[std::size(files)];
  for (std::size_t i = 0; i < std::size(files); ++i)
    if (files[i].written) replaced[i] = files[i].replacement.Replace();
  const bool projectOpen = host.IsProjectOpen();
  for (std::size_t i = 0; i < std::size(files); ++i)
    if (files[i].written && ShowOutcome(replaced[i], files[i].path)) AddToProject(host, projectOpen, files[i].path);
}
