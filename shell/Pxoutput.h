#pragma once
// The output form: never shown; its rich edit's lines are the line buffer
// of one conflict text.
#include "platform/forms/Forms.h"

class TOutputForm : public TForm {
 public:
  explicit TOutputForm(TComponent* owner);
  TRichEdit* OutputRichEdit;
};
