#pragma once
// The chip family of a device, decided from its name alone. Every place that
// behaves differently by family (generated code, companion include, default
// code file extension, defaults of the built-ins) asks this one function.
#include "platform/core/Text.h"

enum class DeviceFamily { None, Dsp, EightBit };

// Dsp when the name contains "sxTEQ"; otherwise EightBit when it contains
// "TEQ27"; otherwise None (no code can be generated). Case-sensitive.
DeviceFamily GetDeviceFamily(const AnsiString& deviceName);

inline bool IsDspDevice(const AnsiString& deviceName) { return GetDeviceFamily(deviceName) == DeviceFamily::Dsp; }
