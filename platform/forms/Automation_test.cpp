#include "platform/forms/Automation.h"

#include <gtest/gtest.h>

#include "platform/canvas/FontFaces.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"

TEST(Automation, FindsComponentsByNameThroughOwnersAndParents) {
  TForm form(nullptr);
  auto* panel = new TPanel(&form);
  panel->Name = "ChipPanel";
  panel->SetParent(&form);
  auto* bar = new TPanel(&form);
  bar->SetParent(panel);
  auto* list = new TListView(bar);  // owned by a nameless control
  list->Name = "Items";
  list->SetParent(bar);
  auto* stray = new TLabel(nullptr);  // owned by nobody, standing in the panel
  stray->Name = "Stray";
  stray->SetParent(panel);
  EXPECT_EQ(Automation::FindByName(&form, "ChipPanel"), panel);
  EXPECT_EQ(Automation::FindByName(&form, "Items"), list);
  EXPECT_EQ(Automation::FindByName(&form, "Stray"), stray);
  EXPECT_EQ(Automation::FindByName(&form, "items"), nullptr);
  EXPECT_EQ(Automation::AllControls(&form).size(), 4u);
}

TEST(Automation, PopupItemsAreChosenByCaptionWhenEnabled) {
  TForm form(nullptr);
  auto* icon = new TImage(&form);
  icon->PopupMenu = new TPopupMenu(&form);
  std::vector<std::string> chosen;
  for (const char* caption : {"Configure", "Error", "&Zoom"}) {
    auto* item = new TMenuItem(&form);
    item->Caption = caption;
    item->OnClick = [&chosen, caption](TObject*) { chosen.push_back(caption); };
    icon->PopupMenu->Items.Add(item);
  }
  icon->PopupMenu->Items.Items(1)->Enabled = false;
  EXPECT_EQ(Automation::PopupItems(icon), (std::vector<std::string>{"Configure", "Error (disabled)", "Zoom"}));
  EXPECT_TRUE(Automation::ChoosePopupItem(icon, "Zoom"));
  EXPECT_FALSE(Automation::ChoosePopupItem(icon, "Error"));
  EXPECT_FALSE(Automation::ChoosePopupItem(icon, "Help"));
  EXPECT_EQ(chosen, (std::vector<std::string>{"&Zoom"}));
  // A hidden or disabled control opens no menu.
  for (auto [visible, enabled] : {std::pair{false, true}, {true, false}}) {
    icon->Visible = visible;
    icon->Enabled = enabled;
    EXPECT_FALSE(Automation::ChoosePopupItem(icon, "Zoom")) << visible << enabled;
  }
  EXPECT_EQ(chosen.size(), 1u);
  icon->Visible = icon->Enabled = true;
  // An item destroyed before its menu leaves the menu.
  delete icon->PopupMenu->Items.Items(0);
  EXPECT_EQ(icon->PopupMenu->Items.Count(), 2);
}

TEST(Automation, RenderDrawsPicturesCentredAndChildrenOnTop) {
  TPanel panel(nullptr);
  panel.Color = clGray;
  panel.SetBounds(0, 0, 40, 30);
  auto* image = new TImage(&panel);
  image->Center = true;
  image->Transparent = true;
  image->Align = TAlign::Client;
  image->SetParent(&panel);
  image->Picture.SetSize(10, 10, clRed);
  auto* label = new TLabel(&panel);
  label->Color = clBlack;
  label->Font.Color = clWhite;
  label->SetCaption("x");
  label->SetParent(&panel);
  TBitmap shot = Automation::Render(panel);
  ASSERT_EQ(shot.Width(), 40);
  EXPECT_EQ(shot.Pixel(20, 15), clRed);  // picture at (15, 10)..(25, 20)
  EXPECT_EQ(shot.Pixel(14, 15), clGray);
  EXPECT_EQ(shot.Pixel(0, 0), clBlack);  // the label's background
  EXPECT_EQ(shot.Pixel(39, 29), clGray);
}

