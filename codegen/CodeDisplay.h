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
  // The host side saves go through; it outlives the window.
  TCodeDisplayFrm(TComponent* owner, CodeGenerationHost& host);

  TRichEdit* CodeRE;
  TButton* SaveB;
  TButton* CloseB;
  XMLDocument CodeTemplateXML;

  void SaveBClick(TObject* sender);
  void CloseBClick(TObject* sender);

 private:
  CodeGenerationHost& host;
};

// What the Tools menu command runs: checks the device's code template and
// family, generates the code and shows it modally; saves go through the host.
void ShowGeneratedCode(CodeGenerationHost& host);
