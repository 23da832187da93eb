#include "platform/report/QuickRep.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "platform/core/MessageBox.h"
#include "platform/forms/Forms.h"
#include "platform/report/Printer.h"
#include "platform/report/QRPrev.h"
#include "testsupport/FileText.h"
#include "testsupport/TempPath.h"

namespace {

namespace fs = std::filesystem;

const TDateTime kPrinted{2026, 12, 26, 15, 59, 26};

// A report as the reports form builds it: the date in the page header, a
// bold title, one word-wrapped line per item, the page number in the footer.
struct LinesReport {
  explicit LinesReport(int lines, const std::string& title = "Pins Report") {
    report.Font.Name = "Arial";
    report.Font.Size = 10;
    report.ReportTitle = title;
    auto* header = new TQRBand(&report, TQRBandType::PageHeader);
    new TQRSysData(header);
    auto* titleBand = new TQRBand(&report, TQRBandType::Title);
    titleBand->Height = 32;
    titleField = new TQRLabel(titleBand);
    titleField->Left = 315;
    titleField->Font.Bold = true;
    titleField->Font.Size = 11;
    titleField->Caption = title;
    strings = new TQRStringsBand(&report);
    strings->Height = 17;
    auto* label = new TQRLabel(strings);
    label->WordWrap = true;
    label->Font.Name = "System";
    label->Font.Bold = true;
    label->OnPrint = [this](TObject*, std::string& value) { value = strings->Item(); };
    auto* footer = new TQRBand(&report, TQRBandType::PageFooter);
    auto* page = new TQRSysData(footer);
    page->Data = TQRSysDataType::PageNumber;
    page->Left = 337;
    for (int i = 0; i < lines; ++i) strings->Items.Add("Line " + std::to_string(i + 1) + ", RA" + std::to_string(i));
  }
  TQuickRep report{nullptr};
  TQRLabel* titleField;
  TQRStringsBand* strings;
};

struct ClockFixture : ::testing::Test {
  ClockFixture() { SystemClock::Set(kPrinted); }
  ~ClockFixture() override { SystemClock::Reset(); }
};

std::string RunCommand(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  pclose(pipe);
  return out;
}

std::vector<std::string> TextsOf(const TQRPreparedPage& page) {
  std::vector<std::string> texts;
  for (const TQRTextLine& line : page.Lines) texts.push_back(line.Text);
  return texts;
}

using ReportLayout = ClockFixture;

TEST_F(ReportLayout, HeaderAndFooterOnEveryPageTitleOnTheFirst) {
  LinesReport r(120);
  const TQRPreparedReport prepared = r.report.Prepare();
  ASSERT_EQ(prepared.Pages.size(), 3u);
  int next = 1;
  for (std::size_t p = 0; p < prepared.Pages.size(); ++p) {
    const std::vector<std::string> texts = TextsOf(prepared.Pages[p]);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.front(), "12/26/2026 3:59:26 PM");
    EXPECT_EQ(texts.back(), std::to_string(p + 1));
    const std::size_t first = p == 0 ? 2 : 1;
    if (p == 0) {
      EXPECT_EQ(texts[1], "Pins Report");
    }
    for (std::size_t i = first; i + 1 < texts.size(); ++i)
      EXPECT_EQ(texts[i].rfind("Line " + std::to_string(next++) + ",", 0), 0u) << texts[i];
    // Lines go down the page and stay inside the margins.
    for (const TQRTextLine& line : prepared.Pages[p].Lines) {
      EXPECT_GE(line.Y, 36.0);
      EXPECT_LE(line.Y, 792.0 - 36.0);
      EXPECT_GE(line.X, 36.0);
    }
  }
  EXPECT_EQ(next, 121);
  EXPECT_EQ(prepared.PlainLines.size(), 121u);
  EXPECT_EQ(prepared.PlainLines.front(), "Pins Report");
  // The footer's page number and the title stand where the form puts them.
  EXPECT_DOUBLE_EQ(prepared.Pages[0].Lines[1].X, 36 + 315 * 0.75);
  EXPECT_DOUBLE_EQ(prepared.Pages[0].Lines.back().X, 36 + 337 * 0.75);
}

