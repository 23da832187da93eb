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
