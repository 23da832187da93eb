#pragma once
// Whole files at the host's boundary: a bounded read and the flush of a
// folder to disk (writes: platform/files/ReplaceFile.h). Each failure comes with the system's words for
// it ("Is a directory", "No space left on device", ...).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads the whole file, which must be a regular file of at most limit bytes
// (a folder, a device without end or a larger file is refused).
bool ReadFileBytes(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& bytes, std::string& why);

// Flushes a folder's entries (a rename into it, say) to disk.
bool SyncFolder(const std::string& folder, std::string& why);
