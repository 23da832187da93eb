// The palette as a person sees it on the rendered main form, written and
// read back as a PNG: a long group scrolls under its scroll bar, and a
// chosen entry far down stands in view with its caption whole.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/forms/Automation.h"
#include "platform/forms/ControlPaint.h"
#include "shell/ControlTestFixture.h"
#include "shell/Krblistbar.h"
#include "shell/Workspace.h"
#include "testsupport/TempPath.h"

namespace {

class PaletteRender : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    CreateAndStart();
    Tick();  // the first load
    ASSERT_TRUE(Form().HasDevice());
  }
  // The main form as a PNG file shows it.
  TBitmap Shot() {
    const std::string path = TempPath("palette_render.png");
    EXPECT_TRUE(Automation::Render(Form()).SaveToPngFile(path));
    TBitmap shot;
    EXPECT_TRUE(shot.LoadFromFile(path));
    std::remove(path.c_str());
    return shot;
  }
};

// The colour at the base of a scroll button's arrow: black when the button
// scrolls, grey when there is nothing more its way.
TColor ArrowBase(const TBitmap& shot, const TRect& button, bool up) {
  const int cx = button.Left + button.Width() / 2, top = button.Top + (button.Height() - 4) / 2;
  return shot.Pixel(cx, up ? top + 3 : top);
}

}  // namespace

TEST_F(PaletteRender, TheTimersGroupScrollsAndShowsTheChosenQeiTimerWhole) {
  KRBListBar* bar = Ws().ListBar();
  ASSERT_EQ(bar->Panel(3).header->Caption, "Timers");
  ASSERT_TRUE(bar->Panel(3).header->UserClick());
  TListView* view = bar->ListView();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->Items.size(), 8u);
  const TPoint at = view->ScreenOrigin();
  const int size = ControlPaint::kScrollBarSize;
  const TRect track{at.x + view->Width - size, at.y, at.x + view->Width, at.y + view->Height};
  const TRect up{track.Left, track.Top, track.Right, track.Top + size};
  const TRect down{track.Left, track.Bottom - size, track.Right, track.Bottom};
  const int middle = track.Left + size / 2;

  // Opened, the group shows its first rows and the bar at the top.
  TBitmap shot = Shot();
  EXPECT_TRUE(view->ScrollBarShown());
  EXPECT_EQ(ArrowBase(shot, up, true), ControlPaint::clGrayText);
  EXPECT_EQ(ArrowBase(shot, down, false), clBlack);
  EXPECT_EQ(shot.Pixel(middle, up.Bottom + 3), clBtnFace);  // the thumb
  EXPECT_EQ(shot.Pixel(middle, down.Top - 3), ControlPaint::clScrollTrack);

  // A person scrolls down to the last entry and chooses it.
  const int qei = view->IndexOf("16-bit QEI Timer");
  ASSERT_EQ(qei, 7);
  ASSERT_TRUE(view->UserSelect(qei));
  shot = Shot();
  EXPECT_EQ(ArrowBase(shot, up, true), clBlack);
  EXPECT_EQ(ArrowBase(shot, down, false), ControlPaint::clGrayText);
  EXPECT_EQ(shot.Pixel(middle, up.Bottom + 3), ControlPaint::clScrollTrack);
  EXPECT_EQ(shot.Pixel(middle, down.Top - 3), clBtnFace);  // the thumb moved down

  // Its cell stands whole in the view, beside the bar.
  const TRect cell = view->ItemRect(qei);
  ASSERT_GE(cell.Top, 0);
  ASSERT_LE(cell.Bottom, view->Height);
  ASSERT_LE(cell.Right, view->Width - size);
  const TRect screen{at.x + cell.Left, at.y + cell.Top, at.x + cell.Right, at.y + cell.Bottom};
  // Its icon, as the image list holds it.
  const TBitmap* icon = Ws().ListBar()->ListView()->LargeImages->Picture(view->Items[7].ImageIndex);
  ASSERT_NE(icon, nullptr);
  const int iconLeft = screen.Left + (screen.Width() - 32) / 2;
  EXPECT_EQ(shot.Pixel(iconLeft + 16, screen.Top + 4 + 16), icon->Pixel(icon->Width() / 2, icon->Height() / 2));
  // Its caption in white on the highlight, which reaches past the caption's
  // ends: the caption shows whole.
  const TRect band{screen.Left, screen.Top + 38, screen.Right, screen.Top + 56};
  int inkLeft = band.Right, inkRight = band.Left - 1, highlightLeft = track.Left, highlightRight = at.x - 1;
  for (int x = at.x; x < track.Left; ++x)
    for (int y = band.Top; y < band.Bottom; ++y) {
      const TColor c = shot.Pixel(x, y);
      if (c == clNavy) highlightLeft = std::min(highlightLeft, x), highlightRight = std::max(highlightRight, x);
      if (RedOf(c) > 200) inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
    }
  ASSERT_LE(inkLeft, inkRight) << "no caption";
  EXPECT_GE(inkRight - inkLeft + 1, view->CaptionWidth(qei) - 2);
  EXPECT_LT(highlightLeft, inkLeft);
  EXPECT_GT(highlightRight, inkRight);
  EXPECT_GE(highlightRight - highlightLeft + 1, view->CaptionWidth(qei));
  // The row above is no longer highlighted: nothing else is chosen.
  EXPECT_EQ(shot.Pixel(screen.Left + 2, screen.Top - 4), clGray);
}
