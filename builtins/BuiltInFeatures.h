#pragma once
// The features built in code rather than read from a feature document: the
// interrupt controller's settings with the external interrupt pins, and the
// debugger pins of the system feature. Each gets one instance.
#include <cstdint>

#include "platform/core/Text.h"

class ClaimPin;
class Feature;

// Builds "<PX>_INTERRUPT_FEATURE" and adds its instance
// "<PX>_INTERRUPT_INSTANCE".
void InstallInterruptFeature();
void BuildInterruptFeature();
void AddExternalInterruptSettings(Feature* feature, const AnsiString& pinName, const AnsiString& prefix);
void CreateInterruptInstance();

// Builds "<PX>_SYSTEM_FEATURE" and adds its instance "<PX>_SYSTEM_INSTANCE".
void InstallSystemFeature();
void BuildSystemFeature();
// A new claim of the pin, or null when the device has no pin of that name.
ClaimPin* ClaimPinIfPresent(const AnsiString& pinName, std::uint8_t direction);
void CreateSystemInstance();