TEST_F(ReportLayout, AnEmptyReportIsOnePage) {
  LinesReport r(0);
  const TQRPreparedReport prepared = r.report.Prepare();
  ASSERT_EQ(prepared.Pages.size(), 1u);
  EXPECT_EQ(TextsOf(prepared.Pages[0]), (std::vector<std::string>{"12/26/2026 3:59:26 PM", "Pins Report", "1"}));
}

TEST_F(ReportLayout, LongLinesWrapAtWordsAndLongerThanAPageGoOn) {
  LinesReport r(0);
  std::string words;
  for (int i = 0; i < 40; ++i) words += "word" + std::to_string(i) + " ";
  r.strings->Items.Add(words);
  std::string huge;
  for (int i = 0; i < 2000; ++i) huge += "w" + std::to_string(i) + " ";
  r.strings->Items.Add(huge);
  r.strings->Items.Add("after");
  const TQRPreparedReport prepared = r.report.Prepare();
  const std::vector<std::string> texts = TextsOf(prepared.Pages[0]);
  ASSERT_GT(texts.size(), 4u);
  EXPECT_EQ(texts[2].rfind("word0 word1", 0), 0u);
  EXPECT_NE(texts[2], words);  // broken
  std::string joined;
  for (std::size_t i = 2; i < texts.size() && joined.size() < words.size(); ++i) joined += texts[i];
  EXPECT_EQ(joined, words);
  // A line taller than a page continues on the next pages, line by line.
  EXPECT_GE(prepared.Pages.size(), 3u);
  const std::vector<std::string> last = TextsOf(prepared.Pages.back());
  EXPECT_EQ(last[last.size() - 2], "after");
  EXPECT_EQ(prepared.PlainLines[2], huge);
}

