#pragma once
// Writing a file whole or not at all. The content goes to a temporary file
// beside the target (the target's name + ".pxsave"), which is flushed to the
// disk and then renamed over the target; the folder's new entry is flushed
// too. A failure at any step removes the temporary file and leaves the old
// file as it was, with the system's reason for the failure. The temporary
// name is fixed, so one that an interrupted save left is replaced and
// removed by the next save of that file.
#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/Stream.h"

// The name of the temporary file of a save to the path.
std::string TemporaryFileOf(const std::string& path);

// What the content is written through: the temporary file's stream or, for
// tests of failed writes, a stream the wrapper returns over it.
using WriteWrapper = std::function<Stream*(Stream& file)>;

// Replaces the file at the (host) path by what the writer writes into the
// stream it is given; the writer returns false when it failed. An existing
// file is reached through a symbolic link to it and keeps its permissions;
// a folder, a device, a pipe or a file that could not be opened for writing
// is refused rather than replaced. True when the new file is in place; else
// false with the reason ("Permission denied", "File too large", ...).
// `opened`, when given, tells whether the temporary file was made (a
// failure after it is a failed write, before it a file that cannot be
// opened).
bool ReplaceFile(const std::string& path, const std::function<bool(Stream&)>& write, std::string& why,
                 const WriteWrapper& wrap = {}, bool* opened = nullptr);

// The same with the bytes given.
bool ReplaceFileBytes(const std::string& path, const void* data, std::size_t size, std::string& why);
