// Dialogs drawn as a person sees them, checked at known pixels.
#include "platform/forms/ControlPaint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/canvas/FontFaces.h"
#include "platform/forms/Automation.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

namespace {

template <typename T>
T* Add(TForm& form, TControl* parent, int left, int top, int width, int height) {
  auto* c = new T(&form);
  c->SetParent(parent);
  c->SetBounds(left, top, width, height);
  return c;
}

// A small dialog with one control of each kind.
struct Dialog {
  TForm form{nullptr};
  TGroupBox* group;
  TCheckBox* checked;
  TCheckBox* unchecked;
  TCheckBox* greyedBox;  // disabled through its group
  TGroupBox* disabledGroup;
  TRadioButton* radioOn;
  TRadioButton* radioOff;
  TEdit* edit;
  TEdit* readOnly;
  TEdit* disabled;
  TComboBox* combo;
  TListBox* list;
  TPageControl* pages;
  TTabSheet* first;
  TTabSheet* second;
  TCheckBox* onSecondPage;

  Dialog() {
    form.Caption = "T";
    form.BorderStyle = TFormBorderStyle::Dialog;
    form.SetBounds(0, 0, 400, 300);
    form.Visible = true;
    group = Add<TGroupBox>(form, &form, 8, 8, 180, 120);
    group->Caption = " Settings ";
    checked = Add<TCheckBox>(form, group, 8, 20, 150, 17);
    checked->Caption = "Enable";
    checked->Checked = true;
    unchecked = Add<TCheckBox>(form, group, 8, 40, 150, 17);
    radioOn = Add<TRadioButton>(form, group, 8, 60, 150, 17);
    radioOn->SetChecked(true);
    radioOff = Add<TRadioButton>(form, group, 8, 80, 150, 17);
    disabledGroup = Add<TGroupBox>(form, &form, 8, 136, 180, 40);
    disabledGroup->Enabled = false;
    greyedBox = Add<TCheckBox>(form, disabledGroup, 8, 16, 150, 17);
    edit = Add<TEdit>(form, &form, 200, 8, 120, 21);
    edit->Text = "9600";
    readOnly = Add<TEdit>(form, &form, 200, 34, 120, 21);
    readOnly->Text = "0.16";
    readOnly->ReadOnly = true;
    disabled = Add<TEdit>(form, &form, 200, 60, 120, 21);
    disabled->Text = "9600";
    disabled->Enabled = false;
    combo = Add<TComboBox>(form, &form, 200, 86, 120, 21);
    combo->Items = {"None", "Even"};
    combo->SetItemIndex(1);
    list = Add<TListBox>(form, &form, 200, 112, 120, 60);
    list->Items = {"INT0", "U1RX"};
    list->SetItemIndex(1);
    pages = Add<TPageControl>(form, &form, 8, 184, 250, 100);
    first = new TTabSheet(&form);
    first->Caption = "Receiver";
    first->SetPageControl(pages);
    second = new TTabSheet(&form);
    second->Caption = "Transmitter";
    second->SetPageControl(pages);
    onSecondPage = Add<TCheckBox>(form, second, 8, 8, 100, 17);
    onSecondPage->Checked = true;
  }
};

// The top-left corner of a check box's or radio button's glyph.
TPoint Glyph(const TControl* c) {
  const TPoint o = c->ScreenOrigin();
  return {o.x, o.y + (c->Height - ControlPaint::kGlyphSize) / 2};
}

TColor At(const TBitmap& shot, const TPoint& p, int dx = 0, int dy = 0) { return shot.Pixel(p.x + dx, p.y + dy); }

// The darkest red channel among the pixels of a rectangle: 0 where black
// text is drawn, higher where text is greyed.
int DarkestInk(const TBitmap& shot, const TControl* c) {
  const TPoint o = c->ScreenOrigin();
  int darkest = 255;
  for (int y = o.y + 2; y < o.y + c->Height - 2; ++y)
    for (int x = o.x + 2; x < o.x + c->Width - 20; ++x) darkest = std::min(darkest, RedOf(shot.Pixel(x, y)));
  return darkest;
}

}  // namespace

