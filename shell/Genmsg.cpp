#include "shell/Genmsg.h"

TGenMsgForm::TGenMsgForm(TComponent* owner) : TForm(owner) {
  Name = "GenMsgForm";
  Caption = "GenMsgForm";
  BorderStyle = TFormBorderStyle::Dialog;
  Position = TPosition::OwnerFormCenter;
  SetBounds(0, 0, 264, 85);
  MsgLabel = new TLabel(this);
  MsgLabel->Name = "MsgLabel";
  MsgLabel->Left = 8;
  MsgLabel->Top = 8;
  MsgLabel->SetCaption("MsgLabel");
  MsgLabel->SetParent(this);
  MsgBtn = new TButton(this);
  MsgBtn->Name = "MsgBtn";
  MsgBtn->Caption = "OK";
  MsgBtn->SetBounds(104, 56, 65, 25);
  MsgBtn->OnClick = [this](TObject* sender) { MsgBtnClick(sender); };
  MsgBtn->SetParent(this);
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
}

void TGenMsgForm::MsgBtnClick(TObject*) { Close(); }

void TGenMsgForm::FormClose(TObject*, TCloseAction& action) { action = TCloseAction::Free; }
