#pragma once
// Paths at the file boundary. The system composes Windows paths with
// backslashes (data folder + "XML\" + name + ".xml"); ToHostPath turns such
// a path into a path of this host, and where a component does not exist
// exactly it takes the one directory entry that matches it without regard
// to case, as Windows would find it. Names that come from outside (a device
// name, a file name in a document, a package from a saved configuration)
// are joined under a folder only when they cannot leave it.
#include <optional>
#include <string_view>

#include "platform/core/Text.h"

// Backslashes become slashes; each missing component is matched to the one
// entry of its directory that equals it without regard to case (none or
// several: the rest is kept as written).
AnsiString ToHostPath(std::string_view path);

// The host path of the existing regular file that the path names (after
// ToHostPath), or none.
std::optional<AnsiString> FindFile(std::string_view path);

// True when FindFile finds the file.
bool FileExists(std::string_view path);

// A single file name that stays inside the folder it is joined to: no NUL
// byte, no separator (slash or backslash), no drive or stream colon, and no
// "..". The empty name is allowed (it names the folder's ".ext" file).
bool IsSafeFileName(std::string_view name);

// A relative path of safe names separated by slashes or backslashes; "."
// components are allowed, ".." and an absolute path or drive are not.
bool IsSafeRelativePath(std::string_view path);

// folder + name + extension when the name is a safe file name, else none.
std::optional<AnsiString> JoinSafe(std::string_view folder, std::string_view name, std::string_view extension = {});

// folder + path when the path is a safe relative path, else none.
std::optional<AnsiString> JoinSafeRelative(std::string_view folder, std::string_view path);
