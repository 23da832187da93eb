#include "platform/report/QRPrev.h"

#include <algorithm>

#include "platform/core/MessageBox.h"
#include "platform/report/Printer.h"

namespace {
constexpr int kBar = 40;   // the button bar above the page
constexpr int kList = 120; // the page list left of the page
constexpr int kMargin = 8; // right of and below the page
// The smallest screen the window fits whole, its frame included, above a
// task bar along the screen's bottom.
constexpr int kScreenWidth = 1024, kScreenHeight = 768, kTaskBar = 40;
}  // namespace

TQRPreviewForm::TQRPreviewForm(TComponent* owner, TQRPreparedReport report)
    : TForm(owner),
      PageList(new TListBox(this)),
      PageImage(new TImage(this)),
      SaveB(new TButton(this)),
      PrintB(new TButton(this)),
      CloseB(new TButton(this)),
      SaveDialog(new TSaveDialog(this)),
      report_(std::move(report)) {
  Name = "QRPreviewForm";
  Caption = "Print Preview";
  Position = TPosition::ScreenCenter;
  // The page at 96 pixels per inch, scaled down until the window fits.
  const TPoint frame{WindowSize().x - Width, WindowSize().y - Height};
  const double fullWidth = report_.PageWidth * 96 / 72, fullHeight = report_.PageHeight * 96 / 72;
  zoom_ = std::min({1.0, (kScreenWidth - frame.x - kList - kMargin) / fullWidth,
                    (kScreenHeight - kTaskBar - frame.y - kBar - kMargin) / fullHeight});
  const int pageWidth = static_cast<int>(fullWidth * zoom_ + 0.5);
  const int pageHeight = static_cast<int>(fullHeight * zoom_ + 0.5);
  SetBounds(0, 0, kList + pageWidth + kMargin, kBar + pageHeight + kMargin);

  const struct {
    TButton* button;
    const char* name;
    const char* caption;
    void (TQRPreviewForm::*click)(TObject*);
  } buttons[] = {{SaveB, "SaveB", "Save", &TQRPreviewForm::SaveBClick},
                 {PrintB, "PrintB", "Print", &TQRPreviewForm::PrintBClick},
                 {CloseB, "CloseB", "Close", &TQRPreviewForm::CloseBClick}};
  int left = 8;
  for (const auto& b : buttons) {
    b.button->Name = b.name;
    b.button->Caption = b.caption;
    b.button->SetParent(this);
    b.button->SetBounds(left, 8, 75, 25);
    b.button->OnClick = [this, click = b.click](TObject* sender) { (this->*click)(sender); };
    left += 83;
  }
  CloseB->Cancel = true;

  PageList->Name = "PageList";
  PageList->SetParent(this);
  PageList->SetBounds(8, kBar, kList - 16, pageHeight);
  for (std::size_t i = 0; i < report_.Pages.size(); ++i) PageList->Items.push_back("Page " + std::to_string(i + 1));
  PageList->OnClick = [this](TObject* sender) { PageListClick(sender); };

  PageImage->Name = "PageImage";
  PageImage->SetParent(this);
  PageImage->SetBounds(kList, kBar, pageWidth, pageHeight);

  SaveDialog->Name = "SaveDialog";
  SaveDialog->Title = "Save Report";
  SaveDialog->Filter = "PDF document (*.pdf)|*.pdf|Text file (*.txt)|*.txt";
  SaveDialog->DefaultExt = "pdf";
  SaveDialog->OverwritePrompt = true;
  ShowPage(0);
}

bool TQRPreviewForm::ShowPage(int index) {
  if (index < 0 || index >= static_cast<int>(report_.Pages.size())) return false;
  PageImage->Picture = report_.RenderPage(index, zoom_);
  PageList->SetItemIndex(index);
  return true;
}

void TQRPreviewForm::PageListClick(TObject*) { ShowPage(PageList->ItemIndex()); }

void TQRPreviewForm::SaveBClick(TObject*) {
  SaveDialog->FileName = report_.Title + ".pdf";
  if (!SaveDialog->Execute()) return;
  const SaveResult saved = report_.SaveToFile(SaveDialog->FileName);
  if (!saved)
    ShowMessageBox(MessageKind::Error, "The report could not be saved to " + SaveDialog->FileName + ".\n" + saved.why,
                   "Error");
  if (saved.outcome == SaveOutcome::FolderNotFlushed)
    ShowMessageBox(MessageKind::Warning,
                   "The report was saved to " + SaveDialog->FileName +
                       ", but its folder could not be flushed to disk.\n" + saved.why,
                   "Warning");
}

void TQRPreviewForm::PrintBClick(TObject*) { Printer::Print(report_); }

void TQRPreviewForm::CloseBClick(TObject*) { Close(); }

void ShowReportPreview(TQRPreparedReport report) {
  TQRPreviewForm form(nullptr, std::move(report));
  form.ShowModal();
}
