#pragma once
// The repository view: a developer window that lists what the Repository
// holds (features, instances and their groups, pins, interrupts, registers
// with their claims, the device data) and opens the feature view of an
// instance on a double click. It only reads the model.
#include "model/Repository.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class TRepositoryDebugForm : public TForm {
 public:
  explicit TRepositoryDebugForm(TComponent* owner);

  TListBox* FeatureList;
  TListBox* InstanceList;
  TListBox* GroupList;
  TListBox* IntList;
  TListBox* PinList;
  TListBox* RegList;
  TTreeView* DeviceInfoView;
  TStatusBar* StatusBar1;
  TButton* Button1;
  TLabel* Label7;
  TLabel* Label8;

  // Fills every list and the device tree from the Repository.
  void FormShow(TObject* sender);
  void FillDeviceTree();
  void Button1Click(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  // Opens the feature view of the instance named by the selected line;
  // other lines open nothing.
  void InstanceListDblClick(TObject* sender);

 private:
  Repository* repository_ = nullptr;
};

// What the Tools command 10 runs: a new repository view, shown modally,
// which frees itself when closed.
void ShowRepositoryDebugForm();
