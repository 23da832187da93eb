#pragma once
// What the calculators share: finding the other settings of the instance
// being applied, reading their texts, writing a result into a display
// setting and its bound control, the messages they show, and the number
// conversions that must neither throw nor wrap.
#include <cstdint>
#include <optional>

#include "model/Constraints.h"
#include "model/UserControl.h"
#include "platform/core/Text.h"

namespace pxcalc {

// The setting of the same instance with this exact name, or null (also when
// the setting has no instance).
UserControl* FindSibling(const UserControl* setting, const AnsiString& name);

// The edit setting, or null when the setting is not one (type 3).
UserControlEdit* AsEdit(UserControl* setting);
// The edit text; empty for a setting that is not an edit setting.
AnsiString EditText(UserControl* setting);
// The display text and the name of a setting's current value; empty when
// there is none.
AnsiString CurrentText(const UserControl* setting);
AnsiString CurrentName(const UserControl* setting);

// Writes a result into a display setting and into the edit control bound
// to it; a missing setting is skipped.
void ShowResult(UserControl* display, const AnsiString& text);
void ShowResult(const UserControl* setting, const AnsiString& displayName, const AnsiString& text);

// The application's message box: an OK button and no icon.
void Message(const AnsiString& text, const AnsiString& caption);

// The number read from a text of the form "1:n" ("1:" then a decimal
// integer); 0 when no number can be read.
int ReadScale(const AnsiString& text);

// Drops the fraction of a count computed in floating point. A quotient of
// decimal inputs that is an integer in exact arithmetic may come out just
// below it in binary (10 MHz for 0.3 ms gives 2999.9999999999995): such a
// value counts as the integer it stands for.
double TruncCount(double value);
// The value itself, or the integer it stands for when it lies that close.
double SnapCount(double value);
// The count as an unsigned 32-bit value: negative (or NaN) gives 0, too
// large gives the maximum.
std::uint32_t SaturateU32(double value);
// The same as a signed 64-bit value: beyond it the largest or the smallest.
std::int64_t SaturateI64(double value);
// At most 2^bits - 1.
std::uint32_t ClampToBits(std::uint64_t value, unsigned bits);

// A decimal floating-point number; none when the text is not one.
std::optional<double> ParseFloat(const AnsiString& text);
// What a calculated field shows never holds more than 15 significant
// digits, "inf" or "nan".
// Two decimals, fixed, with at most precision significant digits, rounded
// once with an exact half away from zero ("0.16", "78.13"; "3.30" for 3.25
// at precision 2); never "-0.00". From 10^13 on, the general form.
AnsiString Fixed2(double value, int precision = 15);
// Up to 15 significant digits without trailing zeros ("50", "0.001"); a
// value beyond the largest number shows the largest, and one that is no
// number shows nothing.
AnsiString General(double value);

// (actual - desired) / divisor in percent; 100 when the divisor (the
// actual value, or the request) is 0.
double ErrorPercent(double actual, double desired, double divisor);

// The value that this setting's claim with this source holds now, read
// from the claimant the source made through the setting; none before the
// first application. Lets a calculator that cannot compute keep the
// instance's previous result instead of another instance's.
std::optional<std::uint32_t> ClaimedValue(UserControl* setting, const RegisterConfigSource* source);

}  // namespace pxcalc