TEST(ControlPaint, ADialogIsDrawnWithItsFrameAndTheStateOfEachControl) {
  Dialog d;
  const TBitmap shot = Automation::Render(d.form);
  ASSERT_EQ(shot.Width(), d.form.WindowSize().x);
  ASSERT_EQ(shot.Height(), d.form.WindowSize().y);
  EXPECT_GT(shot.Height(), 300);  // the caption bar lies above the client area
  EXPECT_EQ(shot.Pixel(200, 6), ControlPaint::clHighlight);
  const TPoint client = d.form.FrameOffset();
  EXPECT_EQ(shot.Pixel(client.x + 1, client.y + 1), d.form.Color);

  const struct {
    const char* what;
    TColor colour;
    TColor expected;
  } pixels[] = {
      // The tick of a checked box crosses (5, 8) of its glyph.
      {"checked box's tick", At(shot, Glyph(d.checked), 5, 8), clBlack},
      {"unchecked box's face", At(shot, Glyph(d.unchecked), 5, 8), clWhite},
      {"box greyed by its disabled group", At(shot, Glyph(d.greyedBox), 5, 8), clBtnFace},
      {"checked radio's dot", At(shot, Glyph(d.radioOn), 6, 6), clBlack},
      {"unchecked radio's face", At(shot, Glyph(d.radioOff), 6, 6), clWhite},
      {"edit's face", At(shot, d.edit->ScreenOrigin(), d.edit->Width - 5, 5), clWhite},
      {"read-only edit's face", At(shot, d.readOnly->ScreenOrigin(), d.readOnly->Width - 5, 5), clBtnFace},
      {"disabled edit's face", At(shot, d.disabled->ScreenOrigin(), d.disabled->Width - 5, 5), clBtnFace},
      {"combo box's drop button", At(shot, d.combo->ScreenOrigin(), d.combo->Width - 10, 4), clBtnFace},
      {"tip of its arrow", At(shot, d.combo->ScreenOrigin(), d.combo->Width - 11, 8), clBlack},
      {"selected row of a list box", At(shot, d.list->ScreenOrigin(), d.list->Width - 6, 18), ControlPaint::clHighlight},
      {"row not selected", At(shot, d.list->ScreenOrigin(), d.list->Width - 6, 5), clWhite},
      // The active tab stands two pixels higher than the others.
      {"active tab's top", At(shot, d.pages->ScreenOrigin(), d.pages->TabRect(0).Left + 4, 0), clWhite},
      {"other tab above its top", At(shot, d.pages->ScreenOrigin(), d.pages->TabRect(1).Left + 4, 0), clBtnFace},
      {"other tab's top", At(shot, d.pages->ScreenOrigin(), d.pages->TabRect(1).Left + 4, 2), clWhite},
      // A control on the page not shown is not drawn.
      {"control on the page not shown", At(shot, Glyph(d.onSecondPage), 5, 8), clBtnFace},
  };
  for (const auto& p : pixels) EXPECT_EQ(p.colour, p.expected) << p.what;

  // Text: black in the edit, grey in the disabled one; the combo box shows
  // its chosen item.
  EXPECT_LT(DarkestInk(shot, d.edit), 40);
  EXPECT_GT(DarkestInk(shot, d.disabled), 100);
  EXPECT_LT(DarkestInk(shot, d.combo), 40);
  d.combo->SetItemIndex(-1);
  EXPECT_EQ(DarkestInk(Automation::Render(d.form), d.combo), 255);

  // The user shows the other page: its control is drawn, the tabs change.
  ASSERT_TRUE(d.pages->UserSelectPage(1));
  const TBitmap second = Automation::Render(d.form);
  EXPECT_EQ(At(second, Glyph(d.onSecondPage), 5, 8), clBlack);
  EXPECT_EQ(At(second, d.pages->ScreenOrigin(), d.pages->TabRect(1).Left + 4, 0), clWhite);
  EXPECT_EQ(At(second, d.pages->ScreenOrigin(), d.pages->TabRect(0).Left + 4, 0), clBtnFace);
}

