#include "platform/regex/Regexp.h"

#include <regex>

namespace {

// Characters that std::regex (ECMAScript) treats as operators outside a set.
bool IsEcmaSpecial(char c) {
  switch (c) {
    case '\\': case '^': case '$': case '.': case '|': case '?': case '*': case '+':
    case '(': case ')': case '[': case ']': case '{': case '}':
      return true;
    default:
      return false;
  }
}

void AppendLiteral(std::string& out, char c) {
  if (IsEcmaSpecial(c)) out += '\\';
  out += c;
}

// Inside a set only these are operators for std::regex.
void AppendSetLiteral(std::string& out, char c) {
  if (c == '\\' || c == ']' || c == '[' || c == '^' || c == '-') out += '\\';
  out += c;
}

// Translates the dialect into ECMAScript; false when the pattern is not valid.
bool Translate(std::string_view p, std::string& out) {
  bool canRepeat = false;  // the last item is one that a repeat may follow
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '^' && i == 0) {
      out += '^';
      canRepeat = false;
    } else if (c == '$' && i + 1 == p.size()) {
      out += '$';
      canRepeat = false;
    } else if (c == '*' || c == '+' || c == '?') {
      if (!canRepeat) return false;
      out += c;
      canRepeat = false;
    } else if (c == '.') {
      out += "[\\s\\S]";  // any character, a line break included
      canRepeat = true;
    } else if (c == '\\') {
      if (++i == p.size()) return false;
      AppendLiteral(out, p[i]);
      canRepeat = true;
    } else if (c == '[') {
      out += '[';
      ++i;
      if (i < p.size() && p[i] == '^') {
        out += '^';
        ++i;
      }
      bool first = true;      // a "]" here is a member
      bool afterMember = false;  // a "-" here may start a range
      bool closed = false;
      for (; i < p.size(); ++i) {
        const char s = p[i];
        if (s == ']' && !first) {
          closed = true;
          break;
        }
        first = false;
        if (s == '-' && afterMember && i + 1 < p.size() && p[i + 1] != ']') {
          out += '-';
          afterMember = false;
          continue;
        }
        if (s == '\\' && i + 1 < p.size()) {
          AppendSetLiteral(out, p[++i]);
        } else {
          AppendSetLiteral(out, s);
        }
        afterMember = true;
      }
      if (!closed) return false;
      out += ']';
      canRepeat = true;
    } else {
      AppendLiteral(out, c);
      canRepeat = true;
    }
  }
  return true;
}

}  // namespace

struct TRegexp::Compiled {
  std::regex regex;
};

TRegexp::TRegexp(std::string_view pattern) : pattern_(pattern) {
  std::string ecma;
  if (!Translate(pattern, ecma)) return;
  try {
    compiled_ = std::make_unique<Compiled>(Compiled{std::regex(ecma, std::regex::ECMAScript)});
  } catch (...) {
    compiled_.reset();
  }
}

TRegexp::~TRegexp() = default;

std::optional<RegexpMatch> TRegexp::Find(std::string_view text, std::size_t start) const {
  if (!compiled_ || start > text.size()) return std::nullopt;
  auto flags = std::regex_constants::match_default;
  if (start > 0) flags |= std::regex_constants::match_prev_avail;
  try {
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_search(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), m, compiled_->regex, flags))
      return std::nullopt;
    return RegexpMatch{start + static_cast<std::size_t>(m.position(0)), static_cast<std::size_t>(m.length(0))};
  } catch (...) {
    return std::nullopt;
  }
}

long TRegexp::Find(std::string_view text, std::size_t* length, std::size_t start) const {
  std::optional<RegexpMatch> m = Find(text, start);
  if (length) *length = m ? m->length : 0;
  return m ? static_cast<long>(m->position) : -1;
}
