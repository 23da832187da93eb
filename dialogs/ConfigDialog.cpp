#include "dialogs/ConfigDialog.h"

#include <algorithm>

#include "dialogs/DialogHost.h"
#include "model/ControlBinding.h"
#include "model/FeatureInstance.h"
#include "model/MessageBoxes.h"
#include "model/Repository.h"
#include "model/UserControl.h"
#include "platform/forms/Application.h"

namespace {

DialogHost* theDialogHost = nullptr;

FeatureInstance* FindInstance(const AnsiString& name) {
  Repository* repository = GetRepository();
  const FeatureInstances* instances = repository ? repository->GetFeatureInstances() : nullptr;
  return instances ? instances->Find(name) : nullptr;
}

}  // namespace

AnsiString ExpandPattern(const char* pattern, const AnsiString& text) {
  std::string out = pattern;
  for (size_t at; (at = out.find("{n}")) != std::string::npos;) out.replace(at, 3, text);
  return out;
}

std::vector<CheckListRow> NumberedRows(int count, const char* settingPattern, const char* textPattern) {
  std::vector<CheckListRow> rows;
  for (int n = 0; n < count; ++n)
    rows.push_back({ExpandPattern(settingPattern, IntToAnsiString(n)), ExpandPattern(textPattern, IntToAnsiString(n))});
  return rows;
}

std::string RowItems(std::span<const CheckListRow> rows) {
  std::string items;
  for (size_t i = 0; i < rows.size(); ++i) items += (i ? "|" : "") + rows[i].text;
  return items;
}

DialogHost* SetDialogHost(DialogHost* host) {
  DialogHost* previous = theDialogHost;
  theDialogHost = host;
  return previous;
}

DialogHost* GetDialogHost() { return theDialogHost; }

TConfigDialog::TConfigDialog(TComponent* owner, PlacedPeripheral* node, const DialogSpec& spec,
                             const AnsiString& passedName)
    : TForm(owner), spec_(spec), node_(node) {
  Name = spec.formName;
  Caption = spec.caption;
  HelpContext = spec.helpContext;
  BorderStyle = TFormBorderStyle::Dialog;
  Position = TPosition::ScreenCenter;
  bindOrder_ = BuildLayout(*this, spec.layout, spec.metrics);
  OkBtn = Find<TButton>("OkBtn");
  CancelBtn = Find<TButton>("CancelBtn");
  ApplyBtn = Find<TButton>("ApplyBtn");
  HelpBtn = Find<TButton>("HelpBtn");
  OkBtn->OnClick = [this](TObject* s) { OkBtnClick(s); };
  CancelBtn->OnClick = [this](TObject* s) { CancelBtnClick(s); };
  ApplyBtn->OnClick = [this](TObject* s) { ApplyBtnClick(s); };
  HelpBtn->OnClick = [this](TObject* s) { HelpBtnClick(s); };

  switch (spec.rule) {
    case InstanceRule::Fixed: instanceName_ = spec.fixedName; break;
    case InstanceRule::NodeName: instanceName_ = node ? node->name : AnsiString(); break;
    case InstanceRule::Passed: instanceName_ = passedName; break;
  }
  instance_ = FindInstance(instanceName_);
  if (node_) node_->fi = instance_;
  if (!instance_ && spec.missingWord)
    showPlainBox("Couldn't get " + (*spec.missingWord ? AnsiString(spec.missingWord) : instanceName_) + " instance.",
                 "ERROR");
}

void TConfigDialog::BindTable() {
  for (const std::string& name : bindOrder_) Bind(name.c_str());
}

bool TConfigDialog::Bind(const char* name) { return Bind(Find<TControl>(name)); }

