#pragma once
// Pages made at run time, one per pin or channel the device really has: a
// small table gives each page's controls (kind Label, Combo, Check or Edit,
// Name pattern, caption and place in pixels), and one builder makes the
// pages from it. In a Name or a caption
// "{n}" stands for the page's number, so the per-pin settings
// (dataDirection7, changeNotificationCN3, timerSelection11) find their
// controls by Name like the controls of any other dialog.
#include <span>

#include "dialogs/ConfigDialog.h"
#include "platform/core/Text.h"
#include "platform/forms/StdCtrls.h"

// A dialog with pages made at run time.
class TRunTimePagesForm : public TConfigDialog {
 public:
  using TConfigDialog::TConfigDialog;

 protected:
  // For n = 0 to count - 1, when a pin of the device carries the function
  // prefix + n: a page captioned with that function, owned by the page
  // control and put on it as its last page, with the table's controls made
  // in table order, "{n}" standing for n, owned by and standing on the
  // page, shown and enabled.
  void MakePinPages(TPageControl* pages, const AnsiString& prefix, int count, std::span<const LayoutEntry> page);
  // For every page in page order and every control on it in creation order:
  // combo boxes, edits and check boxes are bound to the instance, labels are
  // enabled. Nothing without an instance.
  void BindPages(TPageControl* pages);
};
