#pragma once
// The runtime's regular-expression class: a pattern in a small dialect,
// searched for in a text from a start position, giving the position and the
// length of the leftmost match.
//
// Dialect: "." any character; "[...]" and "[^...]" sets (ranges with "-"; a
// "]" right after the opening "[" or "[^" is a member); "*", "+" and "?"
// after a character, a "." or a set; "^" at the start and "$" at the end of
// the pattern anchor to the start and the end of the text; "\" makes the next
// character ordinary. Every other character is ordinary, parentheses, "|",
// "{" and "}" included. A pattern that breaks these rules (an unclosed set,
// a repeat with nothing to repeat, a trailing "\") is not valid: it matches
// nothing and says so through IsValid.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct RegexpMatch {
  std::size_t position = 0;  // 0-based offset of the match in the text
  std::size_t length = 0;
};

class TRegexp {
 public:
  explicit TRegexp(std::string_view pattern);
  ~TRegexp();
  TRegexp(const TRegexp&) = delete;
  TRegexp& operator=(const TRegexp&) = delete;

  bool IsValid() const { return compiled_ != nullptr; }
  const std::string& Pattern() const { return pattern_; }

  // The leftmost match that begins at or after start. "^" matches only at
  // the start of the whole text, even when start is later. None when there
  // is no match, when start lies beyond the text or the pattern is invalid.
  std::optional<RegexpMatch> Find(std::string_view text, std::size_t start = 0) const;

  // The same, in the class library's form: the position, or -1 when none.
  long Find(std::string_view text, std::size_t* length, std::size_t start = 0) const;

 private:
  struct Compiled;
  std::string pattern_;
  std::unique_ptr<Compiled> compiled_;
};
