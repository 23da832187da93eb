#include "platform/forms/Automation.h"

#include <gtest/gtest.h>

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"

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