TEST(ControlPaint, AFormWithoutBorderIsItsClientAreaOnly) {
  Dialog d;
  d.form.BorderStyle = TFormBorderStyle::None;
  const TBitmap shot = Automation::Render(d.form);
  EXPECT_EQ(shot.Width(), 400);
  EXPECT_EQ(shot.Height(), 300);
  EXPECT_EQ(d.checked->ScreenOrigin().x, 16);
  EXPECT_EQ(At(shot, Glyph(d.checked), 5, 8), clBlack);
}

TEST(ControlPaint, ButtonsShowTheirCaptionAndGlyphGreyedWhenDisabled) {
  TForm form(nullptr);
  form.BorderStyle = TFormBorderStyle::None;
  form.SetBounds(0, 0, 200, 40);
  auto* ok = Add<TButton>(form, &form, 0, 0, 75, 25);
  ok->Caption = "OK";
  auto* arrow = Add<TBitBtn>(form, &form, 100, 0, 40, 25);
  arrow->Glyph.SetSize(8, 8, clRed);
  TBitmap shot = Automation::Render(form);
  EXPECT_EQ(shot.Pixel(120, 12), clRed);  // the glyph, centred
  auto darkest = [&](int left, int right) {
    int d = 255;
    for (int y = 2; y < 23; ++y)
      for (int x = left + 2; x < right - 2; ++x) d = std::min(d, RedOf(shot.Pixel(x, y)));
    return d;
  };
  EXPECT_LT(darkest(0, 75), 40);
  ok->Enabled = false;
  shot = Automation::Render(form);
  EXPECT_GT(darkest(0, 75), 100);
}

TEST(ControlPaint, TreeViewsStatusBarsAndLabelledEditsShowTheirTexts) {
  TForm form(nullptr);
  form.BorderStyle = TFormBorderStyle::None;
  form.SetBounds(0, 0, 300, 200);
  auto* tree = Add<TTreeView>(form, &form, 0, 0, 150, 100);
  TTreeNode* top = tree->Items.Add("UART1");
  tree->Items.AddChild(top, "baudRate");
  auto* edit = Add<TLabeledEdit>(form, &form, 160, 40, 100, 21);
  edit->EditLabel.Caption = "Name:";
  auto* bar = new TStatusBar(&form);
  bar->Height = 20;
  bar->SetParent(&form);  // aligned at the form's bottom
  bar->Panels = {{"DSP", 60}, {"3 instances", 50}};
  const TBitmap shot = Automation::Render(form);
  // Where the darkest ink of a rectangle is, as its left-most column.
  auto inkFrom = [&](int left, int top, int right, int bottom) {
    for (int x = left; x < right; ++x)
      for (int y = top; y < bottom; ++y)
        if (RedOf(shot.Pixel(x, y)) < 64) return x;
    return -1;
  };
  const int row = 15;  // a row of text is about this high
  EXPECT_GE(inkFrom(2, 2, 148, 2 + row), 4);
  EXPECT_GE(inkFrom(2, 2 + row, 148, 2 + 2 * row), inkFrom(2, 2, 148, 2 + row) + 16);  // indented a level
  EXPECT_GE(inkFrom(160, 40 - row - 3, 260, 38), 160);  // the caption above the edit
  EXPECT_EQ(bar->Top, 180);
  EXPECT_GE(inkFrom(0, 182, 60, 200), 0);
  EXPECT_GE(inkFrom(60, 182, 300, 200), 60);
  EXPECT_EQ(shot.Pixel(0, 183), clGray);  // the sunken edge of the first panel
}

namespace {

// Whether some pixel of the rectangle is dark, as text and arrows are.
bool AnyInk(const TBitmap& shot, const TRect& r) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (RedOf(shot.Pixel(x, y)) < 100) return true;
  return false;
}

