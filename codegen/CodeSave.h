#pragma once
// Saving the generated code: the code file the user chooses and, in the same
// folder, the C header "init_px.h" and the assembler include "init_px.inc"
// that declare the generated routine; all three are added to the host
// project when one is open. All three are written to temporary files beside
// them and flushed to the disk before any is renamed over its old file, so
// a failed write leaves all three as they were; each folder is flushed
// after its rename, and each file's outcome is told.
#include <functional>

#include "codegen/CodeGenerator.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"

class Repository;

// What saving needs of the plug-in's host side: the save dialog, whose file
// name the main form presets, and the host project.
class CodeGenerationHost {
 public:
  virtual ~CodeGenerationHost() = default;
  // Runs the save dialog with the title; true with the chosen path, false
  // when the user cancelled.
  virtual bool ExecuteCodeSaveDialog(const AnsiString& title, AnsiString& fileName) = 0;
  // True when the host gave a project and it is open.
  virtual bool IsProjectOpen() = 0;
  // True when the host accepted the file into its project.
  virtual bool AddFileToProject(const AnsiString& path) = 0;
};

// Writes each line followed by a line break, unless it already ends in one.
// Stops at the first failed write with the message "Error saving file.".
bool WriteLines(const CodeLines& lines, Stream& file);

// What a file of a save is written through: the file itself, or for tests of
// interrupted saves a stream that the wrapper returns over it.
using SaveStreamWrapper = std::function<Stream*(Stream& file)>;

// Writes the code file at the path (replacing it only on success); false
// after the message that says what failed.
bool SaveToFile(const CodeLines& lines, const AnsiString& path, const SaveStreamWrapper& wrap = {});

// The companion files, always in the folder of the code file.
AnsiString MakeHeaderFileName(const AnsiString& codePath);
AnsiString MakeIncludeFileName(const AnsiString& codePath);
AnsiString MakeHeaderLine();
AnsiString MakeIncludeLine(const AnsiString& deviceName);

// True when code can be generated for the device; otherwise shows why.
bool CheckDeviceFamily(const AnsiString& deviceName);

// The "Save Code" dialog, then the three files, each added to an open
// project. A device of neither family cannot be saved.
void SaveCode(const CodeLines& lines, Repository& repository, CodeGenerationHost& host,
              const SaveStreamWrapper& wrap = {});
