#include "reports/Pxreport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/forms/Automation.h"
#include "platform/report/QRPrev.h"
#include "reports/ReportsTestFixture.h"
#include "testsupport/Golden.h"
#include "testsupport/TempPath.h"

namespace {

namespace fs = std::filesystem;

struct ReportsForm : ::testing::Test {
  ReportsForm() { SystemClock::Set({2026, 12, 26, 15, 59, 26}); }
  ~ReportsForm() override { SystemClock::Reset(); }
};

// Every Tools report command previews its report under its title with the
// Repository's lines, and frees its form when the preview closes.
TEST_F(ReportsForm, EachCommandPreviewsItsReportAndFreesItsForm) {
  reports_test::ConfiguredDevice device;
  const struct {
    int command;
    const char* title;
    const char* golden;
  } cases[] = {{3, "Pins Report", "pins.txt"},
               {4, "SFR Report", "sfr_by_name.txt"},
               {5, "SFR Report", "sfr_by_address.txt"},
               {6, "Interrupts Report", "interrupts.txt"},
               {7, "Setup Report", "setup.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    const std::string path = TempPath(c.golden);
    ScriptedModalDriver driver;
    int pages = 0;
    driver.QueueModal([&](TForm& form) {
      auto& preview = dynamic_cast<TQRPreviewForm&>(form);
      pages = static_cast<int>(preview.Report().Pages.size());
      EXPECT_EQ(preview.Report().Title, c.title);
      preview.SaveB->UserClick();
      preview.CloseB->UserClick();
    });
    driver.QueueSaveAnswer(path);
    const int formsBefore = Screen::FormCount();
    RunReportCommand(c.command);
    EXPECT_EQ(Screen::FormCount(), formsBefore);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(ReadWholeFile(path),
              std::string(c.title) + "\n" + ReadWholeFile(std::string(PX_SOURCE_DIR) + "/reports/testdata/" + c.golden));
    fs::remove(path);
  }
}

TEST_F(ReportsForm, OtherCommandsAndNoRepositoryOpenNothing) {
  ScriptedModalDriver driver;
  RunReportCommand(3);  // no Repository
  {
    reports_test::ConfiguredDevice device;
    for (int command : {0, 2, 8, 10}) RunReportCommand(command);
  }
  EXPECT_TRUE(driver.ModalCaptions.empty());
  EXPECT_EQ(Screen::FormCount(), 0);
}

// The preview as a person sees it, written and read back as a PNG: the
// title stands at its field's place right of the page list, on the page.
TEST_F(ReportsForm, RenderedPreviewPageShowsTheTitleInPlace) {
  reports_test::ConfiguredDevice device;
  const std::string path = TempPath("preview.png");
  ScriptedModalDriver driver;
  TRect image;
  double zoom = 0;
  driver.QueueModal([&](TForm& form) {
    auto& preview = dynamic_cast<TQRPreviewForm&>(form);
    zoom = preview.Zoom();
    const TPoint origin = preview.PageImage->ScreenOrigin();
    image = {origin.x, origin.y, origin.x + preview.PageImage->Width, origin.y + preview.PageImage->Height};
    EXPECT_TRUE(Automation::Render(form).SaveToPngFile(path));
    preview.CloseB->UserClick();
  });
  RunReportCommand(3);
  TBitmap shot;
  ASSERT_TRUE(shot.LoadFromFile(path));
  // The ink of the title line (the first below the header's date), in the
  // page's pixels at 96 per inch.
  ASSERT_GT(zoom, 0);
  auto at = [&](int pagePixels) { return static_cast<int>(pagePixels * zoom); };
  int left = shot.Width(), top = shot.Height();
  for (int y = image.Top + at(64); y < image.Top + at(100); ++y)
    for (int x = image.Left; x < image.Right; ++x)
      if (RedOf(shot.Pixel(x, y)) < 128) {
        left = std::min(left, x);
        top = std::min(top, y);
      }
  EXPECT_GE(left - image.Left, at(48 + 315) - 1);
  EXPECT_LE(left - image.Left, at(48 + 315 + 3) + 1);
  EXPECT_GE(top - image.Top, at(66) - 1);
  EXPECT_LE(top - image.Top, at(80) + 1);
  fs::remove(path);
}

}  // namespace