// The colour at the base of a 16-pixel scroll button's arrow: black when
// the button scrolls, grey when there is nothing to scroll its way.
TColor ArrowBase(const TBitmap& shot, const TRect& button, ControlPaint::Arrow arrow) {
  const int cx = button.Left + button.Width() / 2, cy = button.Top + button.Height() / 2;
  const int left = button.Left + (button.Width() - 4) / 2, top = button.Top + (button.Height() - 4) / 2;
  switch (arrow) {
    case ControlPaint::Arrow::Left: return shot.Pixel(left + 3, cy);
    case ControlPaint::Arrow::Right: return shot.Pixel(left, cy);
    case ControlPaint::Arrow::Up: return shot.Pixel(cx, top + 3);
    case ControlPaint::Arrow::Down: return shot.Pixel(cx, top);
  }
  return clNone;
}

TForm* PlainForm(int width, int height) {
  auto* form = new TForm(nullptr);
  form->BorderStyle = TFormBorderStyle::None;
  form->SetBounds(0, 0, width, height);
  form->Visible = true;
  return form;
}

}  // namespace

TEST(ControlPaint, ATabRowWiderThanItsControlScrollsToTheActiveTab) {
  std::unique_ptr<TForm> form(PlainForm(240, 120));
  auto* pages = Add<TPageControl>(*form, form.get(), 0, 0, 240, 120);
  for (int n = 0; n < 22; ++n) {
    auto* sheet = new TTabSheet(form.get());
    sheet->Caption = "CN" + std::to_string(n);
    sheet->SetPageControl(pages);
  }
  // The two buttons stand at the right end of the row of tabs.
  const TRect buttons = pages->ScrollButtons();
  ASSERT_EQ(buttons.Width(), 2 * ControlPaint::kScrollBarSize);
  EXPECT_EQ(buttons.Right, 238);
  const TRect back{buttons.Left, buttons.Top, buttons.Left + ControlPaint::kScrollBarSize, buttons.Bottom};
  const TRect on{back.Right, buttons.Top, buttons.Right, buttons.Bottom};

  struct Step {
    int active;
    int first;  // the first tab in view
    bool back, on;  // which buttons scroll
  } steps[] = {
      {0, 0, false, true},
      {18, 14, true, true},  // scrolled on until tab 18 ends within the row
      {16, 14, true, true},  // already in view: the row stays
      {21, 17, true, false},
      {2, 2, true, true},  // scrolled back to it, no further
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.active);
    ASSERT_TRUE(pages->UserSelectPage(step.active));
    const TBitmap shot = Automation::Render(*form);
    EXPECT_EQ(pages->FirstTab(), step.first);
    EXPECT_TRUE(pages->TabShown(step.active));
    const TRect tab = pages->TabRect(step.active);
    EXPECT_LE(tab.Right, buttons.Left);
    // The active tab stands out above the others, so the row shows which
    // page is chosen.
    EXPECT_EQ(shot.Pixel(tab.Left + 4, 0), clWhite);
    // The row begins with the first tab in view; one scrolled out before it
    // is not drawn.
    EXPECT_EQ(shot.Pixel(pages->TabRect(step.first).Left + 1, step.first == step.active ? 0 : 2), clWhite);
    EXPECT_LE(pages->TabRect(step.first - 1).Right, 2);
    EXPECT_EQ(shot.Pixel(back.Left, back.Top), clWhite);  // the buttons' raised edge
    EXPECT_EQ(ArrowBase(shot, back, ControlPaint::Arrow::Left), step.back ? clBlack : ControlPaint::clGrayText);
    EXPECT_EQ(ArrowBase(shot, on, ControlPaint::Arrow::Right), step.on ? clBlack : ControlPaint::clGrayText);
  }

  // A control wide enough for every tab shows no buttons.
  pages->SetBounds(0, 0, 2000, 120);
  EXPECT_EQ(pages->ScrollButtons().Width(), 0);
  EXPECT_EQ(pages->FirstTab(), 0);
}

