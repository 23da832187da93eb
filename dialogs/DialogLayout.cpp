#include "dialogs/DialogLayout.h"

#include <algorithm>
#include <map>

#include "platform/canvas/FontFaces.h"
#include "platform/forms/StdCtrls.h"

namespace {

constexpr int kFormMargin = 8;
constexpr int kInnerMargin = 10;
constexpr int kGroupTop = 18;     // below a group box's caption
constexpr int kPageTop = 6;
constexpr int kFieldHeight = 21;  // edits and combo boxes
constexpr int kBoxHeight = 17;    // check boxes and radio buttons
constexpr int kBandGap = 3;
constexpr int kButtonWidth = 75;
constexpr int kButtonGap = 6;
constexpr int kBesideWidth = 80;
constexpr int kBitBtnWidth = 90;
// Where the entries below the visible area stand.
constexpr int kOutOfViewTop = 2000;
constexpr const char* kButtonNames[] = {"OkBtn", "CancelBtn", "ApplyBtn", "HelpBtn"};
constexpr const char* kButtonCaptions[] = {"OK", "Cancel", "Apply", "Help"};

std::vector<std::string> Split(const char* text) {
  std::vector<std::string> parts;
  std::string s = text ? text : "";
  if (s.empty()) return parts;
  size_t start = 0;
  for (size_t bar; (bar = s.find('|', start)) != std::string::npos; start = bar + 1)
    parts.push_back(s.substr(start, bar - start));
  parts.push_back(s.substr(start));
  return parts;
}

// The width a read-only edit needs for the widest value a calculator
// shows: 15 significant digits in the general form, with a sign, as a small
// fraction or with a three-digit exponent. The forms' one face gives the
// same width to every dialog, so it is measured once.
int MeasureCalculatedWidth() {
  char digit = '0';
  for (char d = '1'; d <= '9'; ++d)
    if (FontFaces::TextWidth(TFont{}, std::string(1, d)) > FontFaces::TextWidth(TFont{}, std::string(1, digit)))
      digit = d;
  const std::string mantissa = "-" + std::string(1, digit) + "." + std::string(14, digit);
  TEdit probe(nullptr);
  probe.ReadOnly = true;
  int width = 0;
  for (const std::string& value : {"-0.000" + std::string(15, digit), mantissa + "e-308", mantissa + "e+308"}) {
    probe.Text = value;
    width = std::max(width, probe.Describe().needs);
  }
  return width;
}

int CalculatedWidth() {
  static const int width = MeasureCalculatedWidth();
  return width;
}

class LayoutBuilder {
 public:
  LayoutBuilder(TForm& form, std::span<const LayoutEntry> table, const LayoutMetrics& metrics)
      : form_(form), table_(table), metrics_(metrics) {
    for (size_t i = 0; i < table.size(); ++i) children_[table[i].parent].push_back(i);
    // The fields of a dialog that shows a calculated value are as wide as
    // it, so that they end in one line and their units stand in one column.
    if (std::any_of(table.begin(), table.end(),
                    [](const LayoutEntry& e) { return e.kind == LayoutKind::ReadOnlyEdit && e.bind; }))
      metrics_.fieldWidth = std::max(metrics_.fieldWidth, CalculatedWidth());
  }

  void Build() {
    const int height = LayOut("", nullptr, 0, kFormMargin, kFormMargin, metrics_.width - 2 * kFormMargin);
    AddButtons(kFormMargin + height + kFormMargin);
  }

  static void StackVisibleGroups(TForm& form) {
    int y = kFormMargin;
    for (int i = 0; i < form.ComponentCount(); ++i) {
      auto* box = dynamic_cast<TGroupBox*>(form.Components(i));
      if (!box || box->Parent() != &form || !box->Visible) continue;
      box->Top = y;
      y += RowBand(box->Height);
    }
    const int buttonsTop = y + kFormMargin;
    for (const char* name : kButtonNames)
      if (auto* button = dynamic_cast<TButton*>(form.FindComponent(name))) button->Top = buttonsTop;
    form.Height = buttonsTop + kLayoutButtonHeight + kFormMargin;
  }

