#include "builtins/SimpleCalculators.h"

#include "builtins/CalculatorSupport.h"

bool ParseHexString(const AnsiString& text, std::uint32_t& value) {
  std::uint32_t v = 0;
  for (char c : text) {
    std::uint32_t digit;
    if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
    else return false;
    v = v * 16u + digit;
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