TEST(ControlPaint, ACheckListWithMoreRowsThanFitShowsAScrollBar) {
  std::unique_ptr<TForm> form(PlainForm(200, 120));
  auto* list = Add<TCheckListBox>(*form, form.get(), 10, 10, 150, 100);  // on the window colour by itself
  for (int n = 0; n < 16; ++n) list->AddItem("Pin " + std::to_string(n));
  const TRect bar{160 - 2 - ControlPaint::kScrollBarSize, 12, 158, 108};
  const TRect up{bar.Left, bar.Top, bar.Right, bar.Top + ControlPaint::kScrollBarSize};
  const TRect down{bar.Left, bar.Bottom - ControlPaint::kScrollBarSize, bar.Right, bar.Bottom};
  const int trackTop = up.Bottom, trackBottom = down.Top, middle = bar.Left + bar.Width() / 2;

  TBitmap shot = Automation::Render(*form);
  EXPECT_EQ(shot.Pixel(up.Left, up.Top), clWhite);  // the raised edge of the up button
  EXPECT_EQ(ArrowBase(shot, up, ControlPaint::Arrow::Up), ControlPaint::clGrayText);  // at the top already
  EXPECT_EQ(ArrowBase(shot, down, ControlPaint::Arrow::Down), clBlack);
  // The thumb stands at the top of the track, the track shows below it.
  EXPECT_EQ(shot.Pixel(middle, trackTop + 3), clBtnFace);
  EXPECT_EQ(shot.Pixel(middle, trackBottom - 2), ControlPaint::clScrollTrack);
  // The rows' text stops short of the bar.
  EXPECT_LE(list->ItemRect(0).Right, bar.Left - 10);

  // A person checks row 12: the list scrolls it into view first.
  ASSERT_TRUE(list->UserToggle(12));
  const TRect row = list->ItemRect(12);
  EXPECT_GE(row.Top, 2);
  EXPECT_LE(row.Bottom, list->Height - 2);
  EXPECT_GT(list->TopIndex, 0);
  shot = Automation::Render(*form);
  const TPoint glyph{10 + row.Left + 1, 10 + row.Top + (row.Height() - ControlPaint::kGlyphSize) / 2};
  EXPECT_EQ(At(shot, glyph, 5, 8), clBlack);  // its tick
  EXPECT_EQ(shot.Pixel(middle, trackTop + 3), ControlPaint::clScrollTrack);  // the thumb moved down
  EXPECT_EQ(ArrowBase(shot, up, ControlPaint::Arrow::Up), clBlack);

  // Rows that all fit leave no bar.
  list->Clear();
  list->AddItem("Pin 0");
  shot = Automation::Render(*form);
  EXPECT_EQ(shot.Pixel(middle, (bar.Top + bar.Bottom) / 2), clWhite);
}

