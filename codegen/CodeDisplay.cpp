#include "codegen/CodeDisplay.h"

#include "codegen/CodeCompiler.h"
#include "model/Repository.h"
#include "platform/core/MessageBox.h"
#include "platform/files/Paths.h"

TCodeDisplayFrm::TCodeDisplayFrm(TComponent* owner, CodeGenerationHost& host)
    : TForm(owner), CodeRE(new TRichEdit(this)), SaveB(new TButton(this)), CloseB(new TButton(this)), host(host) {
  Name = "CodeDisplayFrm";
  Caption = "CodeDisplayFrm";
  BorderStyle = TFormBorderStyle::Dialog;
  Position = TPosition::ScreenCenter;
  SetBounds(0, 0, 642, 463);

  CodeRE->Name = "CodeRE";
  CodeRE->SetParent(this);
  CodeRE->SetBounds(0, 0, 640, 417);
  CodeRE->PlainText = true;
  CodeRE->ReadOnly = true;
  CodeRE->WordWrap = false;
  CodeRE->ScrollBars = TScrollStyle::Both;
  CodeRE->Font.Name = "System";

  SaveB->Name = "SaveB";
  SaveB->SetParent(this);
  SaveB->SetBounds(456, 432, 85, 25);
  SaveB->OnClick = [this](TObject* sender) { SaveBClick(sender); };

  CloseB->Name = "CloseB";
  CloseB->SetParent(this);
  CloseB->SetBounds(549, 432, 85, 25);
  CloseB->Caption = "Close Window";
  CloseB->OnClick = [this](TObject* sender) { CloseBClick(sender); };
}

void TCodeDisplayFrm::SaveBClick(TObject*) {
  if (Repository* repository = GetRepository())
    SaveCode(CodeRE->Lines.Lines(), *repository, host);
}

void TCodeDisplayFrm::CloseBClick(TObject*) { Close(); }

void ShowGeneratedCode(CodeGenerationHost& host) {
  Repository* repository = GetRepository();
  if (!repository) return;
  const AnsiString& path = repository->GetDeviceInfo().GetPackageInfo().codeTemplatePath;
  if (!FileExists(path)) {
    ShowMessageBox(MessageKind::Warning, " Code template " + path + " not found - device not supported.",
                   "File not Found Error");
    return;
  }
  // The family is decided by the name the device was loaded under, as the
  // generator decides it.
  if (!CheckDeviceFamily(repository->GetDeviceInfo().GetPackageInfo().deviceName)) return;

  TCodeDisplayFrm form(nullptr, host);
  form.CodeRE->Lines.Clear();
  if (!form.CodeTemplateXML.LoadFromFile(ToHostPath(path))) {
    ShowMessageBox(MessageKind::Plain,
                   "Code template " + path + " cannot be read:\n" + form.CodeTemplateXML.GetError(), "Error");
    return;
  }
  CodeLines lines;
  Generate(lines, *repository, ReadCodeTemplate(form.CodeTemplateXML));
  for (const AnsiString& line : lines) form.CodeRE->Lines.Add(line);

  form.SaveB->Caption = host.IsProjectOpen() ? "Save to Project" : "Save File";
  form.ShowModal();
}
