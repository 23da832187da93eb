#pragma once
// Pages made at run time, one per pin or channel the device really has: a
// small table gives each page's controls (kind, Name pattern, caption and
// place), and one builder makes a page from it. In a Name or a caption
// "{n}" stands for the page's text (the pin or channel), so the per-pin
// settings (dataDirection7, changeNotificationCN3, timerSelection11) find
// their controls by Name like the controls of any other dialog.
#include <span>

#include "dialogs/ConfigDialog.h"
#include "platform/core/Text.h"
#include "platform/forms/StdCtrls.h"

struct TabSheetEntry {
  LayoutKind kind;      // Label, Combo, Check or Edit
  const char* name;     // Name pattern; "" for a label
  const char* caption;  // label or check box text
  int left, top, width, height;
};

// "{n}" in the pattern replaced by the text.
AnsiString ExpandPattern(const char* pattern, const AnsiString& text);

// A page owned by its page control and put on it as the last page, with
// the caption given; its controls are made in table order, owned by and
// standing on the page, shown and enabled.
class PXRunTimeTabSheet : public TTabSheet {
 public:
  PXRunTimeTabSheet(TPageControl* pages, const AnsiString& text, const AnsiString& caption,
                    std::span<const TabSheetEntry> table);
};

// A dialog with pages made at run time.
class TRunTimePagesForm : public TConfigDialog {
 public:
  using TConfigDialog::TConfigDialog;

 protected:
  // For every page in page order and every control on it in creation order:
  // combo boxes, edits and check boxes are bound to the instance, labels are
  // enabled. Nothing without an instance.
  void BindPages(TPageControl* pages);
};