TEST_F(ReportLayout, TextIsPrintedAsItStands) {
  EXPECT_EQ(PrintableText("<PX>_A & B"), "<PX>_A & B");
  EXPECT_EQ(PrintableText("\xB5s"), "\xC2\xB5s");                      // Latin-1 to UTF-8
  EXPECT_EQ(PrintableText("a\x01" "b\x85" "c\x7F"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xEF\xBF\xBD");
  EXPECT_EQ(PrintableText("\xC3\xA9"), "\xC3\x83\xC2\xA9");             // 8-bit text, byte by byte
  EXPECT_EQ(PrintableText("a\tb"), "a b");
}

TEST_F(ReportLayout, PdfHoldsEveryPageAndLine) {
  LinesReport r(120);
  r.strings->Items.Add("<PX>_SYSTEM & \x01\xFF");
  const TQRPreparedReport prepared = r.report.Prepare();
  const std::string path = TempPath("three.pdf");
  ASSERT_TRUE(prepared.SaveToFile(path));
  const std::string info = RunCommand("pdfinfo '" + path + "'");
  std::istringstream infoLines(info);
  std::string pagesLine;
  while (std::getline(infoLines, pagesLine) && pagesLine.rfind("Pages:", 0) != 0) {
  }
  ASSERT_EQ(pagesLine.rfind("Pages:", 0), 0u) << info;
  EXPECT_EQ(std::stoi(pagesLine.substr(6)), 3) << info;
  // Page by page, every printed line in its order: the date, the title,
  // the report's lines and the page number.
  const std::string text = RunCommand("pdftotext -layout '" + path + "' -");
  std::vector<std::string> pages;
  std::stringstream split(text);
  for (std::string page; std::getline(split, page, '\f');) pages.push_back(page);
  ASSERT_GE(pages.size(), 3u);
  int lines = 0;
  for (std::size_t p = 0; p < 3; ++p) {
    std::size_t at = 0;
    for (const std::string& line : TextsOf(prepared.Pages[p])) {
      const std::size_t found = pages[p].find(line, at);
      EXPECT_NE(found, std::string::npos) << "page " << p + 1 << ": " << line;
      if (found != std::string::npos) at = found + line.size();
      ++lines;
    }
  }
  EXPECT_EQ(lines, 121 + 1 + 3 * 2);
  EXPECT_NE(pages[2].find("<PX>_SYSTEM & \xEF\xBF\xBD\xC3\xBF"), std::string::npos);
  fs::remove(path);
}

TEST_F(ReportLayout, SameReportSameBytesAndTheDateIsInTheMetadata) {
  LinesReport r(60);
  const std::string a = TempPath("a.pdf"), b = TempPath("b.pdf"), c = TempPath("c.pdf");
  ASSERT_TRUE(r.report.Prepare().SavePdf(a));
  ASSERT_TRUE(r.report.Prepare().SavePdf(b));
  EXPECT_EQ(ReadWholeFile(a), ReadWholeFile(b));
  SystemClock::Set({2027, 1, 2, 0, 5, 0});
  ASSERT_TRUE(r.report.Prepare().SavePdf(c));
  EXPECT_NE(ReadWholeFile(a), ReadWholeFile(c));
  const std::string info = RunCommand("pdfinfo -isodates '" + a + "'");
  EXPECT_NE(info.find("2026-12-26T15:59:26"), std::string::npos) << info;
  EXPECT_NE(info.find("Pins Report"), std::string::npos) << info;
  for (const std::string& p : {a, b, c}) fs::remove(p);
}

TEST_F(ReportLayout, LinesDrawnFromTheLayoutsThatBrokeThemPrintTheSameAsLaidOutAgain) {
  // Short lines, a wrapped one and text that needs more than one face.
  LinesReport r(70);
  std::string words;
  for (int i = 0; i < 40; ++i) words += "word" + std::to_string(i) + " ";
  r.strings->Items.Add(words);
  r.strings->Items.Add("\xB5s <PX>_A & B \x01");
  const TQRPreparedReport kept = r.report.Prepare();
  TQRPreparedReport again = kept;
  std::size_t shaped = 0;
  for (TQRPreparedPage& page : again.Pages)
    for (TQRTextLine& line : page.Lines) {
      shaped += line.Shaped ? 1 : 0;
      line.Shaped.reset();
    }
  ASSERT_GT(shaped, 0u);
  const std::string a = TempPath("kept.pdf"), b = TempPath("again.pdf");
  ASSERT_TRUE(kept.SavePdf(a));
  ASSERT_TRUE(again.SavePdf(b));
  EXPECT_EQ(ReadWholeFile(a), ReadWholeFile(b));
  for (int p = 0; p < 2; ++p) {
    const TBitmap x = kept.RenderPage(p), y = again.RenderPage(p);
    ASSERT_EQ(x.Height(), y.Height());
    for (int row = 0; row < x.Height(); ++row)
      ASSERT_EQ(0, std::memcmp(x.ScanLine(row), y.ScanLine(row), static_cast<std::size_t>(x.Width()) * 3)) << row;
  }
  for (const std::string& p : {a, b}) fs::remove(p);
}

TEST_F(ReportLayout, TextFileAndFailures) {
  LinesReport r(2);
  const TQRPreparedReport prepared = r.report.Prepare();
  const std::string path = TempPath("lines.TXT");
  ASSERT_TRUE(prepared.SaveToFile(path));
  EXPECT_EQ(ReadWholeFile(path), "Pins Report\nLine 1, RA0\nLine 2, RA1\n");
  fs::remove(path);
  EXPECT_FALSE(prepared.SaveToFile("/nonexistent/dir/x.pdf"));
  EXPECT_FALSE(prepared.SaveToFile("/nonexistent/dir/x.txt"));
}

TEST_F(ReportLayout, PageRendersAtScreenResolution) {
  LinesReport r(3);
  const TQRPreparedReport prepared = r.report.Prepare();
  const TBitmap page = prepared.RenderPage(0);
  ASSERT_EQ(page.Width(), 816);
  ASSERT_EQ(page.Height(), 1056);
  EXPECT_TRUE(prepared.RenderPage(1).Empty());
  // The title's ink starts at its field's place: margin + 315 pixels.
  int leftmost = page.Width();
  const int titleTop = static_cast<int>(prepared.Pages[0].Lines[1].Y * 96 / 72);
  for (int y = titleTop; y < titleTop + 16; ++y)
    for (int x = 0; x < page.Width(); ++x)
      if (RedOf(page.Pixel(x, y)) < 128) leftmost = std::min(leftmost, x);
  EXPECT_GE(leftmost, 48 + 315);
  EXPECT_LE(leftmost, 48 + 315 + 3);
}

TEST_F(ReportLayout, PreviewListsPagesSavesPrintsAndCloses) {
  RecordingMessageSink messages;
  LinesReport r(120);
  const std::string pdf = TempPath("saved.pdf"), txt = TempPath("saved.txt"), printed = TempPath("printed.pdf");
  ScriptedModalDriver driver;
  std::vector<std::string> pages;
  driver.QueueModal([&](TForm& form) {
    auto& preview = dynamic_cast<TQRPreviewForm&>(form);
    pages = preview.PageList->Items;
    EXPECT_EQ(preview.PageList->ItemIndex(), 0);
    EXPECT_TRUE(preview.PageList->UserSelect(2));
    EXPECT_FALSE(preview.ShowPage(3));
    // A Letter page, 816 x 1056 at 96 pixels per inch, is shown whole and
    // scaled down so that the window fits a 1024 x 768 screen.
    EXPECT_LE(preview.WindowSize().x, 1024);
    EXPECT_LE(preview.WindowSize().y, 768);
    EXPECT_LT(preview.Zoom(), 1);
    EXPECT_EQ(preview.PageImage->Picture.Width(), static_cast<int>(816 * preview.Zoom() + 0.5));
    EXPECT_EQ(preview.PageImage->Picture.Height(), static_cast<int>(1056 * preview.Zoom() + 0.5));
    EXPECT_EQ(preview.PageImage->Width, preview.PageImage->Picture.Width());
    EXPECT_EQ(preview.PageImage->Height, preview.PageImage->Picture.Height());
    preview.SaveB->UserClick();
    preview.SaveB->UserClick();
    preview.SaveB->UserClick();  // cancelled
    Printer::SetOutputFile("");
    preview.PrintB->UserClick();
    Printer::SetOutputFile(printed);
    preview.PrintB->UserClick();
    preview.CloseB->UserClick();
  });
  driver.QueueSaveAnswer(pdf);
  driver.QueueSaveAnswer(txt);
  driver.QueueSaveAnswer(std::nullopt);
  r.report.Preview();
  Printer::SetOutputFile("");
  EXPECT_EQ(pages, (std::vector<std::string>{"Page 1", "Page 2", "Page 3"}));
  EXPECT_EQ(driver.ModalCaptions, std::vector<std::string>{"Print Preview"});
  EXPECT_EQ(driver.SaveTitles.size(), 3u);
  EXPECT_EQ(ReadWholeFile(pdf).rfind("%PDF-", 0), 0u);
  EXPECT_EQ(ReadWholeFile(txt).rfind("Pins Report\nLine 1, RA0\n", 0), 0u);
  EXPECT_EQ(ReadWholeFile(printed), ReadWholeFile(pdf));
  ASSERT_EQ(messages.Messages().size(), 1u);
  EXPECT_EQ(messages.Messages()[0].text, "There is no printer installed.");
  EXPECT_EQ(Screen::FormCount(), 0);
  for (const std::string& p : {pdf, txt, printed}) fs::remove(p);
}

}  // namespace