 private:
  // Lays out the children of the container in bands, one per row; returns
  // the height they take. The origin is where the container's client area
  // stands in the form, or would stand were it in the left cell of its row:
  // twin groups side by side keep their fields at the same place in each.
  int LayOut(const std::string& container, TControl* parent, int origin, int left, int top, int width) {
    auto it = children_.find(container);
    if (it == children_.end()) return 0;
    std::map<int, std::vector<size_t>> rows;
    for (size_t i : it->second)
      if (table_[i].kind != LayoutKind::TabSheet) rows[table_[i].row].push_back(i);
    int y = top;
    for (auto& [row, entries] : rows) {
      int band = 0;
      // A row that starts beside stands beside what the row above began.
      if (table_[entries.front()].column != LayoutColumn::Beside) besideLeft_ = left;
      besideBelow_ = 0;
      for (size_t i : entries) {
        if (table_[i].outOfView) {
          PlaceOutOfView(table_[i], parent, origin, left, width);
          continue;
        }
        band = std::max(band, RowBand(Place(table_[i], parent, origin, left, y, width)));
      }
      y += band;
    }
    return y - top;
  }

  // An entry that lies below the visible area: made like the others, and it
  // and its labels hidden, so that a person can neither see nor reach it.
  void PlaceOutOfView(const LayoutEntry& e, TControl* parent, int origin, int left, int width) {
    const int before = form_.ComponentCount();
    Place(e, parent, origin, left, kOutOfViewTop, width);
    for (int i = before; i < form_.ComponentCount(); ++i)
      if (auto* control = dynamic_cast<TControl*>(form_.Components(i))) control->Visible = false;
  }

