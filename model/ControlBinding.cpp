#include "model/ControlBinding.h"

#include <optional>

#include "model/FeatureInstance.h"
#include "model/MessageBoxes.h"
#include "model/UserControl.h"

namespace {

PlacedPeripheralHost* theHost = nullptr;

void ShowNullValue(const UserControl* setting) {
  showPlainBox("Current value of control " + setting->GetName() + " is NULL.", "ERROR");
}

// The row of a check list that stands for the setting, -1 when none.
int RowOf(const TCheckListBox* list, const UserControl* setting) {
  return list && setting ? list->IndexOfKey(setting->GetName()) : -1;
}

// The checked state of a check box, a radio button or the setting's row of
// a check list; none for other controls.
std::optional<bool> CheckedState(const TControl* control, const UserControl* setting) {
  if (auto* box = dynamic_cast<const TCheckBox*>(control)) return box->Checked;
  if (auto* radio = dynamic_cast<const TRadioButton*>(control)) return radio->Checked;
  if (auto* list = dynamic_cast<const TCheckListBox*>(control)) {
    const int row = RowOf(list, setting);
    if (row >= 0) return list->Checked(row);
  }
  return std::nullopt;
}

// A radio button checked from code unchecks its siblings, as a person's
// choice does; a check list checks the setting's own row.
void SetChecked(TControl* control, const UserControl* setting, bool checked) {
  if (auto* box = dynamic_cast<TCheckBox*>(control)) box->Checked = checked;
  if (auto* radio = dynamic_cast<TRadioButton*>(control)) radio->SetChecked(checked);
  if (auto* list = dynamic_cast<TCheckListBox*>(control)) list->SetChecked(RowOf(list, setting), checked);
}

// A checked row or box selects "enable", an unchecked one "disable"; a
// setting that lacks that value keeps the one it has (and its claims).
void WriteChecked(UserControl* setting, bool checked) {
  auto* choice = dynamic_cast<UserControlEnumeration*>(setting);
  if (!choice) return;
  if (UserAction* value = choice->FindValue(checked ? "enable" : "disable")) choice->SetValue(value);
}

// Typing into a bound combo box must not change the value it shows.
void SwallowKey(TObject*, char& key) { key = 0; }

// Position of the first value whose display text is the text, -1 when none.
int DisplayTextIndex(const UserControlEnumeration* choice, const AnsiString& text) {
  if (!choice) return -1;
  int index = 0;
  for (UserAction* value : choice->GetOptions()) {
    if (value->GetText() == text) return index;
    ++index;
  }
  return -1;
}

// Whether the bound combo box of a list setting shows another value than
// the setting holds (the user chose one that Apply has not written yet).
bool ShownChoiceDiffers(const UserControl* setting) {
  auto* combo = dynamic_cast<const TComboBox*>(setting->GetControl());
  auto* choice = dynamic_cast<const UserControlEnumeration*>(setting);
  return combo && choice && setting->IsEnabled() && combo->ItemIndex() >= 0 &&
         combo->ItemIndex() != choice->GetSelectedIndex();
}

}  // namespace

PlacedPeripheralHost* SetPlacedPeripheralHost(PlacedPeripheralHost* host) {
  PlacedPeripheralHost* previous = theHost;
  theHost = host;
  return previous;
}

PlacedPeripheralHost* GetPlacedPeripheralHost() { return theHost; }

bool associateControl(FeatureInstance* instance, TControl* control) {
  return control && associateControlWith(instance, control, control->Name);
}

bool associateControlWith(FeatureInstance* instance, TControl* control, const AnsiString& settingName) {
  if (!control) return false;
  UserControl* setting = instance ? instance->FindUserControl(settingName) : nullptr;
  if (!setting) {
    control->Enabled = false;
    return false;
  }
  setting->SetControl(control);
  // An edit takes no more characters than a saved configuration keeps for
  // one text.
  if (auto* edit = dynamic_cast<TEdit*>(control); edit && setting->GetType() == UserControl::TypeEdit)
    edit->MaxLength = kLongestEditText;
  control->Enabled = setting->IsEnabled();
  control->Visible = setting->IsVisible();
  if (setting->GetType() == UserControl::TypeComboBox) {
    auto* combo = dynamic_cast<TComboBox*>(control);
    auto* choice = dynamic_cast<UserControlEnumeration*>(setting);
    if (combo && choice) {
      combo->Items.clear();
      for (UserAction* value : choice->GetOptions()) combo->Items.push_back(value->GetText());
    }
  }
  setControlFromValue(control, setting);
  return true;
}

