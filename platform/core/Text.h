#pragma once
// Text helpers: the system's text is an 8-bit string; numbers are parsed
// from and formatted into text where they are used. Parsing never throws: it
// reports failure through its result.
#include <optional>
#include <string>
#include <string_view>

using AnsiString = std::string;

// Decimal text of an integer.
AnsiString IntToAnsiString(long long value);

// Whole-text parses: leading and trailing blanks are allowed, anything else
// that is not part of the number makes the parse fail. Values out of range
// fail as well.
std::optional<int> TryStrToInt(std::string_view text);
std::optional<long long> TryStrToInt64(std::string_view text);
std::optional<double> TryStrToFloat(std::string_view text);
// Hexadecimal digits only (no prefix); fails on anything else or overflow.
std::optional<unsigned long long> TryHexToUInt(std::string_view text);

int StrToIntDef(std::string_view text, int fallback);

// Text without leading and trailing blanks (space, tab, CR, LF).
AnsiString Trim(std::string_view text);
// A text from outside (a saved name, a typed value) as a message may show
// it: control characters become "?" and a long one is cut after 64
// characters, marked by "...".
AnsiString ShownText(std::string_view text);
// Trim's text as a view of the text itself. Inline: the loader trims most
// of the attribute texts it reads.
inline std::string_view TrimView(std::string_view text) {
  constexpr auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}
AnsiString UpperCase(std::string_view text);
AnsiString LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);  // case-insensitive equality

// 1-based position of needle in text, 0 when absent (the class library's Pos).
int Pos(std::string_view needle, std::string_view text);

// printf-style formatting into an AnsiString.
AnsiString Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Fixed-point text with the given number of decimals and at most the given
// number of significant digits (precision, 1 to 15), rounded once, an exact
// half away from zero, at whichever limit is tighter: 3.25 with precision 2
// and 2 decimals is "3.30", 1.23499975 with precision 7 "1.23". Digits that
// the precision leaves out before the point are zeros (325 with precision 2
// is "330.00"). Never shows a negative zero ("-0.00" is written "0.00").
AnsiString FormatFixed(double value, int decimals, int precision = 15);
