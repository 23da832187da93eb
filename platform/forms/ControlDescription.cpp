// Each control's description, beside the drawing it describes: the room a
// kind takes around its text is the room its Paint leaves (ControlPaint.h).
#include <algorithm>
#include <utility>

#include "platform/canvas/FontFaces.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ControlPaint.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"

namespace {

// The width of a text in the forms' font.
int TextWidthOf(const std::string& text) { return FontFaces::TextWidth(TFont{}, text); }

int Widest(const std::vector<std::string>& texts) {
  int widest = 0;
  for (const std::string& text : texts) widest = std::max(widest, TextWidthOf(text));
  return widest;
}

// Room around the text, as each kind draws it.
constexpr int kEditRoom = 5;                                 // 3 before the text, 2 after
constexpr int kComboRoom = 3 + 17 + 3;                       // before the text, the button and its gap
constexpr int kChoiceRoom = ControlPaint::kGlyphSize + 4;    // the glyph and its gap
constexpr int kButtonRoom = 4;                               // the frame and a pixel each side
constexpr int kGroupRoom = 16;                               // the caption's indent on either side
// In a list's row, beside the room the box and its bars take (the list's
// width less its rows' width).
constexpr int kListRowRoom = 4;                                // the text's indent on either side
constexpr int kCheckListRowRoom = ControlPaint::kGlyphSize + 5;  // the row's check box and its gap
constexpr int kTabRowRoom = 4;                               // the row's indent, the active tab's growth
constexpr int kPanelRoom = 8;                                // a status panel's edge and indent

TControlDescription Described(TControlKind kind, std::string caption = {}, std::string value = {},
                              std::vector<std::string> items = {}, int needs = 0) {
  TControlDescription d;
  d.kind = kind;
  d.caption = std::move(caption);
  d.value = std::move(value);
  d.items = std::move(items);
  d.needs = needs;
  return d;
}

const char* OnOff(bool on) { return on ? "on" : "off"; }

}  // namespace

const char* KindName(TControlKind kind) {
  switch (kind) {
    case TControlKind::Control: return "control";
    case TControlKind::Panel: return "panel";
    case TControlKind::Image: return "image";
    case TControlKind::Label: return "label";
    case TControlKind::Button: return "button";
    case TControlKind::BitmapButton: return "bitmap button";
    case TControlKind::GroupBox: return "group box";
    case TControlKind::CheckBox: return "check box";
    case TControlKind::RadioButton: return "radio button";
    case TControlKind::Edit: return "edit";
    case TControlKind::ReadOnlyEdit: return "read-only edit";
    case TControlKind::ComboBox: return "combo box";
    case TControlKind::ListBox: return "list box";
    case TControlKind::CheckListBox: return "check list box";
    case TControlKind::Memo: return "memo";
    case TControlKind::TreeView: return "tree view";
    case TControlKind::StatusBar: return "status bar";
    case TControlKind::Page: return "page";
    case TControlKind::PageControl: return "page control";
  }
  return "control";
}

// The drop-down list is as wide as the box: every item must fit it, not
// only the one shown.
TControlDescription TComboBox::Describe() const {
  return Described(TControlKind::ComboBox, "", Text(), Items,
                   std::max(TextWidthOf(Text()), Widest(Items)) + kComboRoom);
}

TControlDescription TCheckBox::Describe() const {
  return Described(TControlKind::CheckBox, Caption, OnOff(Checked), {}, TextWidthOf(ControlPaint::Shown(Caption)) + kChoiceRoom);
}

TControlDescription TRadioButton::Describe() const {
  return Described(TControlKind::RadioButton, Caption, OnOff(Checked), {}, TextWidthOf(ControlPaint::Shown(Caption)) + kChoiceRoom);
}

TControlDescription TEdit::Describe() const {
  return Described(ReadOnly ? TControlKind::ReadOnlyEdit : TControlKind::Edit, "", Text, {}, TextWidthOf(Text) + kEditRoom);
}

