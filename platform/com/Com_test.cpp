#include "platform/com/Com.h"

#include <gtest/gtest.h>

#include "platform/com/ComStream.h"

namespace {

TEST(GuidTest, TextRoundTripsAndMalformedTextIsRefused) {
  constexpr GUID g = MakeGuid("{FAEFC920-F93A-455E-BD86-87ADFA81D9CC}");
  EXPECT_EQ(g.Data1, 0xFAEFC920u);
  EXPECT_EQ(g.Data2, 0xF93A);
  EXPECT_EQ(g.Data4[7], 0xCC);
  EXPECT_EQ(GuidToString(g), "{FAEFC920-F93A-455E-BD86-87ADFA81D9CC}");
  EXPECT_EQ(GuidFromString("{faefc920-f93a-455e-bd86-87adfa81d9cc}"), g);
  for (const char* bad : {"", "FAEFC920-F93A-455E-BD86-87ADFA81D9CC", "{FAEFC920-F93A-455E-BD86-87ADFA81D9C}",
                          "{FAEFC920-F93A-455E-BD86+87ADFA81D9CC}", "{FAEFC920-F93A-455E-BD86-87ADFA81D9CG}"})
    EXPECT_FALSE(GuidFromString(bad).has_value()) << bad;
}

TEST(WideTextTest, EightBitTextSurvivesTheRoundTrip) {
  std::string all;
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(AnsiFromWide(WideFromAnsi(all)), all);
  EXPECT_EQ(AnsiFromWide(u"a\u20ACb"), "a?b");
  EXPECT_EQ(AnsiFromWide(static_cast<LPCOLESTR>(nullptr)), "");
}

// Text is converted in blocks of characters and a rest: a character
// outside the code page becomes '?' wherever it stands, its neighbours kept.
TEST(WideTextTest, ACharacterOutsideTheCodePageBecomesAQuestionMarkAnywhere) {
  const std::u16string base = u"abc\u00FFefghijklmnopq\u00FF";
  const std::string narrow = "abc\xFF" "efghijklmnopq\xFF";
  EXPECT_EQ(AnsiFromWide(base), narrow);
  for (std::size_t at = 0; at < base.size(); ++at) {
    std::u16string wide = base;
    wide[at] = at % 2 ? u'\u0100' : u'\uFFFF';
    std::string expected = narrow;
    expected[at] = '?';
    EXPECT_EQ(AnsiFromWide(wide), expected) << at;
  }
  std::string out = "kept ";
  AppendAnsiFromWide(out, u"more than eight\u20AC");
  EXPECT_EQ(out, "kept more than eight?");
}

TEST(TaskAllocatorTest, CountsBlocksAndFailsOnRequest) {
  long before = CoTaskMemOutstanding();
  LPOLESTR s = CoTaskStrDup(u"Pelorin");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(AnsiFromWide(s), "Pelorin");
  EXPECT_EQ(CoTaskMemOutstanding(), before + 1);
  CoTaskMemFree(s);
  EXPECT_EQ(CoTaskMemOutstanding(), before);
  CoTaskMemFailAfter(1);
  void* first = CoTaskMemAlloc(4);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(CoTaskMemAlloc(4), nullptr);
  void* third = CoTaskMemAlloc(4);
  EXPECT_NE(third, nullptr) << "only one allocation fails";
  CoTaskMemFree(first);
  CoTaskMemFree(third);
  EXPECT_EQ(CoTaskMemOutstanding(), before);
}

TEST(BstrTest, KeepsLengthAndEmbeddedZeros) {
  long before = SysStringOutstanding();
  const WCHAR text[] = {u'a', 0, u'b'};
  BSTR b = SysAllocStringLen(text, 3);
  EXPECT_EQ(SysStringLen(b), 3u);
  EXPECT_EQ(b[3], 0);
  SysFreeString(b);
  {
    BStr s("xyz");
    EXPECT_EQ(s.Ansi(), "xyz");
    EXPECT_EQ(SysStringOutstanding(), before + 1);
    // Assigned again, the string keeps one block whatever its new length.
    for (const char* text : {"a longer text than before", "", "short"}) {
      ASSERT_TRUE(s.Assign(text));
      EXPECT_EQ(s.Ansi(), text);
      EXPECT_EQ(SysStringLen(s.Get()), std::string_view(text).size());
      EXPECT_EQ(s.Get()[SysStringLen(s.Get())], 0);
      EXPECT_EQ(SysStringOutstanding(), before + 1);
    }
  }
  EXPECT_EQ(SysStringOutstanding(), before);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
}

TEST(ComStreamTest, AdaptersPassBytesResultsAndRemainingThrough) {
  MemoryStream mem(std::vector<std::uint8_t>{1, 2, 3});
  IStream* com = ComStreamAdapter::Create(mem);
  {
    StreamOverCom s(com);
    EXPECT_EQ(s.Remaining(), 3u);
    std::uint8_t buf[4] = {};
    std::uint32_t done = 0;
    EXPECT_EQ(s.Read(buf, 2, &done), S_OK);
    EXPECT_EQ(done, 2u);
    EXPECT_EQ(s.Read(buf, 4, &done), S_FALSE);
    EXPECT_EQ(done, 1u);
    EXPECT_EQ(s.Write("\x09", 1, &done), S_OK);
  }
  void* again = nullptr;
  EXPECT_EQ(com->QueryInterface(IID_IStream, &again), S_OK);
  EXPECT_EQ(com->QueryInterface(IID_IClassFactory, &again), E_NOINTERFACE);
  EXPECT_EQ(again, nullptr);
  EXPECT_EQ(com->Release(), 1u);
  EXPECT_EQ(com->Release(), 0u);
  EXPECT_EQ(mem.Data().size(), 4u);
}

}  // namespace
