#include "builtins/NumberInput.h"

#include "model/MessageBoxes.h"

namespace {

constexpr std::size_t kQuotedLength = 40;

AnsiString Quoted(const AnsiString& text) {
  AnsiString shown;
  for (std::size_t i = 0; i < text.size() && i < kQuotedLength; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    shown += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
  }
  if (text.size() > kQuotedLength) shown += "...";
  return "\"" + shown + "\"";
}

}  // namespace

std::optional<double> ParseAcceptedNumber(const AnsiString& text, const AcceptedNumbers& range) {
  const std::optional<double> value = TryStrToFloat(text);
  if (!value) return std::nullopt;
  if (range.aboveMin ? !(*value > range.min) : !(*value >= range.min)) return std::nullopt;
  if (!(*value <= range.max)) return std::nullopt;
  return value;
}

AnsiString UnusableNumberMessage(const AnsiString& field, const AnsiString& text, const AcceptedNumbers& range) {
  const AnsiString bounds = range.aboveMin ? Format("above %.15g up to %.15g", range.min, range.max)
                                           : Format("from %.15g to %.15g", range.min, range.max);
  return field + ": " + Quoted(text) + " cannot be used.\nEnter a number " + bounds + ".";
}

std::optional<double> AcceptNumber(const AnsiString& field, const AnsiString& text, const AcceptedNumbers& range) {
  std::optional<double> value = ParseAcceptedNumber(text, range);
  if (!value) showErrorBox(UnusableNumberMessage(field, text, range), "Error");
  return value;
}