  // Places one entry in its cell of the band at y; returns its height.
  int Place(const LayoutEntry& e, TControl* parent, int origin, int left, int y, int width) {
    int x = left, w = width;
    const int half = (width - kFormMargin) / 2;
    const int inner = origin + left;  // the origin of a container in the entry's cell
    switch (e.column) {
      case LayoutColumn::Left: w = half; break;
      case LayoutColumn::Right: x = left + width - half; w = half; break;
      case LayoutColumn::Beside: x = besideLeft_; w = kBesideWidth; break;
      case LayoutColumn::Whole: break;
    }
    switch (e.kind) {
      case LayoutKind::GroupBox: {
        auto* box = Make<TGroupBox>(e, parent);
        box->Caption = e.caption;
        const int rows = LayOut(e.name, box, inner, kInnerMargin, kGroupTop, w - 2 * kInnerMargin);
        box->SetBounds(x, y, w, kGroupTop + rows + kPageTop);
        return box->Height;
      }
      case LayoutKind::PageControl: {
        auto* pages = Make<TPageControl>(e, parent);
        int rows = 0;
        std::vector<std::pair<TTabSheet*, const LayoutEntry*>> sheets;
        for (size_t i : children_[e.name])
          if (table_[i].kind == LayoutKind::TabSheet) {
            auto* sheet = Make<TTabSheet>(table_[i], nullptr);
            sheet->Caption = table_[i].caption;
            sheet->SetPageControl(pages);
            sheets.emplace_back(sheet, &table_[i]);
          }
        for (auto& [sheet, entry] : sheets)
          rows = std::max(rows, LayOut(entry->name, sheet, inner + 2, kFormMargin, kPageTop, w - 4 - 2 * kFormMargin));
        // Room for pages that are made at run time.
        if (e.span > 1) rows = std::max(rows, e.span * kLayoutRowHeight);
        const int height = kLayoutTabHeight + kPageTop + rows + 4;
        pages->SetBounds(x, y, w, height);
        for (auto& sheet : sheets) sheet.first->SetBounds(2, kLayoutTabHeight, w - 4, height - kLayoutTabHeight - 2);
        if (pages->PageCount() > 0) pages->SetActivePageIndex(0);
        return height;
      }
      case LayoutKind::TabSheet:
      case LayoutKind::Button:
      case LayoutKind::Memo:
      case LayoutKind::TreeView:
        return 0;
      case LayoutKind::Label: {
        // Notes beside one control in one row stand one under the other, as
        // the lines of one caption.
        const bool beside = e.column == LayoutColumn::Beside;
        const int top = beside && besideBelow_ > 0 ? besideBelow_ : y + 3;
        auto* label = MakeLabel(e.name, e.caption, parent, x, top);
        label->Hint = e.hint;
        if (beside) besideBelow_ = top + label->Height;
        return top + label->Height - y;
      }
      case LayoutKind::Check:
      case LayoutKind::Radio: {
        TControl* box = nullptr;
        if (e.kind == LayoutKind::Check) {
          auto* check = Make<TCheckBox>(e, parent);
          check->Caption = e.caption;
          check->Checked = e.checked;
          box = check;
        } else {
          auto* radio = Make<TRadioButton>(e, parent);
          radio->Caption = e.caption;
          radio->Checked = e.checked;
          box = radio;
        }
        // One without a caption takes its box alone; its notes stand beside
        // it where its caption would, in line with the captions of the
        // boxes above and below.
        if (!*e.caption) w = box->Describe().needs;
        box->SetBounds(x, y + 2, w, kBoxHeight);
        besideLeft_ = x + w + (*e.caption ? kButtonGap : 0);
        return kBoxHeight + 2;
      }
      case LayoutKind::BitBtn: {
        auto* button = Make<TBitBtn>(e, parent);
        button->Caption = e.caption;
        button->SetBounds(x, y, std::min(w, kBitBtnWidth), kLayoutButtonHeight);
        return kLayoutButtonHeight;
      }
      case LayoutKind::ListBox:
      case LayoutKind::CheckList: {
        int top = y;
        if (*e.caption) {
          MakeLabel(LabelNameOf(e), e.caption, parent, x, y);
          top += 16;
        }
        TControl* list = nullptr;
        if (e.kind == LayoutKind::ListBox) {
          auto* box = Make<TListBox>(e, parent);
          for (const std::string& item : Split(e.items)) box->Items.push_back(item);
          list = box;
        } else {
          auto* box = Make<TCheckListBox>(e, parent);
          for (const std::string& item : Split(e.items)) box->AddItem(item);
          list = box;
        }
        list->SetBounds(x, top, w, e.span * kLayoutRowHeight);
        return top - y + e.span * kLayoutRowHeight;
      }
      case LayoutKind::Edit:
      case LayoutKind::ReadOnlyEdit:
      case LayoutKind::Combo:
      case LayoutKind::ValueLabel:
        return PlaceField(e, parent, origin, x, y, w);
    }
    return 0;
  }

