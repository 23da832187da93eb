#include "dialogs/RunTimePages.h"

#include "model/Repository.h"

namespace {

template <typename T>
T* Make(TTabSheet* sheet, const LayoutEntry& e, const AnsiString& number) {
  auto* control = new T(sheet);
  control->Name = ExpandPattern(e.name, number);
  control->SetParent(sheet);
  control->SetBounds(e.left, e.top, e.width, e.height);
  return control;
}

void MakePage(TPageControl* pages, const AnsiString& number, const AnsiString& caption,
              std::span<const LayoutEntry> table) {
  auto* sheet = new TTabSheet(pages);
  sheet->Caption = caption;
  // The page control places the page, as it places all of its pages.
  sheet->SetPageControl(pages);
  for (const LayoutEntry& e : table) {
    switch (e.kind) {
      case LayoutKind::Label: {
        auto* label = Make<TLabel>(sheet, e, number);
        label->SetCaption(ExpandPattern(e.caption, number));
        label->SetBounds(e.left, e.top, e.width, e.height);
        break;
      }
      case LayoutKind::Combo:
        Make<TComboBox>(sheet, e, number);
        break;
      case LayoutKind::Check:
        Make<TCheckBox>(sheet, e, number)->Caption = ExpandPattern(e.caption, number);
        break;
      default:
        Make<TEdit>(sheet, e, number);
        break;
    }
  }
}

}  // namespace

void TRunTimePagesForm::MakePinPages(TPageControl* pages, const AnsiString& prefix, int count,
                                     std::span<const LayoutEntry> page) {
  Repository* repository = GetRepository();
  if (!repository) return;
  for (int n = 0; n < count; ++n) {
    const AnsiString number = IntToAnsiString(n);
    if (repository->FindPin(prefix + number)) MakePage(pages, number, prefix + number, page);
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
