#include "builtins/TextNumbers.h"

#include <cctype>

#include "platform/regex/Regexp.h"

namespace {

// The first run of digits inside the first match of the pattern; a run too
// long for an int gives none.
std::optional<int> DigitsOfMatch(const TRegexp& pattern, const AnsiString& text) {
  std::optional<RegexpMatch> m = pattern.Find(text);
  if (!m || m->length == 0) return std::nullopt;
  const std::string_view match = std::string_view(text).substr(m->position, m->length);
  std::size_t first = 0;
  while (first < match.size() && !std::isdigit(static_cast<unsigned char>(match[first]))) ++first;
  std::size_t last = first;
  while (last < match.size() && std::isdigit(static_cast<unsigned char>(match[last]))) ++last;
  return TryStrToInt(match.substr(first, last - first));
}

}  // namespace

std::optional<int> TrailingNumber(const AnsiString& text) {
  static const TRegexp pattern("[0-9]+$");
  return DigitsOfMatch(pattern, text);
}

std::optional<int> LeadingNumber(const AnsiString& text) {
  static const TRegexp pattern("^[0-9]+");
  return DigitsOfMatch(pattern, text);
}

std::optional<int> ParenNumber(const AnsiString& text) {
  static const TRegexp pattern("[(][0-9]+");
  return DigitsOfMatch(pattern, text);
}

double FcyMultiple(const AnsiString& text) {
  static const TRegexp pattern("[0-9]+Fcy");
  std::optional<int> n = DigitsOfMatch(pattern, text);
  return n ? *n : 1.0;
}
