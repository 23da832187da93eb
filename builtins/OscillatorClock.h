#pragma once
// The instruction clock as the oscillator's settings give it: the parsers of
// the oscillator's texts and the one computation of Fcy that the
// oscillator dialog's Apply, the first load and a restored configuration
// all use.
#include <optional>
#include <span>

#include "platform/core/Text.h"

class FeatureInstance;
class Repository;

constexpr double kHzFactor = 1.0;
constexpr double kKHzFactor = 1.0e3;
constexpr double kMHzFactor = 1.0e6;

// The frequency an oscillator that was never applied shows and counts with.
inline constexpr char kUnusedClockFrequency[] = "20.0";
// The largest frequency the oscillator's frequency field takes.
constexpr double kMaxClockFrequency = 40.0;
// The field the messages about a typed frequency name.
inline constexpr char kClockFrequencyField[] = "Hardware Clock Frequency (MHz)";

// "khz", "mhz", "hz" in any case; any other word gives 1.0.
double FrequencyUnitFactor(const AnsiString& word);
// The number and unit of a parenthesised frequency such as "(7.37 MHz)";
// without one the number is "0.0" and the unit the MHz factor.
void ParseFrequencyText(const AnsiString& text, AnsiString& number, double& unitFactor);
// The digits after " x", or 1.0.
double ParsePllMultiplier(const AnsiString& text);
// The digits at the end of the text, or 1.0.
double ParseTrailingNumber(const AnsiString& text);
// A source whose text holds "Primary" takes the typed frequency.
bool IsPrimarySource(const AnsiString& sourceText);

// The texts the clock is computed from: the typed frequency and the chosen
// source, primary mode and divide texts.
struct ClockTexts {
  AnsiString clockFreq;
  AnsiString clockSource;
  AnsiString primaryMode;
  AnsiString clockDivide;
};
// The oscillator's settings that hold those texts, and the one showing Fcy:
// they change together or not at all.
std::span<const char* const> ClockSettingNames();

// Fcy = f x PLL multiplier x (unit / 10^6) / (divider x 4) MHz, where a
// source that is not primary fixes f and the multiplier is 1. ok is false,
// with the reason in why, when the texts give no usable clock: a typed
// frequency that is no number or lies outside 1 Hz to 40 units, a source
// that names less than 1 Hz, or a divider of 0.
struct FcyResult {
  bool ok = false;
  double fcy = 0.0;
  double unitFactor = kMHzFactor;
  AnsiString why;
};
FcyResult ComputeFcy(const ClockTexts& texts);
// Fcy in fixed-point notation with seven significant digits: 2 decimals
// when the unit is MHz, 4 for kHz, 7 otherwise.
AnsiString FcyText(const FcyResult& clock);

// The texts of the oscillator instance's settings, the frequency of one
// never applied being kUnusedClockFrequency; false when it lacks the clock
// source or the clock frequency.
bool OscillatorClockTexts(const FeatureInstance& oscillator, ClockTexts& texts);
// The clock an oscillator never applied counts with: its texts (the
// frequency being kUnusedClockFrequency) and the Fcy they give; none for an
// oscillator applied or one whose texts give no usable clock.
struct UnusedClock {
  ClockTexts texts;
  AnsiString fcy;
};
std::optional<UnusedClock> UnusedOscillatorClock(const FeatureInstance& oscillator);
// An oscillator never applied counts with kUnusedClockFrequency and the Fcy
// its settings give with it: its settings are made to hold those texts, as
// a fresh device's do, so that a configuration saved before they did
// reports, saves and builds code for one clock. An oscillator applied, or
// one whose texts give no usable clock, keeps its texts.
void HoldUnusedClockTexts(FeatureInstance& oscillator);
// Sets Fcy from the Repository's oscillator instance when its settings give
// a usable clock; quietly keeps the clock otherwise.
bool EstablishClockFromOscillator(Repository* repository);