bool TConfigDialog::Bind(TControl* control) {
  if (!instance_ || !control) return false;
  auto* box = dynamic_cast<TCheckBox*>(control);
  auto* radio = dynamic_cast<TRadioButton*>(control);
  auto* edit = dynamic_cast<TEdit*>(control);
  const bool wasChecked = box ? box->Checked : radio && radio->Checked;
  const std::string oldText = edit ? edit->Text : std::string();
  const bool bound = associateControl(instance_, control);
  if (box && box->Checked != wasChecked && box->OnClick) box->OnClick(box);
  if (radio && radio->Checked != wasChecked && radio->OnClick) radio->OnClick(radio);
  if (edit && edit->Text != oldText && edit->OnChange) edit->OnChange(edit);
  return bound;
}

void TConfigDialog::SetEditText(TEdit* edit, const AnsiString& text) {
  if (!edit || edit->Text == text) return;
  edit->Text = text;
  if (edit->OnChange) edit->OnChange(edit);
}

void TConfigDialog::SetCheckState(TCheckBox* box, bool checked) {
  if (!box || box->Checked == checked) return;
  box->Checked = checked;
  if (box->OnClick) box->OnClick(box);
}

bool TConfigDialog::HasInstanceForApply() const {
  if (node_ ? node_->fi : instance_) return true;
  showPlainBox(spec_.applyMessage, "ERROR");
  return false;
}

void TConfigDialog::PlainApply() {
  if (!HasInstanceForApply()) return;
  if (DialogHost* host = GetDialogHost()) host->ApplyFeature(node_, true);
}

void TConfigDialog::WriteBackApply(const std::function<void()>& ownWork,
                                   const std::function<bool(const UserControl&)>& writeBack) {
  if (!HasInstanceForApply()) return;
  for (UserControl* setting : instance_->GetUserControls())
    if (!writeBack || writeBack(*setting)) updateValueFromControl(setting);
  instance_->Apply();
  if (ownWork) ownWork();
  if (DialogHost* host = GetDialogHost()) host->ApplyFeature(node_, false);
}

void TConfigDialog::FillCheckList(TCheckListBox* list, const std::vector<CheckListRow>& rows) {
  if (!instance_ || !list) return;
  list->Clear();
  for (const CheckListRow& row : rows) addCheckListRow(instance_, list, row.setting, row.text);
}

void TConfigDialog::CheckListApply(std::initializer_list<TCheckListBox*> lists) {
  if (!HasInstanceForApply()) return;
  for (UserControl* setting : instance_->GetUserControls()) {
    TControl* control = setting->GetControl();
    if (control && std::find(lists.begin(), lists.end(), control) == lists.end()) updateValueFromControl(setting);
  }
  for (TCheckListBox* list : lists) updateValuesFromCheckList(instance_, list);
  if (DialogHost* host = GetDialogHost()) host->ApplyFeature(node_, false);
}

bool TConfigDialog::RequiredInstanceCheck(const AnsiString& name, const AnsiString& words) const {
  const FeatureInstance* needed = FindInstance(name);
  const char* problem = nullptr;
  if (!needed) problem = " is required but does not exist";
  else if (!needed->IsAttached()) problem = " is required but not dragged onto chip";
  else if (!needed->IsInUse()) problem = " is required but not configured";
  else if (needed->HasConflicts()) problem = " is required but has conflicts";
  if (problem) showPlainBox(words + problem, "Error");
  return problem != nullptr;
}

void TConfigDialog::ApplyBtnClick(TObject*) { PlainApply(); }

void TConfigDialog::OkBtnClick(TObject* sender) {
  ApplyBtnClick(sender);
  Close();
}

void TConfigDialog::CancelBtnClick(TObject*) { Close(); }

void TConfigDialog::HelpBtnClick(TObject*) { TApplication::Instance().HelpContext(HelpContext); }

TSimpleCfgForm::TSimpleCfgForm(TComponent* owner, PlacedPeripheral* node, const DialogSpec& spec,
                               const AnsiString& passedName)
    : TConfigDialog(owner, node, spec, passedName) {
  BindTable();
}
