#pragma once
// The viewer of a device document (data sheet or errata): a form with the
// document filling it and a Done button below. Each viewer frees itself when
// it is closed; until then it holds the module loaded, so that a viewer left
// open outlives the control that opened it.
#include "platform/core/Text.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"

class TPDFDocumentViewer : public TForm {
 public:
  explicit TPDFDocumentViewer(TComponent* owner);
  ~TPDFDocumentViewer() override;
  TPanel* Panel1;
  TButton* PdfDoneBtn;
  TPdf* Pdf1;
  void FormClose(TObject* sender, TCloseAction& action);
  void FormResize(TObject* sender);
  void PdfDoneBtnClick(TObject* sender);
};

// Opens another viewer on the file, in front of the others.
void OpenPdfViewer(const AnsiString& path);

// The device's data sheet or errata sheet in a viewer, or a message when
// the device names none or the file is not there.
void ViewDataSheetDocument();
void ViewErrataDocument();
