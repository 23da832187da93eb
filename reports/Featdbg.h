#pragma once
// The feature view: a developer window showing one feature instance: its
// settings with their values, options and constraints, its conflicts, the
// claims made through its settings and the pins it claimed and released.
#include "model/FeatureInstance.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TFeatureDebugForm : public TForm {
 public:
  explicit TFeatureDebugForm(TComponent* owner);

  TLabeledEdit* InstanceNameE;
  TLabeledEdit* ParentFeatureE;
  TCheckBox* InUseCB;
  TTreeView* ControlsTree;
  TMemo* ConflictListL;
  TMemo* ClaimListL;
  TListBox* PinsClaimedLB;
  TListBox* PinsReleasedLB;
  TButton* CloseB;

  // The instance shown (may be null), set before showing.
  void SetInstance(FeatureInstance* instance) { instance_ = instance; }
  FeatureInstance* Instance() const { return instance_; }

  void FormShow(TObject* sender);
  void CloseBClick(TObject* sender);

 private:
  FeatureInstance* instance_ = nullptr;
};
