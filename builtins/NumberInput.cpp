#include "builtins/NumberInput.h"

#include <cmath>

#include "model/MessageBoxes.h"

AnsiString QuotedInput(const AnsiString& text) {
  constexpr std::size_t kQuotedLength = 40;
  AnsiString shown;
  for (std::size_t i = 0; i < text.size() && i < kQuotedLength; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    shown += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
  }
  if (text.size() > kQuotedLength) shown += "...";
  return "\"" + shown + "\"";
}

namespace {

// A bound as a person writes it: "0.000001" rather than "1e-06".
AnsiString BoundText(double v) {
  const double a = v < 0 ? -v : v;
  if (a != 0.0 && (a < 1e-9 || a >= 1e15)) return Format("%.15g", v);
  AnsiString s = Format("%.9f", v);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

std::optional<double> ParseAcceptedNumber(const AnsiString& text, const AcceptedNumbers& range) {
  std::optional<double> value;
  if (!range.whole) value = TryStrToFloat(text);
  else if (const std::optional<long long> whole = TryStrToInt64(text)) value = static_cast<double>(*whole);
  if (!value) return std::nullopt;
  if (range.aboveMin ? !(*value > range.min) : !(*value >= range.min)) return std::nullopt;
  if (range.belowMax ? !(*value < range.max) : !(*value <= range.max)) return std::nullopt;
  return value;
}

AnsiString UnusableNumberMessage(const AnsiString& field, const AnsiString& text, const AcceptedNumbers& range) {
  AnsiString bounds = (range.aboveMin ? "above " : "from ") + BoundText(range.min) +
                      (range.aboveMin ? " up to " : " to ") + (range.belowMax ? "below " : "") +
                      BoundText(range.max);
  if (!std::isfinite(range.max))
    bounds = std::isfinite(range.min) ? (range.aboveMin ? "above " : "of at least ") + BoundText(range.min) : "";
  return field + ": " + QuotedInput(text) + " cannot be used.\nEnter a " + (range.whole ? "whole " : "") + "number" +
         (bounds.empty() ? "" : " ") + bounds + ".";
}

std::optional<double> AcceptNumber(const AnsiString& field, const AnsiString& text, const AcceptedNumbers& range) {
  std::optional<double> value = ParseAcceptedNumber(text, range);
  if (!value) showErrorBox(UnusableNumberMessage(field, text, range), "Error");
  return value;
}
