#include "model/DeviceFamily.h"

#include <gtest/gtest.h>

namespace {

struct FamilyCase {
  const char* name;
  DeviceFamily family;
};

// One name test for every place that behaves by family: the DSP family's
// mark is tested first, so a name that holds both marks is a DSP device.
TEST(DeviceFamily, DecidedByTheNameAlone) {
  const FamilyCase cases[] = {
      {"sxTEQ41F7250", DeviceFamily::Dsp},   {"sxTEQ41FGEN10", DeviceFamily::Dsp},
      {"sxTEQ30F2010", DeviceFamily::Dsp},   {"sxTEQ27F452", DeviceFamily::Dsp},
      {" sxTEQ41F7250 ", DeviceFamily::Dsp}, {"TEQ27F452", DeviceFamily::EightBit},
      {"TEQ27C452", DeviceFamily::EightBit}, {"xTEQ27", DeviceFamily::EightBit},
      {"sxteq41F7250", DeviceFamily::None},  {"teq27F452", DeviceFamily::None},
      {"TEQ41F7250", DeviceFamily::None},    {"TEQ2", DeviceFamily::None},
      {"<<not set>>", DeviceFamily::None},   {"", DeviceFamily::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetDeviceFamily(c.name), c.family) << '"' << c.name << '"';
    EXPECT_EQ(IsDspDevice(c.name), c.family == DeviceFamily::Dsp) << '"' << c.name << '"';
  }
}

}  // namespace
