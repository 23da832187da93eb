#pragma once
// The data folder below the host IDE's install folder, which the host
// records in the registry. Read afresh on every call.
#include "platform/core/Text.h"

// The registry location of the install folder.
extern const char* const kInstallDirKey;    // under HKEY_LOCAL_MACHINE
extern const char* const kInstallDirValue;
// The data folder used when the key is missing.
extern const char* const kDefaultDataFolder;

// Reads the install folder into folder; false (folder untouched) when the
// key cannot be opened. An absent value reads as empty text.
bool ReadInstallDir(AnsiString& folder);

// The install folder followed by "\dlls\", or the default data folder.
AnsiString GetSystemPath();
