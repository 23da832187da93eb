#include "builtins/CalculatorSupport.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <limits>

#include "model/FeatureInstance.h"
#include "model/MessageBoxes.h"

namespace pxcalc {

UserControl* FindSibling(const UserControl* setting, const AnsiString& name) {
  if (!setting || !setting->GetFeatureInstance()) return nullptr;
  return setting->GetFeatureInstance()->FindUserControl(name);
}

UserControlEdit* AsEdit(UserControl* setting) {
  if (!setting || setting->GetType() != UserControl::TypeEdit) return nullptr;
  return dynamic_cast<UserControlEdit*>(setting);
}

AnsiString EditText(UserControl* setting) {
  UserControlEdit* edit = AsEdit(setting);
  return edit ? edit->GetText() : AnsiString();
}

AnsiString CurrentText(const UserControl* setting) {
  UserAction* value = setting ? setting->CurrentValue() : nullptr;
  return value ? value->GetText() : AnsiString();
}

AnsiString CurrentName(const UserControl* setting) {
  UserAction* value = setting ? setting->CurrentValue() : nullptr;
  return value ? value->GetName() : AnsiString();
}

void ShowResult(UserControl* display, const AnsiString& text) {
  UserControlEdit* edit = AsEdit(display);
  if (!edit) return;
  edit->SetText(text);
  if (auto* control = dynamic_cast<TEdit*>(edit->GetControl())) control->Text = text;
}

void ShowResult(const UserControl* setting, const AnsiString& displayName, const AnsiString& text) {
  ShowResult(FindSibling(setting, displayName), text);
}

void Message(const AnsiString& text, const AnsiString& caption) {
  showPlainBox(text, caption);
}

int ReadScale(const AnsiString& text) {
  // As a scan of "1:%d" reads it: blanks may precede the number, which may
  // carry a sign; reading stops at the first character that is no digit.
  if (text.compare(0, 2, "1:") != 0) return 0;
  std::size_t i = 2;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long n = 0;
  bool digits = false;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    digits = true;
    if (n < std::numeric_limits<int>::max()) n = n * 10 + (text[i] - '0');
  }
  if (!digits) return 0;
  if (n > std::numeric_limits<int>::max()) n = std::numeric_limits<int>::max();
  return static_cast<int>(negative ? -n : n);
}

double SnapCount(double value) {
  if (!std::isfinite(value)) return value;
  const double nearest = std::round(value);
  return std::fabs(value - nearest) <= 1e-9 * std::fmax(1.0, std::fabs(value)) ? nearest : value;
}

double TruncCount(double value) { return std::trunc(SnapCount(value)); }

std::uint32_t SaturateU32(double value) {
  if (!(value > 0.0)) return 0;
  if (value >= 4294967295.0) return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(value);
}

std::int64_t SaturateI64(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(value);
}

std::uint32_t ClampToBits(std::uint64_t value, unsigned bits) {
  const std::uint64_t max = bits >= 32 ? 0xFFFFFFFFull : (1ull << bits) - 1;
  return static_cast<std::uint32_t>(value > max ? max : value);
}

std::optional<double> ParseFloat(const AnsiString& text) { return TryStrToFloat(text); }

AnsiString General(double value) {
  if (std::isnan(value)) return AnsiString();
  // Beyond the largest number there is only the largest number to show.
  value = std::clamp(value, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
  AnsiString s = Format("%.15g", value);
  return s == "-0" ? AnsiString("0") : s;
}

AnsiString Fixed2(double value, int precision) {
  // Two decimals hold 15 significant digits up to 10^13; a larger value,
  // or one that is no number, is written in the general form.
  if (!(std::fabs(value) < 1e13)) return General(value);
  return FormatFixed(value, 2, precision);
}

double ErrorPercent(double actual, double desired, double divisor) {
  if (divisor == 0.0) return 100.0;
  return (actual - desired) / divisor * 100.0;
}

std::optional<std::uint32_t> ClaimedValue(UserControl* setting, const RegisterConfigSource* source) {
  if (!setting) return std::nullopt;
  for (Claimant* claimant : setting->GetClaimants()) {
    auto* claim = dynamic_cast<ClaimRegister*>(claimant->GetConstraint());
    auto* reg = dynamic_cast<RegisterClaimant*>(claimant);
    if (!claim || !reg || claim->GetValueSource() != source) continue;
    const RegisterBits& mask = reg->GetMask();
    if (mask.GetLowestSet() >= mask.GetSize()) return 0u;
    return reg->GetValue().GetField(mask.GetLowestSet(), mask.GetHighestSet());
  }
  return std::nullopt;
}

}  // namespace pxcalc
