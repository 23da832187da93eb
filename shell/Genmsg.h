#pragma once
// A small modeless message window: one label and an OK button. It frees
// itself when it is closed.
#include "platform/forms/Forms.h"

class TGenMsgForm : public TForm {
 public:
  explicit TGenMsgForm(TComponent* owner);
  TLabel* MsgLabel;
  TButton* MsgBtn;
  void MsgBtnClick(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
};
