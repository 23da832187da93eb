#include "shell/Pxpdfviewer.h"

#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/files/Paths.h"
#include "shell/PXFormImpl.h"
#include "shell/Tavropx.h"

TPDFDocumentViewer::TPDFDocumentViewer(TComponent* owner) : TForm(owner) {
  ModuleLock();
  Name = "PDFDocumentViewer";
  Caption = "PDF Documentation View";
  Position = TPosition::ScreenCenter;
  Panel1 = new TPanel(this);
  Panel1->Name = "Panel1";
  Panel1->BevelOuter = false;
  Panel1->Height = 32;
  Panel1->Align = TAlign::Bottom;
  Panel1->SetParent(this);
  PdfDoneBtn = new TButton(this);
  PdfDoneBtn->Name = "PdfDoneBtn";
  PdfDoneBtn->Caption = "Done";
  PdfDoneBtn->SetBounds(192, 4, 105, 25);
  PdfDoneBtn->OnClick = [this](TObject* sender) { PdfDoneBtnClick(sender); };
  PdfDoneBtn->SetParent(Panel1);
  Pdf1 = new TPdf(this);
  Pdf1->Name = "Pdf1";
  Pdf1->Align = TAlign::Client;
  Pdf1->SetParent(this);
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  OnResize = [this](TObject* sender) { FormResize(sender); };
  SetBounds(0, 0, 489, 483);
}

TPDFDocumentViewer::~TPDFDocumentViewer() { ModuleUnlock(); }

void TPDFDocumentViewer::FormClose(TObject*, TCloseAction& action) { action = TCloseAction::Free; }

void TPDFDocumentViewer::FormResize(TObject*) {
  if (Pdf1->Width > 100) PdfDoneBtn->Left = Pdf1->Width / 2 - PdfDoneBtn->Width / 2;
}

void TPDFDocumentViewer::PdfDoneBtnClick(TObject*) { Close(); }

void OpenPdfViewer(const AnsiString& path) {
  auto* viewer = new TPDFDocumentViewer(nullptr);
  viewer->Pdf1->SetSrc(path);
  viewer->Show();
  viewer->BringToFront();
}

namespace {

void ViewDocument(const AnsiString& path, const char* unnamed, const AnsiString& missing) {
  if (path.empty()) {
    ShowMessageBox(MessageKind::Plain, unnamed, "Warning");
    return;
  }
  if (!FileExists(path)) {
    ShowMessageBox(MessageKind::Plain, missing, "Warning");
    return;
  }
  if (ActiveFormImpl) ActiveFormImpl->ShowPdf(path);
  else OpenPdfViewer(path);
}

}  // namespace

void ViewDataSheetDocument() {
  Repository* repo = GetRepository();
  if (!repo) return;
  const AnsiString& path = repo->GetDeviceInfo().GetPackageInfo().dataSheetPath;
  ViewDocument(path, "Datasheet file was not specified in definitions.", "PDF file '" + path + "' was not found.");
}

void ViewErrataDocument() {
  Repository* repo = GetRepository();
  if (!repo) return;
  const AnsiString& path = repo->GetDeviceInfo().GetPackageInfo().errataPath;
  ViewDocument(path, "Errata file was not specified in definitions.", "Errata file '" + path + "' was not found.");
}
