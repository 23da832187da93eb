#include "model/DeviceFamily.h"

DeviceFamily GetDeviceFamily(const AnsiString& deviceName) {
  if (deviceName.find("sxTEQ") != AnsiString::npos) return DeviceFamily::Dsp;
  if (deviceName.find("TEQ27") != AnsiString::npos) return DeviceFamily::EightBit;
  return DeviceFamily::None;
}