void setControlFromValue(TControl* control, UserControl* setting) {
  if (!control || !setting) return;
  switch (setting->GetType()) {
    case UserControl::TypeComboBox: {
      auto* combo = dynamic_cast<TComboBox*>(control);
      auto* choice = dynamic_cast<UserControlEnumeration*>(setting);
      if (!choice || !choice->CurrentValue() || choice->GetSelectedIndex() == -1)
        ShowNullValue(setting);
      else if (combo)
        combo->SetItemIndex(choice->GetSelectedIndex());
      if (combo) combo->OnKeyPress = SwallowKey;
      break;
    }
    case UserControl::TypeCheckBox: {
      UserAction* value = setting->CurrentValue();
      if (!value) {
        ShowNullValue(setting);
      } else if (value->GetName() == "enable" || value->GetName() == "disable") {
        SetChecked(control, setting, value->GetName() == "enable");
      } else {
        showPlainBox("Invalid current value found in control " + setting->GetName() + ", value found is '" +
                         value->GetName() + "'",
                     "ERROR");
      }
      break;
    }
    case UserControl::TypeEdit: {
      auto* edit = dynamic_cast<TEdit*>(control);
      auto* text = dynamic_cast<UserControlEdit*>(setting);
      if (edit && text) edit->Text = text->GetText();
      break;
    }
    case UserControl::TypeNoControl:
      break;
    default:
      showPlainBox("UNSUPPORTED COMPONENT/CONTROL TYPE", "ERROR");
      break;
  }
}

void refreshBoundControl(UserControl* setting) {
  TControl* control = setting ? setting->GetControl() : nullptr;
  if (!control) return;
  const UserAction* value = setting->CurrentValue();
  switch (setting->GetType()) {
    case UserControl::TypeComboBox:
      if (auto* combo = dynamic_cast<TComboBox*>(control)) {
        auto* choice = dynamic_cast<UserControlEnumeration*>(setting);
        if (choice && value) combo->SetItemIndex(choice->GetSelectedIndex());
      }
      break;
    case UserControl::TypeCheckBox:
      if (value && (value->GetName() == "enable" || value->GetName() == "disable"))
        SetChecked(control, setting, value->GetName() == "enable");
      break;
    case UserControl::TypeEdit:
      setControlFromValue(control, setting);
      break;
    default:
      break;
  }
}

void updateValueFromControl(UserControl* setting) {
  if (!setting) {
    showPlainBox("NULL control found", "ERROR");
    return;
  }
  TControl* control = setting->GetControl();
  if (!setting->IsEnabled() || !control) return;
  auto* choice = dynamic_cast<UserControlEnumeration*>(setting);
  switch (setting->GetType()) {
    case UserControl::TypeComboBox:
      if (auto* combo = dynamic_cast<TComboBox*>(control); combo && choice)
        choice->SetValue(choice->GetValueAt(combo->ItemIndex()));
      break;
    case UserControl::TypeCheckBox:
      if (const auto checked = CheckedState(control, setting)) WriteChecked(setting, *checked);
      break;
    case UserControl::TypeEdit:
      if (auto* edit = dynamic_cast<TEdit*>(control)) {
        if (auto* text = dynamic_cast<UserControlEdit*>(setting)) {
          // A changed text that the setting's calculator or register field
          // cannot use is refused: the setting keeps its last usable text,
          // which the edit shows again. A text judged in another setting's
          // value (a rate in its unit) is judged again when the dialog is
          // about to change that value, and a refusal keeps that value too.
          UserControl* judgedIn = text->JudgedIn();
          const bool inChanging = judgedIn && ShownChoiceDiffers(judgedIn);
          if (edit->Text == text->GetText() && !inChanging) break;
          if (const std::optional<AnsiString> refusal = text->Refusal(edit->Text)) {
            showPlainBox(*refusal, "Error");
            setControlFromValue(edit, text);
            if (inChanging) refreshBoundControl(judgedIn);
          } else {
            text->SetText(edit->Text);
          }
        }
      }
      break;
    default:
      showPlainBox("Unhandled component type in " + setting->GetName(), "Error Found");
      break;
  }
}

