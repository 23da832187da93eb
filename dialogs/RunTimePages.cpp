#include "dialogs/RunTimePages.h"

#include <string>

AnsiString ExpandPattern(const char* pattern, const AnsiString& text) {
  std::string out = pattern;
  for (size_t at; (at = out.find("{n}")) != std::string::npos;) out.replace(at, 3, text);
  return out;
}

namespace {

template <typename T>
T* Make(TTabSheet* sheet, const TabSheetEntry& e, const AnsiString& text) {
  auto* control = new T(sheet);
  control->Name = ExpandPattern(e.name, text);
  control->SetParent(sheet);
  control->SetBounds(e.left, e.top, e.width, e.height);
  return control;
}

}  // namespace

PXRunTimeTabSheet::PXRunTimeTabSheet(TPageControl* pages, const AnsiString& text, const AnsiString& caption,
                                     std::span<const TabSheetEntry> table)
    : TTabSheet(pages) {
  Caption = caption;
  // The page control places the page, as it places all of its pages.
  SetPageControl(pages);
  for (const TabSheetEntry& e : table) {
    switch (e.kind) {
      case LayoutKind::Label: {
        auto* label = Make<TLabel>(this, e, text);
        label->SetCaption(ExpandPattern(e.caption, text));
        label->SetBounds(e.left, e.top, e.width, e.height);
        break;
      }
      case LayoutKind::Combo:
        Make<TComboBox>(this, e, text);
        break;
      case LayoutKind::Check:
        Make<TCheckBox>(this, e, text)->Caption = ExpandPattern(e.caption, text);
        break;
      default:
        Make<TEdit>(this, e, text);
        break;
    }
  }
}

void TRunTimePagesForm::BindPages(TPageControl* pages) {
  if (!Instance()) return;
  for (int p = 0; p < pages->PageCount(); ++p) {
    TTabSheet* sheet = pages->Pages(p);
    for (int i = 0; i < sheet->ControlCount(); ++i) {
      TControl* control = sheet->Controls(i);
      if (dynamic_cast<TLabel*>(control)) control->Enabled = true;
      else Bind(control);
    }
  }
}