  // A field with its caption to the left and its units to the right. A
  // field whose label stands left of the dialog's column (in a whole row or
  // a left cell) stands in that column, at the same place in the form in
  // every group and page.
  int PlaceField(const LayoutEntry& e, TControl* parent, int origin, int x, int y, int w) {
    int fieldLeft = x;
    if (*e.caption) {
      TLabel* label = MakeLabel(LabelNameOf(e), e.caption, parent, x, y + 3);
      const int column = kFormMargin + kInnerMargin + metrics_.labelWidth - origin;
      if ((e.column == LayoutColumn::Whole || e.column == LayoutColumn::Left) &&
          x + label->Width + kButtonGap <= column)
        fieldLeft = column;
      else if (e.column == LayoutColumn::Whole)
        fieldLeft = x + metrics_.labelWidth;
      else  // the field gives way to its label, which stands whole beside it
        fieldLeft = x + std::min(metrics_.labelWidth, std::max(label->Width + kButtonGap, w - metrics_.fieldWidth));
    }
    int fieldWidth = e.column == LayoutColumn::Beside ? w : std::min(metrics_.fieldWidth, x + w - fieldLeft);
    if (e.kind == LayoutKind::ReadOnlyEdit && e.bind) fieldWidth = std::max(fieldWidth, CalculatedWidth());
    TControl* field = nullptr;
    switch (e.kind) {
      case LayoutKind::Combo: {
        auto* combo = Make<TComboBox>(e, parent);
        for (const std::string& item : Split(e.items)) combo->Items.push_back(item);
        if (*e.text) combo->SetText(e.text);
        field = combo;
        break;
      }
      case LayoutKind::ValueLabel: {
        auto* value = Make<TLabel>(e, parent);
        value->SetCaption(e.text);
        value->SetBounds(fieldLeft, y + 3, fieldWidth, value->Height);
        besideLeft_ = fieldLeft + fieldWidth + kButtonGap;
        return value->Height + 3;
      }
      default: {
        auto* edit = Make<TEdit>(e, parent);
        edit->Text = e.text;
        edit->ReadOnly = e.kind == LayoutKind::ReadOnlyEdit;
        field = edit;
        break;
      }
    }
    field->Hint = e.hint;
    field->ShowHint = *e.hint != 0;
    field->SetBounds(fieldLeft, y, fieldWidth, kFieldHeight);
    int unitLeft = fieldLeft + fieldWidth + kButtonGap;
    int unit = 0;
    for (const std::string& text : Split(e.units)) {
      const std::string name = std::string(e.name) + "Units" + (unit++ ? std::to_string(unit) : "");
      TLabel* label = MakeLabel(name, text, parent, unitLeft, y + 3);
      unitLeft += label->Width + kButtonGap;
    }
    besideLeft_ = unitLeft;
    return kFieldHeight;
  }

  template <typename T>
  T* Make(const LayoutEntry& e, TControl* parent) {
    auto* control = new T(&form_);
    control->Name = e.name;
    control->Enabled = e.enabled;
    control->SetParent(parent ? parent : &form_);
    return control;
  }

  static std::string LabelNameOf(const LayoutEntry& e) {
    if (*e.labelName) return e.labelName;
    return *e.name ? std::string(e.name) + "Label" : std::string();
  }

  TLabel* MakeLabel(const std::string& name, const std::string& caption, TControl* parent, int x, int y) {
    auto* label = new TLabel(&form_);
    label->Name = name;
    label->SetParent(parent ? parent : &form_);
    label->SetCaption(caption);
    label->Left = x;
    label->Top = y;
    return label;
  }

  static int RowBand(int height) { return std::max(kLayoutRowHeight, height + kBandGap); }

  void AddButtons(int top) {
    int x = metrics_.width - kFormMargin - 4 * kButtonWidth - 3 * kButtonGap;
    for (std::size_t i = 0; i < std::size(kButtonNames); ++i) {
      auto* button = new TButton(&form_);
      button->Name = kButtonNames[i];
      button->Caption = kButtonCaptions[i];
      button->SetParent(&form_);
      button->SetBounds(x, top, kButtonWidth, kLayoutButtonHeight);
      x += kButtonWidth + kButtonGap;
    }
    form_.Width = metrics_.width;
    form_.Height = top + kLayoutButtonHeight + kFormMargin;
  }

  TForm& form_;
  std::span<const LayoutEntry> table_;
  LayoutMetrics metrics_;
  std::map<std::string, std::vector<size_t>> children_;
  int besideLeft_ = 0;
  int besideBelow_ = 0;  // where the next note beside in the row stands; 0 before the first
};

}  // namespace

std::vector<std::string> BuildLayout(TForm& form, std::span<const LayoutEntry> table, const LayoutMetrics& metrics) {
  LayoutBuilder(form, table, metrics).Build();
  std::vector<std::string> bound;
  for (const LayoutEntry& e : table)
    if (e.bind) bound.push_back(e.name);
  return bound;
}

void StackVisibleGroups(TForm& form) { LayoutBuilder::StackVisibleGroups(form); }