void setEnumerationValue(UserControl* setting, const AnsiString& text) {
  if (!setting) return;
  auto* choice = dynamic_cast<UserControlEnumeration*>(setting);
  switch (setting->GetType()) {
    case UserControl::TypeComboBox: {
      // The bound combo box lists the values' display texts in list order;
      // without one, the values themselves are searched the same way.
      auto* combo = dynamic_cast<TComboBox*>(setting->GetControl());
      int position = combo ? combo->IndexOf(text) : DisplayTextIndex(choice, text);
      if (position < 0 || !choice) {
        showPlainBox("Unknown combobox value '" + text + "' passed in setEnumerationValue()", "Error");
        return;
      }
      if (combo) combo->SetItemIndex(position);
      choice->SetByIndex(position);
      setting->Apply(true, setting);
      break;
    }
    case UserControl::TypeCheckBox: {
      UserAction* value = choice ? choice->FindValue(text) : nullptr;
      if (!value) {
        showPlainBox("Checkbox value '" + text + "' not found in setEnumerationValue()", "Error");
        return;
      }
      if (value->GetName() != "enable" && value->GetName() != "disable") {
        showPlainBox("Unknown checkbox value '" + text + "' passed in setEnumerationValue()", "Error");
        return;
      }
      SetChecked(setting->GetControl(), setting, value->GetName() == "enable");
      choice->SetValue(value);
      setting->Apply(true, setting);
      break;
    }
    case UserControl::TypeEdit:
    case UserControl::TypeNoControl:
      break;
    default:
      showPlainBox("Unsupported control type " + IntToAnsiString(setting->GetType()) +
                       " called for in setEnumerationValue()",
                   "Error");
      break;
  }
}

void setControlEnabled(UserControl* setting, bool flag) {
  if (!setting) return;
  setting->SetEnabled(flag);
  TControl* control = setting->GetControl();
  if (auto* list = dynamic_cast<TCheckListBox*>(control)) {
    if (const int row = RowOf(list, setting); row >= 0) list->Rows[static_cast<size_t>(row)].enabled = flag;
  } else if (control) {
    control->Enabled = flag;
  }
}

int addCheckListRow(FeatureInstance* instance, TCheckListBox* list, const AnsiString& settingName,
                    const AnsiString& text) {
  UserControl* setting = instance && list ? instance->FindUserControl(settingName) : nullptr;
  if (!setting) return -1;
  const int row = list->Count();
  list->AddItem(text, settingName);
  const UserAction* value = setting->CurrentValue();
  list->SetChecked(row, value && value->GetName() == "enable");
  list->Rows[static_cast<size_t>(row)].enabled = setting->IsEnabled();
  setting->SetControl(list);
  return row;
}

void updateValuesFromCheckList(FeatureInstance* instance, TCheckListBox* list) {
  if (!instance || !list) return;
  for (int row = 0; row < list->Count(); ++row) {
    const AnsiString& name = list->Rows[static_cast<size_t>(row)].key;
    UserControl* setting = instance->FindUserControl(name);
    if (!setting) {
      showPlainBox("UserControl " + name + " not found.", "ERROR");
      continue;
    }
    WriteChecked(setting, list->Checked(row));
  }
}

void UpdatePlacedIcon(FeatureInstance* instance) {
  if (!instance || !instance->GetPlacedPeripheral() || !theHost) return;
  int state = !instance->IsInUse() ? kIconNotInUse : instance->HasConflicts() ? kIconInConflict : kIconConfigured;
  theHost->SetIconState(state, instance->GetPlacedPeripheral());
}

bool getPlacedPeripheralIds(FeatureInstance* instance, int* group, int* item) {
  if (!instance || !instance->GetPlacedPeripheral()) return false;
  int g = -1;
  int i = -1;
  if (theHost) theHost->GetPaletteIds(instance->GetPlacedPeripheral(), g, i);
  if (group) *group = g;
  if (item) *item = i;
  return true;
}
