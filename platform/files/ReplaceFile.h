#pragma once
// Writing a file whole or not at all. The content goes to a temporary file
// of its own beside the target, named after it (the target's name +
// ".pxsave-" + six letters or digits), made new and never through a link,
// with the target's permissions (a new target: those a new file gets). It
// is flushed to the disk and only then renamed over the target; the
// folder's new entry is flushed after. A failure before the rename removes
// the temporary file and leaves the old file as it was, with the system's
// reason for the failure. Each save first removes the temporary files that
// an interrupted save of the same file left: regular files of that pattern
// only (and of the earlier fixed name, the target's name + ".pxsave"),
// never what a link points to.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/Stream.h"

// What became of a save.
enum class SaveOutcome {
  Saved,             // the new file is in place and its folder flushed
  FolderNotFlushed,  // the new file is in place; its folder's entry may not be on the disk yet
  NotOpened,         // nothing may be put at the path, or no temporary file could be made
  NotWritten,        // the new content could not be written or flushed
  NotReplaced,       // the flushed new content could not be renamed over the target
};

struct SaveResult {
  SaveOutcome outcome = SaveOutcome::NotOpened;
  std::string why;  // the system's reason, unless Saved

  // The new file is in place (whether or not its folder was flushed);
  // otherwise the old file is as it was.
  bool InPlace() const { return outcome == SaveOutcome::Saved || outcome == SaveOutcome::FolderNotFlushed; }
  explicit operator bool() const { return InPlace(); }
};

// What the content is written through: the temporary file's stream or, for
// tests of failed writes, a stream the wrapper returns over it.
using WriteWrapper = std::function<Stream*(Stream& file)>;

// One save in two steps, so that saves of several files can write all of
// them before any replaces its target. An existing file is reached through
// a symbolic link at the path and keeps its permissions; a folder, a device,
// a pipe or a file that could not be opened for writing is refused rather
// than replaced. Dropped before Replace, it removes its temporary file.
class FileReplacement {
 public:
  FileReplacement() = default;
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Writes the temporary file by the writer (false: it failed) and flushes
  // it; NotOpened, NotWritten or, ready for Replace, Saved.
  SaveResult Write(const std::string& path, const std::function<bool(Stream&)>& write, const WriteWrapper& wrap = {});
  // Renames the written temporary file over the target and flushes the
  // folder: Saved, FolderNotFlushed or NotReplaced.
  SaveResult Replace();

 private:
  void RemoveTemporary();
  // Lets go of the temporary file without removing it (renamed or gone).
  void Forget();

  std::string target_;
  std::string temporary_;  // empty: none is made
};

// Write and Replace at once: replaces the file at the (host) path by what the
// writer writes into the stream it is given.
SaveResult ReplaceFile(const std::string& path, const std::function<bool(Stream&)>& write,
                       const WriteWrapper& wrap = {});

// The same with the bytes given.
SaveResult ReplaceFileBytes(const std::string& path, const void* data, std::size_t size);
