#include "platform/core/Text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

template <typename T>
std::optional<T> ParseInteger(std::string_view text, int base) {
  std::string_view t = TrimView(text);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return std::nullopt;
  T value{};
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, base);
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

}  // namespace

AnsiString IntToAnsiString(long long value) { return std::to_string(value); }

std::optional<int> TryStrToInt(std::string_view text) { return ParseInteger<int>(text, 10); }

std::optional<long long> TryStrToInt64(std::string_view text) { return ParseInteger<long long>(text, 10); }

std::optional<unsigned long long> TryHexToUInt(std::string_view text) {
  std::string_view t = TrimView(text);
  if (t.empty() || t.front() == '+' || t.front() == '-') return std::nullopt;
  return ParseInteger<unsigned long long>(t, 16);
}

std::optional<double> TryStrToFloat(std::string_view text) {
  std::string t(TrimView(text));
  if (t.empty()) return std::nullopt;
  // strtod accepts hexadecimal floats and "inf"/"nan"; a number typed by a
  // user is plain decimal, so accept only digits, sign, point and exponent.
  for (char c : t) {
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'))
      return std::nullopt;
  }
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
  return v;
}

int StrToIntDef(std::string_view text, int fallback) { return TryStrToInt(text).value_or(fallback); }

AnsiString Trim(std::string_view text) { return AnsiString(TrimView(text)); }

AnsiString ShownText(std::string_view text) {
  constexpr std::size_t kLongest = 64;
  AnsiString shown(text.substr(0, kLongest));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return text.size() > kLongest ? shown + "..." : shown;
}

AnsiString UpperCase(std::string_view text) {
  AnsiString r(text);
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

AnsiString LowerCase(std::string_view text) {
  AnsiString r(text);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

bool SameText(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

int Pos(std::string_view needle, std::string_view text) {
  if (needle.empty()) return 0;
  auto p = text.find(needle);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

AnsiString Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  AnsiString out;
  if (n > 0) {
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), fmt, args);
    out.assign(buf.data(), static_cast<size_t>(n));
  }
  va_end(args);
  return out;
}

AnsiString FormatFixed(double value, int decimals, int precision) {
  if (!std::isfinite(value)) return Format("%.*f", decimals, value);
  // The class library's fixed format: the value's 15 significant digits,
  // rounded at the last digit shown with an exact half away from zero
  // (78.125 gives "78.13", 2.5 with no decimals "3").
  decimals = std::clamp(decimals, 0, 18);
  precision = std::clamp(precision, 1, 15);
  char scientific[32];
  std::snprintf(scientific, sizeof scientific, "%.14e", std::fabs(value));
  std::string digits(1, scientific[0]);
  digits.append(scientific + 2, 14);
  int exponent = std::atoi(std::strchr(scientific, 'e') + 1);  // the weight of digits[0] is 10^exponent
  const int kept = std::min(exponent + 1 + decimals, precision);
  if (kept < 0 || (kept == 0 && digits[0] < '5')) {
    digits.clear();
  } else if (kept == 0) {
    digits = "1";
    ++exponent;
  } else if (kept < static_cast<int>(digits.size())) {
    const bool up = digits[static_cast<std::size_t>(kept)] >= '5';
    digits.resize(static_cast<std::size_t>(kept));
    for (int i = kept - 1; up && i >= 0; --i) {
      if (digits[static_cast<std::size_t>(i)] != '9') {
        ++digits[static_cast<std::size_t>(i)];
        break;
      }
      digits[static_cast<std::size_t>(i)] = '0';
      if (i == 0) {
        digits.insert(digits.begin(), '1');
        ++exponent;
      }
    }
  }
  auto digitAt = [&](int weight) {  // the digit of weight 10^weight
    const int i = exponent - weight;
    return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
  };
  AnsiString out;
  for (int w = std::max(exponent, 0); w >= 0; --w) out += digitAt(w);
  if (decimals > 0) out += '.';
  for (int w = -1; w >= -decimals; --w) out += digitAt(w);
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  return value < 0 && !zero ? "-" + out : out;
}