TEST(ControlPaint, TheCodeViewDrawsATabAsBlanksToTheNextStopWithBothBars) {
  std::unique_ptr<TForm> form(PlainForm(420, 220));
  auto* code = Add<TRichEdit>(*form, form.get(), 0, 0, 400, 200);
  code->Font.Name = "System";
  code->ScrollBars = TScrollStyle::Both;
  code->Lines.Add("\tMOV #0x0300, W0");
  code->Lines.Add("ab\tMOV W0, OSCCON");
  for (int i = 0; i < 40; ++i) code->Lines.Add("\tconfig __FWDT, 0x0017                  ; Watchdog prescalers and enable");
  const TBitmap shot = Automation::Render(*form);
  // The view's face is fixed-pitch: a tab stop is eight of its columns.
  ASSERT_EQ(FontFaces::TextWidth(code->Font, "iiii"), FontFaces::TextWidth(code->Font, "MMMM"));
  const int column = FontFaces::TextWidth(code->Font, "M"), line = FontFaces::LineHeight(code->Font);
  const int left = 2, stop = left + 8 * column;
  for (int row : {0, 1}) {
    SCOPED_TRACE(row);
    const int top = 2 + row * line;
    // Nothing stands where the tab is, the text goes on at the stop.
    EXPECT_FALSE(AnyInk(shot, {row == 0 ? left : left + 2 * column, top, stop, top + line}));
    EXPECT_TRUE(AnyInk(shot, {stop, top, stop + column, top + line}));
  }
  EXPECT_TRUE(AnyInk(shot, {left, 2 + line, left + 2 * column, 2 + 2 * line}));  // "ab"
  // Both bars, and the face-coloured square where they meet.
  const int bar = ControlPaint::kScrollBarSize;
  const TRect down{400 - 2 - bar, 200 - 2 - 2 * bar, 398, 200 - 2 - bar};
  const TRect right{400 - 2 - 2 * bar, 200 - 2 - bar, 400 - 2 - bar, 198};
  EXPECT_EQ(ArrowBase(shot, down, ControlPaint::Arrow::Down), clBlack);
  EXPECT_EQ(ArrowBase(shot, right, ControlPaint::Arrow::Right), clBlack);
  EXPECT_EQ(shot.Pixel(400 - 2 - bar / 2, 200 - 2 - bar / 2), clBtnFace);
  // The long lines stop short of the vertical bar.
  EXPECT_FALSE(AnyInk(shot, {400 - 2 - bar - 1, 2, 400 - 2 - bar, 200 - 2 - bar}));
}

TEST(ControlPaint, AListBoxShowsTheItemChosenFromCodeAndItsScrollWidthAsABar) {
  std::unique_ptr<TForm> form(PlainForm(200, 120));
  auto* list = Add<TListBox>(*form, form.get(), 0, 0, 120, 100);
  for (int n = 0; n < 20; ++n) list->Items.push_back("Pin " + std::to_string(n));
  list->ScrollWidth = 400;
  list->SetItemIndex(15);
  const TRect item = list->ItemRect(15);
  EXPECT_GE(item.Top, 2);
  // Shown whole above the horizontal bar, which the scroll width asks for.
  EXPECT_LE(item.Bottom, 100 - 2 - ControlPaint::kScrollBarSize);
  const TBitmap shot = Automation::Render(*form);
  EXPECT_EQ(shot.Pixel(60, item.Top + 2), ControlPaint::clHighlight);
  const int bar = ControlPaint::kScrollBarSize;
  const TRect back{2, 100 - 2 - bar, 2 + bar, 98}, on{120 - 2 - 2 * bar, 100 - 2 - bar, 120 - 2 - bar, 98};
  EXPECT_EQ(ArrowBase(shot, back, ControlPaint::Arrow::Left), ControlPaint::clGrayText);
  EXPECT_EQ(ArrowBase(shot, on, ControlPaint::Arrow::Right), clBlack);
}

TEST(ControlPaint, ATreeWhoseWidestRowDoesNotFitShowsAScrollBarBelowItsRows) {
  std::unique_ptr<TForm> form(PlainForm(320, 120));
  auto* tree = Add<TTreeView>(*form, form.get(), 0, 0, 150, 100);
  TTreeNode* top = tree->Items.Add("CAN1");
  tree->Items.AddChild(tree->Items.AddChild(top, "actions"), "ClaimRegister(i%instance%_REQOP,7)");
  const int bar = ControlPaint::kScrollBarSize;
  const TRect back{2, 100 - 2 - bar, 2 + bar, 98}, on{150 - 2 - bar, 100 - 2 - bar, 148, 98};
  EXPECT_GT(tree->WidestRow(), 150 - 4);
  EXPECT_TRUE(tree->HorizontalScrollBarShown());
  EXPECT_TRUE(tree->Describe().scrolls);
  TBitmap shot = Automation::Render(*form);
  EXPECT_EQ(ArrowBase(shot, back, ControlPaint::Arrow::Left), ControlPaint::clGrayText);  // at the left already
  EXPECT_EQ(ArrowBase(shot, on, ControlPaint::Arrow::Right), clBlack);
  // Wide enough, the tree shows its rows whole and no bar.
  tree->SetBounds(0, 0, 300, 100);
  EXPECT_FALSE(tree->HorizontalScrollBarShown());
  EXPECT_FALSE(tree->Describe().scrolls);
  EXPECT_LE(tree->Describe().needs, 300);
  shot = Automation::Render(*form);
  EXPECT_EQ(shot.Pixel(150 - 2 - bar / 2, 100 - 2 - bar / 2), clWhite);
}

