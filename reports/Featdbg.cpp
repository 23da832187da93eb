#include "reports/Featdbg.h"

#include "model/Feature.h"
#include "reports/DebugViewText.h"
#include "reports/ViewLayout.h"

namespace {

void SetLines(TMemo* memo, const ViewLines& lines) {
  memo->Lines.Clear();
  for (const AnsiString& line : lines) memo->Lines.Add(line);
}

}  // namespace

TFeatureDebugForm::TFeatureDebugForm(TComponent* owner)
    : TForm(owner),
      InstanceNameE(new TLabeledEdit(this)),
      ParentFeatureE(new TLabeledEdit(this)),
      InUseCB(new TCheckBox(this)),
      ControlsTree(new TTreeView(this)),
      ConflictListL(new TMemo(this)),
      ClaimListL(new TMemo(this)),
      PinsClaimedLB(new TListBox(this)),
      PinsReleasedLB(new TListBox(this)),
      CloseB(new TButton(this)) {
  Name = "FeatureDebugForm";
  Caption = "Feature Instance";
  Position = TPosition::ScreenCenter;
  SetBounds(0, 0, 720, 520);

  InstanceNameE->EditLabel.Caption = "Instance Name";
  ParentFeatureE->EditLabel.Caption = "Parent Feature";
  InstanceNameE->ReadOnly = ParentFeatureE->ReadOnly = true;
  InUseCB->Caption = "Is In Use";
  InUseCB->Enabled = false;
  for (TMemo* memo : {ConflictListL, ClaimListL}) {
    memo->ReadOnly = true;
    memo->WordWrap = false;
  }
  ClaimListL->ScrollBars = TScrollStyle::Both;
  CloseB->Caption = "Close";
  CloseB->OnClick = [this](TObject* sender) { CloseBClick(sender); };

  PlaceControls(
      this, {{InstanceNameE, Placed(LayoutKind::ReadOnlyEdit, "InstanceNameE", "", 8, 24, 200, 21)},
             {ParentFeatureE, Placed(LayoutKind::ReadOnlyEdit, "ParentFeatureE", "", 216, 24, 200, 21)},
             {InUseCB, Placed(LayoutKind::Check, "InUseCB", "", 432, 26, 97, 17)},
             {ControlsTree, Placed(LayoutKind::TreeView, "ControlsTree", "Controls and Constraints", 8, 72, 300, 400)},
             {ConflictListL, Placed(LayoutKind::Memo, "ConflictListL", "Conflicts", 316, 72, 396, 89)},
             {ClaimListL, Placed(LayoutKind::Memo, "ClaimListL", "Claims", 316, 184, 396, 129)},
             {PinsClaimedLB, Placed(LayoutKind::ListBox, "PinsClaimedLB", "Pins Claimed", 316, 336, 194, 136)},
             {PinsReleasedLB, Placed(LayoutKind::ListBox, "PinsReleasedLB", "Pins Released", 518, 336, 194, 136)},
             {CloseB, Placed(LayoutKind::Button, "CloseB", "", 632, 484, 80, 25)}});
  OnShow = [this](TObject* sender) { FormShow(sender); };
}

void TFeatureDebugForm::FormShow(TObject*) {
  ParentFeatureE->Text.clear();
  ConflictListL->Lines.Clear();
  ControlsTree->Items.Clear();
  InUseCB->Checked = false;
  if (!instance_) {
    InstanceNameE->Text = "NULL FEATURE";
    return;
  }
  InstanceNameE->Text = instance_->GetName();
  ParentFeatureE->Text = instance_->GetFeature() ? instance_->GetFeature()->GetName() : AnsiString();
  InUseCB->Checked = instance_->IsAttached();
  FillControlsTree(ControlsTree->Items, *instance_);
  SetLines(ConflictListL, ConflictLines(*instance_));
  SetLines(ClaimListL, ClaimLines(*instance_));
  const ViewLines claimed = PinNames(instance_->GetClaimedPins()), released = PinNames(instance_->GetReleasedPins());
  PinsClaimedLB->Items.assign(claimed.begin(), claimed.end());
  PinsReleasedLB->Items.assign(released.begin(), released.end());
}

void TFeatureDebugForm::CloseBClick(TObject*) { Close(); }
