#include "platform/core/Stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/core/MessageBox.h"

TEST(Stream, MemoryReadReportsShortReadAsFalse) {
  MemoryStream s({1, 2, 3});
  std::uint8_t buf[4] = {};
  std::uint32_t done = 0;
  EXPECT_EQ(s.Read(buf, 2, &done), S_OK);
  EXPECT_EQ(done, 2u);
  EXPECT_EQ(*s.Remaining(), 1u);
  EXPECT_EQ(s.Read(buf, 2, &done), S_FALSE);
  EXPECT_EQ(done, 1u);
  EXPECT_EQ(buf[0], 3);
}

TEST(Stream, FaultyStreamCutsReadsAndFailsWrites) {
  MemoryStream inner({10, 11, 12, 13, 14});
  FaultyStream cut(inner);
  cut.CutReadsAt(3);
  std::uint8_t buf[8];
  std::uint32_t done = 0;
  EXPECT_EQ(*cut.Remaining(), 3u);
  EXPECT_EQ(cut.Read(buf, 2, &done), S_OK);
  EXPECT_EQ(cut.Read(buf, 2, &done), S_FALSE);
  EXPECT_EQ(done, 1u);
  EXPECT_EQ(buf[0], 12);

  MemoryStream out;
  FaultyStream full(out);
  full.FailWritesAt(3);
  const std::uint8_t data[2] = {1, 2};
  EXPECT_EQ(full.Write(data, 2, &done), S_OK);
  EXPECT_TRUE(FAILED(full.Write(data, 2, &done)));
  EXPECT_EQ(done, 1u);
  EXPECT_EQ(out.Data().size(), 3u);

  MemoryStream out2;
  FaultyStream kth(out2);
  kth.FailWriteCall(1);
  EXPECT_EQ(kth.Write(data, 2, nullptr), S_OK);
  EXPECT_TRUE(FAILED(kth.Write(data, 2, nullptr)));
  EXPECT_EQ(kth.Write(data, 2, nullptr), S_OK);
  EXPECT_EQ(out2.Data().size(), 4u);
}

TEST(Stream, FileRoundTrip) {
  auto path = (std::filesystem::temp_directory_path() / "px_stream_test.bin").string();
  {
    FileStream w(path, FileStream::Mode::Write);
    ASSERT_TRUE(w.IsOpen());
    EXPECT_EQ(w.Write("abc", 3, nullptr), S_OK);
    EXPECT_EQ(w.Close(), S_OK);
  }
  FileStream r(path, FileStream::Mode::Read);
  char buf[4] = {};
  EXPECT_EQ(*r.Remaining(), 3u);
  EXPECT_EQ(r.Read(buf, 4, nullptr), S_FALSE);
  EXPECT_STREQ(buf, "abc");
  EXPECT_TRUE(FAILED(r.Write("x", 1, nullptr)));
  std::remove(path.c_str());
  FileStream missing(path, FileStream::Mode::Read);
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_TRUE(FAILED(missing.Read(buf, 1, nullptr)));
}

TEST(MessageBox, RecordingSinkRecordsAndAnswers) {
  RecordingMessageSink sink;
  sink.QueueAnswer(MessageAnswer::No);
  EXPECT_EQ(ShowMessageBox(MessageKind::Warning, "Save?", "Warning", MessageButtons::YesNo), MessageAnswer::No);
  EXPECT_EQ(ShowMessageBox(MessageKind::Error, "Bad", "ERROR"), MessageAnswer::Ok);
  ASSERT_EQ(sink.Messages().size(), 2u);
  EXPECT_EQ(sink.Messages()[1].kind, MessageKind::Error);
  EXPECT_EQ(sink.Messages()[1].caption, "ERROR");
  {
    RecordingMessageSink inner;
    ShowMessageBox(MessageKind::Plain, "inner", "x");
    EXPECT_EQ(inner.Messages().size(), 1u);
  }
  ShowMessageBox(MessageKind::Plain, "outer again", "x");
  EXPECT_EQ(sink.Messages().size(), 3u);
}