TEST(ControlPaint, AListViewScrollsItsIconsUnderABarAndHighlightsAChosenCaptionWhole) {
  std::unique_ptr<TForm> form(PlainForm(120, 240));
  auto* view = Add<TListView>(*form, form.get(), 0, 0, 105, 230);
  view->Color = clGray;
  view->Font.Color = clWhite;
  for (const char* caption : {"16-bit Timer 1", "16-bit Timer 2", "16-bit Timer 3", "16-bit Timer 4",
                              "16-bit QEI Counter"})
    view->Items.push_back({caption, -1});
  // Three rows of icons fit: the bar stands at the right, the icons beside it.
  const int bar = ControlPaint::kScrollBarSize;
  ASSERT_TRUE(view->ScrollBarShown());
  EXPECT_EQ(view->ClientWidth(), 105 - bar);
  const TRect up{105 - bar, 0, 105, bar}, down{105 - bar, 230 - bar, 105, 230};
  TBitmap shot = Automation::Render(*form);
  EXPECT_EQ(ArrowBase(shot, up, ControlPaint::Arrow::Up), ControlPaint::clGrayText);
  EXPECT_EQ(ArrowBase(shot, down, ControlPaint::Arrow::Down), clBlack);
  EXPECT_EQ(shot.Pixel(105 - bar / 2, bar + 3), clBtnFace);  // the thumb at the top

  // A person scrolls the last item into view to choose it.
  ASSERT_TRUE(view->UserSelect(4));
  const TRect cell = view->ItemRect(4), highlight = view->HighlightRect(4);
  EXPECT_GE(cell.Top, 0);
  EXPECT_LE(cell.Bottom, 230);
  EXPECT_LT(view->ItemRect(0).Top, 0);  // scrolled out above
  EXPECT_GE(highlight.Width(), view->CaptionWidth(4));
  EXPECT_GT(view->CaptionWidth(4), cell.Width());
  EXPECT_GE(highlight.Left, 0);
  EXPECT_LE(highlight.Right, view->ClientWidth());
  shot = Automation::Render(*form);
  EXPECT_EQ(ArrowBase(shot, up, ControlPaint::Arrow::Up), clBlack);
  EXPECT_EQ(ArrowBase(shot, down, ControlPaint::Arrow::Down), ControlPaint::clGrayText);
  EXPECT_EQ(shot.Pixel(105 - bar / 2, bar + 3), ControlPaint::clScrollTrack);  // the thumb moved down
  // The highlight stands behind the caption's ends, past the cell's.
  const int captionLeft = cell.Left + (cell.Width() - view->CaptionWidth(4)) / 2;
  EXPECT_EQ(shot.Pixel(captionLeft, cell.Top + 40), clNavy);
  EXPECT_EQ(shot.Pixel(captionLeft + view->CaptionWidth(4) - 1, cell.Top + 40), clNavy);
  EXPECT_EQ(shot.Pixel(cell.Left, cell.Top - 5), clGray);  // the row above is not highlighted

  // Items that all fit leave no bar.
  view->Items.resize(3);
  view->TopRow = 0;
  EXPECT_FALSE(view->ScrollBarShown());
  shot = Automation::Render(*form);
  EXPECT_EQ(shot.Pixel(105 - bar / 2, bar / 2), clGray);
}
