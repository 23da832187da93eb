#pragma once
// The instruction clock derived from the oscillator's settings, as the
// oscillator's Apply computes it: Fcy = f x PLL multiplier x (unit / 10^6)
// / (divider x 4) MHz. A configuration restored from the project sets the
// clock this way before the other peripherals are applied again, so that
// their register values are not computed from a stale clock.
#include "platform/core/Text.h"

class FeatureInstance;
class Repository;

constexpr double kHzFactor = 1.0;
constexpr double kKHzFactor = 1.0e3;
constexpr double kMHzFactor = 1.0e6;

// "khz", "mhz", "hz" in any case; any other word gives 1.0.
double FrequencyUnitFactor(const AnsiString& word);
// The number and unit of a parenthesised frequency such as "(7.37 MHz)";
// without one the number is "0.0" and the unit the MHz factor.
void ParseFrequencyText(const AnsiString& text, AnsiString& number, double& unitFactor);
// The digits after " x", or 1.0.
double ParsePllMultiplier(const AnsiString& text);
// The digits at the end of the text, or 1.0.
double ParseTrailingNumber(const AnsiString& text);

// The clock the oscillator instance's settings give, in MHz; false when the
// instance lacks a setting the computation needs.
bool ComputeFcy(const FeatureInstance& oscillator, double& fcy);
// Sets Fcy from the Repository's oscillator instance when it is in use and
// its settings give a clock above zero. Returns whether the clock was set.
bool EstablishClockFromOscillator(Repository* repository);
