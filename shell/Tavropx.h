#pragma once
// The module: its lock count (live objects and server locks), the class
// factory of the control, and the registration entries it writes.
#include "ide/PluginInterfaces.h"
#include "platform/core/Text.h"

void ModuleLock();
void ModuleUnlock();
long ModuleLockCount();

// The registry entries of the control class, written by DllRegisterServer
// and removed by DllUnregisterServer; libraryPath is the module's file.
bool RegisterControlClass(const AnsiString& libraryPath);
bool UnregisterControlClass();
