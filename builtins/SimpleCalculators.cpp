#include "builtins/SimpleCalculators.h"

#include "builtins/CalculatorSupport.h"

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseHexString(const AnsiString& text, std::uint32_t& value) {
  std::uint32_t v = 0;
  for (char c : text) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return false;
    v = v * 16u + static_cast<std::uint32_t>(digit);
  }
  value = v;
  return true;
}

std::uint32_t HexToIntCSM::GetValue(UserControl* setting) {
  UserControlEdit* edit = pxcalc::AsEdit(setting);
  std::uint32_t value = 0;
  if (!edit || !ParseHexString(edit->GetText(), value)) return 0;
  return (value >> (shift_ % 32u)) & mask_;
}

ShiftAndMaskCSM::~ShiftAndMaskCSM() { delete inner_; }

std::uint32_t ShiftAndMaskCSM::GetValue(UserControl* setting) {
  if (!inner_) return 0;
  return (inner_->GetValue(setting) >> (shift_ % 32u)) & mask_;
}

RegisterConfigSource* ShiftAndMaskCSM::Clone() const {
  return new ShiftAndMaskCSM(inner_ ? inner_->Clone() : nullptr, shift_, mask_);
}

std::uint32_t AddressCSM::GetValue(UserControl* setting) {
  const std::uint32_t limit = pxcalc::ClampToBits(~0ull, bits_);
  std::optional<long long> v = TryStrToInt64(pxcalc::EditText(setting));
  if (!v) return 0;
  if (*v < 0 || static_cast<unsigned long long>(*v) > limit) return limit;
  return static_cast<std::uint32_t>(*v);
}
