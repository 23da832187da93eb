// Dialogs drawn as a person sees them, checked at known pixels.
#include "platform/forms/ControlPaint.h"

#include <gtest/gtest.h>

#include "platform/forms/Automation.h"
#include "platform/forms/ComCtrls.h"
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
