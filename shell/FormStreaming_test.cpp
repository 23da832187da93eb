#include "shell/FormStreaming.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/StreamText.h"
#include "platform/forms/Forms.h"

namespace {

TEST(FormStreamingTest, PropertiesRoundTripAndTheStreamEndsRightAfter) {
  TForm a(nullptr);
  a.Name = "PXForm";
  a.Left = -12;
  a.Top = 30;
  a.Width = 754;
  a.Height = 618;
  a.Caption = "Pelorin";
  a.Color = 0x123456;
  a.Enabled = false;
  MemoryStream mem;
  ASSERT_EQ(WriteFormProperties(mem, a, "TPXForm"), S_OK);
  WriteString(mem, "after");
  EXPECT_EQ(std::string(mem.Data().begin(), mem.Data().begin() + 4), "TPF0");
  mem.Rewind();
  TForm b(nullptr);
  ASSERT_EQ(ReadFormProperties(mem, b, "TPXForm"), S_OK);
  EXPECT_EQ(b.Left, -12);
  EXPECT_EQ(b.Top, 30);
  EXPECT_EQ(b.Width, 754);
  EXPECT_EQ(b.Height, 618);
  EXPECT_EQ(b.Caption, "Pelorin");
  EXPECT_EQ(b.Color, 0x123456);
  EXPECT_FALSE(b.Enabled);
  AnsiString next;
  EXPECT_EQ(ReadString(mem, next), S_OK);
  EXPECT_EQ(next, "after");
}

TEST(FormStreamingTest, TheLayoutIsFixedByteForByte) {
  TForm f(nullptr);
  f.Name = "PXForm";
  f.Left = 1;
  f.Top = 2;
  f.Width = 3;
  f.Height = 4;
  f.Caption = "C";
  f.Color = 5;
  f.Visible = true;
  f.Enabled = false;
  MemoryStream mem;
  ASSERT_EQ(WriteFormProperties(mem, f, "TPXForm"), S_OK);
  std::string expected = "TPF0";
  auto str = [&expected](const std::string& t) {
    for (int i = 0; i < 4; ++i) expected.push_back(static_cast<char>((t.size() >> (8 * i)) & 0xFF));
    expected += t;
  };
  for (const char* t : {"TPXForm", "PXForm", "Left", "1", "Top", "2", "Width", "3", "Height", "4", "Caption", "C",
                        "Color", "5", "Visible", "True", "Enabled", "False", ""})
    str(t);
  EXPECT_EQ(std::string(mem.Data().begin(), mem.Data().end()), expected);
}

TEST(FormStreamingTest, MalformedPartsFailAndChangeNothing) {
  auto part = [](std::vector<std::string> strings, const char* signature = "TPF0") {
    MemoryStream mem;
    mem.Write(signature, 4, nullptr);
    for (const std::string& s : strings) WriteString(mem, s);
    return mem.Data();
  };
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"signature", part({"TPXForm", "PXForm", ""}, "TPF1")},
      {"class", part({"TOtherForm", "PXForm", ""})},
      {"unknown property", part({"TPXForm", "PXForm", "Spin", "1", ""})},
      {"property twice", part({"TPXForm", "PXForm", "Left", "1", "Left", "2", ""})},
      {"number with text", part({"TPXForm", "PXForm", "Left", "1px", ""})},
      {"number with blanks", part({"TPXForm", "PXForm", "Left", " 1", ""})},
      {"number too big", part({"TPXForm", "PXForm", "Width", "99999999999", ""})},
      {"flag", part({"TPXForm", "PXForm", "Visible", "yes", ""})},
      {"no end record", part({"TPXForm", "PXForm", "Left", "5"})},
      {"no value", part({"TPXForm", "PXForm", "Left"})},
      {"empty", {}},
      {"short signature", {'T', 'P'}},
  };
  for (const Case& c : cases) {
    MemoryStream mem(c.bytes);
    TForm f(nullptr);
    f.Left = 77;
    HRESULT hr = ReadFormProperties(mem, f, "TPXForm");
    EXPECT_TRUE(FAILED(hr)) << c.what << ": " << hr;
    EXPECT_EQ(f.Left, 77) << c.what;
  }
}

}  // namespace
