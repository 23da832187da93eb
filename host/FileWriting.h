#pragma once
// What the host's writing commands share: a missing folder of the file is
// made, as the IDE's save dialog offers folders to save in (one that
// cannot be made is left for the write to report), and a save that put
// its file in place is a done line even when the folder could not be
// flushed, which the line then says.
#include <string>

#include "platform/files/ReplaceFile.h"

class Session;

void MakeFolderFor(const std::string& path);

// The command's line for the save to the path: true when the file is in
// place, printing what was done (when said) and the folder's trouble; else
// false with "cannot write PATH: REASON".
bool ReportWrite(Session& s, const std::string& path, const SaveResult& saved, const std::string& done,
                 std::string& why);
