#pragma once
// The print preview: a modal window that lists the pages of a prepared
// report and shows the chosen one whole, scaled to fit a 1024 x 768 screen,
// saves the report as PDF or text, prints it, and closes.
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "platform/report/QuickRep.h"

class TQRPreviewForm : public TForm {
 public:
  TQRPreviewForm(TComponent* owner, TQRPreparedReport report);

  TListBox* PageList;
  TImage* PageImage;
  TButton* SaveB;
  TButton* PrintB;
  TButton* CloseB;
  TSaveDialog* SaveDialog;

  const TQRPreparedReport& Report() const { return report_; }
  // The scale the page is shown at: 1 is 96 pixels per inch; less where the
  // whole page would not fit the window on the smallest screen.
  double Zoom() const { return zoom_; }
  // Shows the page (from 0) in the picture; false for one that does not exist.
  bool ShowPage(int index);

  void PageListClick(TObject* sender);
  // Asks for a file; ".txt" saves the text, any other name the PDF.
  void SaveBClick(TObject* sender);
  void PrintBClick(TObject* sender);
  void CloseBClick(TObject* sender);

 private:
  TQRPreparedReport report_;
  double zoom_ = 1;
};

// Shows the preview of the report modally.
void ShowReportPreview(TQRPreparedReport report);