// The layout check names each control a person would find cut, overlapped
// or reaching out of its parent, with both widths; hidden pages and hidden
// controls are not looked at.
TEST(Automation, LayoutFaultsNameTheControlAndBothWidths) {
  TForm form(nullptr);
  form.Name = "Dialog";
  form.SetBounds(0, 0, 300, 200);
  auto add = [&form](TControl* c, TControl* parent, const char* name, TRect r) {
    c->Name = name;
    c->SetParent(parent);
    c->SetBounds(r.Left, r.Top, r.Right, r.Bottom);  // left, top, width, height
    return c;
  };
  auto* check = new TCheckBox(&form);
  check->Caption = "Enable Interrupt on Startup";
  add(check, &form, "cut", {8, 8, 60, 17});
  auto* label = new TLabel(&form);
  label->SetCaption("Rev:");
  label->Name = "";
  label->SetParent(&form);
  label->Left = 8;
  label->Top = 40;
  auto* edit = new TEdit(&form);
  add(edit, &form, "RevEdit", {20, 37, 60, 21});
  auto* pages = new TPageControl(&form);
  add(pages, &form, "Pages", {100, 60, 180, 160});  // 20 pixels below the form
  for (int i = 0; i < 2; ++i) {
    auto* sheet = new TTabSheet(&form);
    sheet->SetPageControl(pages);
    sheet->SetBounds(2, TPageControl::kTabHeight, 176, 140);
  }
  pages->SetActivePageIndex(0);
  TTabSheet* hidden = pages->Pages(1);
  auto* onHidden = new TButton(&form);
  onHidden->Caption = "A caption far too long for it";
  add(onHidden, hidden, "OnHiddenPage", {0, 0, 40, 25});
  auto* invisible = new TButton(&form);
  invisible->Caption = "A caption far too long for it";
  add(invisible, &form, "Invisible", {8, 100, 40, 25});
  invisible->Visible = false;
  auto* hotSpot = new TPaintBox(&form);
  add(hotSpot, &form, "HotSpot", {8, 8, 20, 20});  // over the check box, drawing nothing
  // A combo box's drop-down list is as wide as the box: an item it does not
  // show counts too.
  auto* combo = new TComboBox(&form);
  combo->Items = {"Off", "Interrupt on every 2nd capture"};
  combo->SetItemIndex(0);
  add(combo, &form, "Combo", {8, 130, 80, 21});
  // A memo's long line is cut unless a horizontal scroll bar brings it in.
  auto* memo = new TMemo(&form);
  memo->Lines.Add("A line of the memo far too long for it");
  add(memo, &form, "Memo", {8, 160, 30, 30});
  auto* scrolled = new TMemo(&form);
  scrolled->Lines.Add("A line of the memo far too long for it");
  scrolled->ScrollBars = TScrollStyle::Horizontal;
  add(scrolled, &form, "Scrolled", {50, 160, 30, 30});
  // Text in a group box keeps off its frame: 1 pixel is too near, 4 are
  // enough.
  auto* group = new TGroupBox(&form);
  add(group, &form, "Group", {150, 8, 100, 44});
  const int calc = FontFaces::TextWidth(TFont{}, "(Calc.)");
  for (int gap : {1, 4}) {
    auto* units = new TLabel(&form);
    units->SetCaption("(Calc.)");
    units->Name = "Units" + std::to_string(gap);
    units->SetParent(group);
    units->Left = 100 - gap - calc;
    units->Top = gap == 1 ? 8 : 24;
  }
  const std::vector<std::string> expected = {
      "cut: its text needs " + std::to_string(FontFaces::TextWidth(TFont{}, "Enable Interrupt on Startup") + 17) +
          " pixels, it has 60",
      "label \"Rev:\": overlaps RevEdit",
      "Pages: reaches out of Dialog",
      "Combo: its text needs " + std::to_string(FontFaces::TextWidth(TFont{}, "Interrupt on every 2nd capture") + 23) +
          " pixels, it has 80",
      "Memo: its text needs " + std::to_string(FontFaces::TextWidth(TFont{}, "A line of the memo far too long for it") + 4) +
          " pixels, it has 30",
      "Units1: its text ends 1 pixels from the right edge of Group, which needs 4",
  };
  EXPECT_EQ(Automation::LayoutFaults(form), expected);
  const TRect r = Automation::ClientRect(*onHidden);
  EXPECT_EQ(r.Left, 102);  // the page's place in its page control counts
  EXPECT_EQ(r.Top, 60 + TPageControl::kTabHeight);
}
