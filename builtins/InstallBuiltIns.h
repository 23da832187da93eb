#pragma once
// Installs, after every device load, what the feature documents do not
// describe: the built-in interrupt and system features with their
// instances, and on the documents' settings the calculators that compute
// register values and the dependencies that recompute display settings.
// Ends by applying the built-in interrupt instance so that its defaults
// claim their bits.
#include <cstdint>

#include "platform/core/Text.h"

class Feature;

// Needs a Repository with a loaded device; once per Repository.
void InstallBuiltIns();

void InstallRtcPeriodCalculator(const AnsiString& instanceName);
void InstallTimerPeriodCalculator(const AnsiString& instanceName);
void InstallTimer32PeriodCalculator(const AnsiString& instanceName, int n);
void InstallPwmCalculators();
void InstallSpiDependency();
void InstallUartCalculator();
void InstallUsartCalculator();
void InstallI2CCalculators();
void InstallA2D12BitDependency();
void InstallA2D10BitDependency();
void InstallOutputCompareCalculators();
void InstallDciCalculator();
void InstallCanCalculators();
void InstallCcpCalculators();
// Gives a baud or clock rate that the document leaves at 0 a usual rate as
// its default.
void InstallRateDefaults();
// Gives an oscillator never applied the clock it counts with, and its Fcy,
// as the defaults of its settings.
void InstallOscillatorDefaults();

void AddCanHexClaim(Feature* feature, const AnsiString& settingName, const AnsiString& bitFieldName,
                    std::uint32_t shift, std::uint32_t mask);
void InstallCcpTimeBase(const AnsiString& featureName);
void InstallCcpPwmDuty(const AnsiString& featureName);
void InstallCcpCompareValue(const AnsiString& featureName);
