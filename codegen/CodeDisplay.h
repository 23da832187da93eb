#pragma once
// The code display: the Tools menu's "&Code Generation" generates the start-up
// code of the configured device into a read-only text view in a modal
// window, which offers to save it.
#include "codegen/CodeSave.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "platform/xml/XmlDocument.h"

class TCodeDisplayFrm : public TForm {
 public:
  explicit TCodeDisplayFrm(TComponent* owner);

  TRichEdit* CodeRE;
  TButton* SaveB;
  TButton* CloseB;
  XMLDocument CodeTemplateXML;

  void SaveBClick(TObject* sender);
  void CloseBClick(TObject* sender);
};

// The plug-in's host side installs itself here when the control is created
// (nullptr: none). Without one, saving runs a plain save dialog and no
// project takes the files.
void SetCodeGenerationHost(CodeGenerationHost* host);
CodeGenerationHost& GetCodeGenerationHost();

// The Tools menu command: checks the device's code template and family,
// generates the code and shows it modally.
void ShowGeneratedCode();
