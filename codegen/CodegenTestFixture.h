#pragma once
// Devices in memory for the code generator's tests: identity, package and
// registers with their power-on values and the bits claimed over them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "codegen/CodeGenerator.h"
#include "model/Repository.h"
#include "testsupport/Golden.h"

namespace codegen_test {

struct Reg {
  const char* name;
  const char* por;     // most significant bit first
  unsigned value = 0;  // claimed bits
  unsigned mask = 0;   // bits the claims cover
};

struct Device {
  const char* name;
  const char* family = "Test";
  const char* package = "TQFP";
  int pins = 80;
  std::vector<Reg> regs = {};
};

// Fills an empty Repository with the device.
inline void FillRepository(Repository& repository, const Device& d) {
  DeviceInfo& device = repository.GetDeviceInfo();
  device.SetIdentity(d.name, "A1", d.family, "Flash");
  device.SetPackage(d.package, d.pins);
  device.GetPackageInfo().deviceName = d.name;
  repository.CreateRegisters(static_cast<std::uint32_t>(d.regs.size()));
  for (std::uint32_t i = 0; i < d.regs.size(); ++i) {
    RegisterInfo info;
    info.SetName(d.regs[i].name);
    info.SetPORValue(d.regs[i].por);
    RegisterResource* resource = repository.GetRegisters()->At(i);
    resource->SetRegisterInfo(info);
    resource->GetValueBits() = RegisterBits(16);
    resource->GetValueBits().setFromInteger(d.regs[i].value);
    resource->GetTotalMask() = RegisterBits(16);
    resource->GetTotalMask().setFromInteger(d.regs[i].mask);
  }
}

inline std::unique_ptr<Repository> MakeRepository(const Device& d) {
  auto repository = std::make_unique<Repository>();
  FillRepository(*repository, d);
  return repository;
}

// The lines as the code file holds them.
inline std::string Joined(const CodeLines& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}


}  // namespace codegen_test
