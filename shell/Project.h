#pragma once
// The wrapper of the host project: whether one is open, its directory, and
// adding a generated file to it. It neither adds a reference to the host's
// interface nor releases it: the control that holds the interface owns it.
#include "ide/PluginInterfaces.h"
#include "platform/core/Text.h"

class TavroProject {
 public:
  explicit TavroProject(IHostProject* project) : project_(project) {}

  // True only when the host answers exactly S_OK.
  bool IsOpen() const;
  // The project directory as 8-bit text; "" when the host fails. Callers
  // append file names directly.
  AnsiString GetString() const;
  bool AddFile(const AnsiString& path) const;

 private:
  IHostProject* project_;
};
