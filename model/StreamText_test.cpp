#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/StreamText.h"
#include "platform/core/Stream.h"

namespace {

TEST(StreamTextTest, WritesLengthThenBytes) {
  MemoryStream stream;
  EXPECT_EQ(WriteString(stream, "T"), S_OK);
  EXPECT_EQ(WriteString(stream, ""), S_OK);
  EXPECT_EQ(stream.Data(), (std::vector<std::uint8_t>{1, 0, 0, 0, 'T', 0, 0, 0, 0}));
}

TEST(StreamTextTest, RoundTripsTextsOfEveryLength) {
  for (std::size_t length : {0, 1, 255, 256, 257, 1000}) {
    std::string text(length, 'a');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
    MemoryStream stream;
    ASSERT_EQ(WriteString(stream, text), S_OK);
    stream.Rewind();
    std::string read = "old";
    EXPECT_EQ(ReadString(stream, read), S_OK) << length;
    EXPECT_EQ(read, text) << length;
  }
}

TEST(StreamTextTest, BadStreamsFailWithoutHugeAllocations) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    HRESULT expected;
    const char* text;  // the text afterwards, starting from "old"
  };
  const Case cases[] = {
      {"empty stream", {}, S_FALSE, "old"},
      {"short length", {1, 0}, S_FALSE, "old"},
      {"text cut short", {5, 0, 0, 0, 'a', 'b'}, S_FALSE, ""},
      {"corrupt length", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}, S_FALSE, ""},
      {"length beyond the stream", {0, 0, 0, 0x40}, S_FALSE, ""},
  };
  for (const Case& c : cases) {
    MemoryStream stream(c.bytes);
    std::string text = "old";
    EXPECT_EQ(ReadString(stream, text), c.expected) << c.name;
    EXPECT_EQ(text, c.text) << c.name;
  }
}

TEST(StreamTextTest, FailuresOfTheStreamAreReturned) {
  MemoryStream inner;
  FaultyStream writes(inner);
  writes.FailWriteCall(0);
  EXPECT_TRUE(FAILED(WriteString(writes, "abc")));
  EXPECT_TRUE(inner.Data().empty());

  MemoryStream inner2;
  FaultyStream bytes(inner2);
  bytes.FailWriteCall(1);
  EXPECT_TRUE(FAILED(WriteString(bytes, "abc")));
  EXPECT_EQ(inner2.Data().size(), 4u);

  MemoryStream source;
  WriteString(source, std::string(600, 'x'));
  source.Rewind();
  FaultyStream cut(source);
  cut.CutReadsAt(300);
  std::string text;
  EXPECT_NE(ReadString(cut, text), S_OK);
}

}  // namespace
