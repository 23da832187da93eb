#pragma once
// The pattern every configuration dialog follows: made once for a placed
// peripheral's node, it looks its feature instance up, stores it in the
// node, binds its setting controls by Name in a fixed order, and offers OK,
// Cancel, Apply and Help with their messages. A dialog's own file holds its
// table (caption, instance rule, messages, help context, layout with the
// controls in binding order) and its own handlers.
//
// Which changes fire handlers: a person's actions fire them (the platform's
// User* operations); of the changes made from code, a dialog's own writes
// through SetEditText and SetCheckState, and the binding of a control, fire
// what the form library fires for them: a check box's or radio button's
// OnClick when its state changes, an edit's OnChange when its text changes.
// Selecting a combo box item from code fires nothing.
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "dialogs/DialogLayout.h"
#include "dialogs/PlacedPeripheral.h"
#include "platform/core/Text.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

class FeatureInstance;
class UserControl;

// How a dialog names the instance it edits.
enum class InstanceRule {
  Fixed,     // the dialog's own name, such as "RTC"
  NodeName,  // the name the node was placed under
  Passed,    // the name the creator passes
};

struct DialogSpec {
  const char* formName;  // the form's component Name
  const char* caption;   // the layout's caption (the creator may replace it)
  InstanceRule rule;
  const char* fixedName;  // the instance of a Fixed rule
  // The construction message for a missing instance: nullptr says nothing;
  // otherwise "Couldn't get " + the word (the instance name when empty) +
  // " instance.".
  const char* missingWord;
  // The Apply message when there is no instance.
  const char* applyMessage;
  int helpContext;
  std::span<const LayoutEntry> layout;
  LayoutMetrics metrics;
};

inline constexpr char kInvalidFeatureMessage[] = "Invalid uiFeature->fi found";

// The pattern with every "{n}" replaced by the text.
AnsiString ExpandPattern(const char* pattern, const AnsiString& text);

// A row of a check list that stands for one enable/disable setting.
struct CheckListRow {
  AnsiString setting;
  AnsiString text;
};

// Rows for the settings numbered 0 to count - 1: row n stands for the
// setting pattern with n for "{n}", and shows the text pattern so.
std::vector<CheckListRow> NumberedRows(int count, const char* settingPattern, const char* textPattern);
// The rows' texts with "|" between them: a check list's items in a layout.
std::string RowItems(std::span<const CheckListRow> rows);

class TConfigDialog : public TForm {
 public:
  // Makes the form from the layout, keeps the node, looks the instance up
  // and stores it in the node (null included), and reports a missing one
  // when the dialog does. Binding is left to the dialog's constructor.
  TConfigDialog(TComponent* owner, PlacedPeripheral* node, const DialogSpec& spec,
                const AnsiString& passedName = AnsiString());

  PlacedPeripheral* Node() const { return node_; }
  FeatureInstance* Instance() const { return instance_; }
  const AnsiString& InstanceName() const { return instanceName_; }

  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;
  TButton* ApplyBtn = nullptr;
  TButton* HelpBtn = nullptr;

  // Apply: the plain form by default (the workspace writes the controls back
  // and applies the instance).
  virtual void ApplyBtnClick(TObject* sender);
  // OK: Apply, then Close, also when Apply showed a message.
  virtual void OkBtnClick(TObject* sender);
  void CancelBtnClick(TObject* sender);
  // The application's context help for the form's help context.
  void HelpBtnClick(TObject* sender);

  // The named component of the form as a T, or null.
  template <typename T>
  T* Find(const char* name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

 protected:
  // Binds the layout's bound controls in table order (nothing without an
  // instance).
  void BindTable();
  // Binds one control to the instance's setting of its Name, firing what
  // the form library fires for the change it makes. False when no setting
  // of that name exists (the control is then disabled) or no instance.
  bool Bind(const char* name);
  bool Bind(TControl* control);
  // Changes from code that fire the control's handler as the form library
  // does: only a real change fires.
  void SetEditText(TEdit* edit, const AnsiString& text);
  void SetCheckState(TCheckBox* box, bool checked);

  // Shows the Apply message when there is no instance; true when there is one.
  bool HasInstanceForApply() const;
  // Apply of the dialogs that write back themselves: every setting written
  // back from its control in list order, the instance applied, the dialog's
  // own work, then the workspace's refresh without a second write-back. A
  // filter, when given, picks the settings that are written back.
  void WriteBackApply(const std::function<void()>& ownWork,
                      const std::function<bool(const UserControl&)>& writeBack = {});
  // The plain Apply: the workspace writes back, applies and refreshes.
  void PlainApply();
  // Empties the list (its layout rows are placeholders) and adds a row for
  // each setting the instance has, in the order given (nothing without an
  // instance).
  void FillCheckList(TCheckListBox* list, const std::vector<CheckListRow>& rows);
  // Apply of the dialogs with check lists: every bound setting that no list
  // shows written back in list order, then each list's rows in order, then
  // the workspace's refresh without a second write-back.
  void CheckListApply(std::initializer_list<TCheckListBox*> lists);
  // Warns (caption "Error") when the needed instance is missing, not placed,
  // never applied or in conflict; the Apply goes on in every case. True
  // when it warned.
  bool RequiredInstanceCheck(const AnsiString& name, const AnsiString& words) const;

  const DialogSpec& spec_;

 private:
  PlacedPeripheral* node_;
  AnsiString instanceName_;
  FeatureInstance* instance_ = nullptr;
  std::vector<std::string> bindOrder_;
};

// The dialogs that are nothing beyond the pattern: a table and the binding.
class TSimpleCfgForm : public TConfigDialog {
 public:
  TSimpleCfgForm(TComponent* owner, PlacedPeripheral* node, const DialogSpec& spec,
                 const AnsiString& passedName = AnsiString());
};