TControlDescription TCheckListBox::Describe() const {
  TControlDescription d = Described(TControlKind::CheckListBox);
  int widest = 0;
  for (const Row& row : Rows) {
    d.items.push_back((row.checked ? "[x] " : "[ ] ") + row.text + (row.enabled ? "" : " (disabled)"));
    widest = std::max(widest, TextWidthOf(row.text));
  }
  d.needs = widest + kCheckListRowRoom + Width - ItemRect(0).Width();
  return d;
}

TControlDescription TPanel::Describe() const { return Described(TControlKind::Panel, Caption); }

TControlDescription TLabel::Describe() const {
  return Described(TControlKind::Label, Caption, "", {}, FontFaces::TextWidth(Font, ControlPaint::Shown(Caption)));
}

TControlDescription TButton::Describe() const {
  return Described(TControlKind::Button, Caption, "", {}, TextWidthOf(ControlPaint::Shown(Caption)) + kButtonRoom);
}

TControlDescription TBitBtn::Describe() const {
  TControlDescription d = TButton::Describe();
  d.kind = TControlKind::BitmapButton;
  if (!Glyph.Empty()) d.needs += Glyph.Width() + (Caption.empty() ? 0 : 4);
  return d;
}

TControlDescription TGroupBox::Describe() const {
  return Described(TControlKind::GroupBox, Caption, "", {}, Caption.empty() ? 0 : TextWidthOf(ControlPaint::Shown(Caption)) + kGroupRoom);
}

TControlDescription TListBox::Describe() const {
  if (Items.empty()) return Described(TControlKind::ListBox, "", Text(), Items);
  const int widest = Widest(Items) + kListRowRoom;
  TControlDescription d = Described(TControlKind::ListBox, "", Text(), Items, widest + Width - ItemRect(0).Width());
  // Rows within the horizontal extent scroll into view.
  d.scrolls = widest <= ScrollWidth;
  return d;
}

TControlDescription TMemo::Describe() const {
  TControlDescription d = Described(TControlKind::Memo, "", std::to_string(Lines.Count()) + " lines", Lines.Lines());
  for (const std::string& line : d.items) d.needs = std::max(d.needs, FontFaces::TextWidth(Font, line) + 4);
  // Only a horizontal scroll bar brings a long line's end into view.
  d.scrolls = ScrollBars == TScrollStyle::Horizontal || ScrollBars == TScrollStyle::Both;
  return d;
}

TControlDescription TTabSheet::Describe() const { return Described(TControlKind::Page, Caption); }

TControlDescription TPageControl::Describe() const {
  TControlDescription d = Described(TControlKind::PageControl, "", ActivePage() ? ActivePage()->Caption : "");
  for (const TTabSheet* page : pages_) d.items.push_back(page->Caption);
  // A row longer than the control scrolls; each tab is shown whole.
  for (int i = 0; i < PageCount(); ++i) d.needs = std::max(d.needs, TabWidth(i) + kTabRowRoom);
  return d;
}

TControlDescription TTreeView::Describe() const {
  TControlDescription d = Described(TControlKind::TreeView, "", "", Items.Lines());
  // The widest row past the left edge; a row that does not fit shows the
  // scroll bar below the rows.
  d.needs = d.items.empty() ? 0 : WidestRow() + 2;
  d.scrolls = HorizontalScrollBarShown();
  return d;
}

TControlDescription TStatusBar::Describe() const {
  TControlDescription d = Described(TControlKind::StatusBar);
  for (size_t i = 0; i < Panels.size(); ++i) {
    d.items.push_back(Panels[i].Text);
    // Every panel but the last has its own width; the last takes the rest.
    const int needed = TextWidthOf(Panels[i].Text) + kPanelRoom;
    d.needs += i + 1 == Panels.size() ? needed : std::max(Panels[i].Width, needed);
  }
  return d;
}

TControlDescription TLabeledEdit::Describe() const {
  TControlDescription d = TEdit::Describe();
  d.caption = EditLabel.Caption;
  d.needs = std::max(d.needs, TextWidthOf(ControlPaint::Shown(EditLabel.Caption)));
  return d;
}

TControlDescription TImage::Describe() const { return Described(TControlKind::Image); }

TControlDescription TPaintBox::Describe() const {
  TControlDescription d;
  d.invisible = true;
  return d;
}
