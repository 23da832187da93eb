#include "platform/regex/Regexp.h"

#include <gtest/gtest.h>

namespace {

struct FindCase {
  const char* pattern;
  const char* text;
  std::size_t start;
  long position;  // -1: no match
  std::size_t length;
};

const FindCase kFindCases[] = {
    // digits at the end, at the start, after a parenthesis, before "Fcy"
    {"[0-9]+$", "CCP1 Timer34", 0, 10, 2},
    {"[0-9]+$", "Timer 3 or 4 ", 0, -1, 0},
    {"^[0-9]+", "12 TQ", 0, 0, 2},
    {"^[0-9]+", "TQ 12", 0, -1, 0},
    {"[(][0-9]+", "TQ = 2 * (13 + 1)", 0, 9, 3},
    {"[0-9]+Fcy", "4Fcy", 0, 0, 4},
    {"[0-9]+Fcy", "x 16Fcy", 0, 2, 5},
    {"[0-9]+Fcy", "Fcy", 0, -1, 0},
    // parentheses are ordinary characters, also outside a set
    {"(1)", "prescale (1)", 0, 9, 3},
    {"(1)", "prescale 1", 0, -1, 0},
    {"a|b", "b a|b", 0, 2, 3},
    {"x{2}", "xx x{2}", 0, 3, 4},
    // the case-mixing set of the PWM time-base mode
    {"[Uu]p[Dd]own", "freeRunning", 0, -1, 0},
    {"[Uu]p[Dd]own", "continuousUpDown", 0, 10, 6},
    {"[Uu]p[Dd]own", "updownInterrupt", 0, 0, 6},
    // repeats: leftmost, then longest at that place
    {"ab*", "xabbbc", 0, 1, 4},
    {"ab?c", "ac abc", 0, 0, 2},
    {"b*", "abc", 0, 0, 0},
    {"a.c", "abc", 0, 0, 3},
    {"a.c", "a\nc", 0, 0, 3},
    {"a.+", "xa\r\nb", 0, 1, 4},
    {"[^0-9]+", "12ab3", 0, 2, 2},
    {"[]x]+", "a]x]b", 0, 1, 3},
    {"[a-]+", "b-a-", 0, 1, 3},
    {"\\.", "1.5", 0, 1, 1},
    {"\\[", "a[b", 0, 1, 1},
    {"^$", "", 0, 0, 0},
    // "^" and "$" in the middle are ordinary
    {"a^b", "a^b", 0, 0, 3},
    {"a$b", "xa$b", 0, 1, 3},
    // the start offset
    {"[0-9]+", "a1b22", 2, 3, 2},
    {"[0-9]+", "a1b22", 5, -1, 0},
    {"[0-9]+", "a1b22", 6, -1, 0},
    {"^a", "aa", 1, -1, 0},
    {"a$", "aa", 1, 1, 1},
};

TEST(Regexp, FindsTheLeftmostMatchWithPositionAndLength) {
  for (const FindCase& c : kFindCases) {
    TRegexp re(c.pattern);
    ASSERT_TRUE(re.IsValid()) << c.pattern;
    std::size_t length = 99;
    EXPECT_EQ(re.Find(c.text, &length, c.start), c.position) << c.pattern << " in '" << c.text << "' from " << c.start;
    EXPECT_EQ(length, c.length) << c.pattern << " in '" << c.text << "'";
    auto m = re.Find(c.text, c.start);
    EXPECT_EQ(m.has_value(), c.position >= 0) << c.pattern;
  }
}

TEST(Regexp, ABadPatternIsAFailureValueNotAnException) {
  for (const char* bad : {"[0-9", "[", "[^", "*a", "a**", "+", "^*", "a\\", "[z-a]", "[]"}) {
    TRegexp re(bad);
    EXPECT_FALSE(re.IsValid()) << bad;
    std::size_t length = 7;
    EXPECT_EQ(re.Find("anything [0-9 z", &length), -1) << bad;
    EXPECT_EQ(length, 0u);
    EXPECT_FALSE(re.Find("x").has_value());
    EXPECT_EQ(re.Pattern(), bad);
  }
}

TEST(Regexp, RepeatedSearchesWalkThroughEveryMatch) {
  TRegexp re("[0-9]+");
  const std::string text = "1:8 and 16:1";
  std::vector<std::string> found;
  std::size_t start = 0;
  while (auto m = re.Find(text, start)) {
    found.push_back(text.substr(m->position, m->length));
    start = m->position + (m->length ? m->length : 1);
  }
  EXPECT_EQ(found, (std::vector<std::string>{"1", "8", "16", "1"}));
}

}  // namespace
