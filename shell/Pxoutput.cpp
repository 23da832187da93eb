#include "shell/Pxoutput.h"

TOutputForm::TOutputForm(TComponent* owner) : TForm(owner) {
  Name = "OutputForm";
  Caption = "Output";
  BorderStyle = TFormBorderStyle::Dialog;
  Position = TPosition::ScreenCenter;
  SetBounds(0, 0, 428, 204);
  OutputRichEdit = new TRichEdit(this);
  OutputRichEdit->Name = "OutputRichEdit";
  OutputRichEdit->Align = TAlign::Client;
  OutputRichEdit->SetParent(this);
}
