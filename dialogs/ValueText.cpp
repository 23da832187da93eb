#include "dialogs/ValueText.h"

#include "model/FeatureInstance.h"
#include "model/UserControl.h"

AnsiString CurrentValueText(const UserControl* setting) {
  const UserAction* value = setting ? setting->CurrentValue() : nullptr;
  return value ? value->GetText() : AnsiString();
}

bool CurrentValueText(const FeatureInstance* instance, const AnsiString& name, AnsiString& text) {
  const UserControl* setting = instance ? instance->FindUserControl(name) : nullptr;
  if (!setting || !setting->CurrentValue()) return false;
  text = CurrentValueText(setting);
  return true;
}
