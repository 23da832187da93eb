#include "reports/Reposdbg.h"

#include "platform/forms/Automation.h"
#include "reports/DebugViewText.h"
#include "reports/Featdbg.h"
#include "reports/ViewLayout.h"

namespace {

void SetItems(TListBox* list, const ViewLines& lines) { list->Items.assign(lines.begin(), lines.end()); }

}  // namespace

TRepositoryDebugForm::TRepositoryDebugForm(TComponent* owner)
    : TForm(owner),
      FeatureList(new TListBox(this)),
      InstanceList(new TListBox(this)),
      GroupList(new TListBox(this)),
      IntList(new TListBox(this)),
      PinList(new TListBox(this)),
      RegList(new TListBox(this)),
      DeviceInfoView(new TTreeView(this)),
      StatusBar1(new TStatusBar(this)),
      Button1(new TButton(this)),
      Label7(new TLabel(this)),
      Label8(new TLabel(this)) {
  Name = "RepositoryDebugForm";
  Caption = "Repository Debug";
  Position = TPosition::ScreenCenter;
  SetBounds(0, 0, 776, 560);

  PlaceControls(
      this, {{FeatureList, Placed(LayoutKind::ListBox, "FeatureList", "Features", 8, 24, 180, 160)},
             {InstanceList, Placed(LayoutKind::ListBox, "InstanceList", "Feature Instances", 196, 24, 180, 160)},
             {GroupList, Placed(LayoutKind::ListBox, "GroupList", "Groups", 384, 24, 180, 160)},
             {IntList, Placed(LayoutKind::ListBox, "IntList", "Interrupts", 572, 24, 188, 160)},
             {PinList, Placed(LayoutKind::ListBox, "PinList", "Pins", 8, 208, 244, 216)},
             {RegList, Placed(LayoutKind::ListBox, "RegList", "Registers", 260, 208, 244, 216)},
             {DeviceInfoView, Placed(LayoutKind::TreeView, "DeviceInfoView", "Device Information", 512, 208, 248, 216)},
             {Label7, Placed(LayoutKind::Label, "Label7", "", 8, 440, 0, 0)},
             {Label8, Placed(LayoutKind::Label, "Label8", "", 8, 456, 0, 0)},
             {Button1, Placed(LayoutKind::Button, "Button1", "", 680, 440, 80, 25)}});
  for (TListBox* list : {GroupList, IntList, PinList, RegList}) list->ScrollWidth = 400;
  InstanceList->OnDblClick = [this](TObject* sender) { InstanceListDblClick(sender); };

  Label7->SetCaption("This screen is not intended to appear");
  Label8->SetCaption("in the final release of Pelorin.");
  Button1->Caption = "Close";
  Button1->OnClick = [this](TObject* sender) { Button1Click(sender); };

  StatusBar1->Name = "StatusBar1";
  StatusBar1->Panels = {{"", 50}, {"", 50}};
  StatusBar1->SetParent(this);
  StatusBar1->Height = 19;
  Realign();

  OnShow = [this](TObject* sender) { FormShow(sender); };
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
}

void TRepositoryDebugForm::FormShow(TObject*) {
  for (TListBox* list : {FeatureList, InstanceList, GroupList, IntList, PinList, RegList}) list->ClearItems();
  DeviceInfoView->Items.Clear();
  repository_ = GetRepository();
  StatusBar1->Panels[0].Text = ModifiedText(repository_);
  SetItems(FeatureList, FeatureListLines(repository_));
  SetItems(InstanceList, InstanceListLines(repository_));
  SetItems(GroupList, GroupListLines(repository_));
  if (!repository_) return;
  FillDeviceTree();
  SetItems(PinList, PinListLines(*repository_));
  SetItems(IntList, IntListLines(*repository_));
  SetItems(RegList, RegListLines(*repository_));
}

void TRepositoryDebugForm::FillDeviceTree() {
  if (repository_) ::FillDeviceTree(DeviceInfoView->Items, repository_->GetDeviceInfo());
}

void TRepositoryDebugForm::Button1Click(TObject*) { Close(); }

void TRepositoryDebugForm::FormClose(TObject*, TCloseAction& action) { action = TCloseAction::Free; }

void TRepositoryDebugForm::InstanceListDblClick(TObject*) {
  FeatureInstances* instances = repository_ ? repository_->GetFeatureInstances() : nullptr;
  FeatureInstance* instance = instances ? instances->Find(InstanceList->Text()) : nullptr;
  if (!instance) return;
  auto* view = new TFeatureDebugForm(this);
  view->SetInstance(instance);
  view->ShowModal();
}

void ShowRepositoryDebugForm() {
  auto* form = new TRepositoryDebugForm(nullptr);
  form->ShowModal();
  // The form freed itself on closing; its release is processed here.
  Automation::ProcessMessages();
}
