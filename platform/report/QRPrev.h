#pragma once
// The print preview: a modal window that lists the pages of a prepared
// report and shows the chosen one as it prints, saves the report as PDF or
// text, prints it, and closes.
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
  // Shows the page (from 0) in the picture; false for one that does not exist.
  bool ShowPage(int index);

  void PageListClick(TObject* sender);
  // Asks for a file; ".txt" saves the text, any other name the PDF.
  void SaveBClick(TObject* sender);
  void PrintBClick(TObject* sender);
  void CloseBClick(TObject* sender);

 private:
  TQRPreparedReport report_;
};

// Shows the preview of the report modally.
void ShowReportPreview(TQRPreparedReport report);
