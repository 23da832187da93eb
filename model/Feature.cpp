#include "model/Feature.h"

#include <set>

#include "model/Constraints.h"

Feature::Feature(const AnsiString& name) : name_(name) {}

Feature::~Feature() {
  // Values and constraints may be shared between settings of the feature:
  // collect each once, then delete settings, values and constraints.
  std::set<UserAction*> values;
  for (UserControl* setting : settings_) {
    if (auto* choice = dynamic_cast<UserControlEnumeration*>(setting)) {
      for (UserAction* value : choice->GetOptions()) values.insert(value);
    } else if (auto* edit = dynamic_cast<UserControlEdit*>(setting)) {
      if (edit->GetAction()) values.insert(edit->GetAction());
      for (UserAction* value : edit->GetReplacedActions()) values.insert(value);
    }
  }
  std::set<FeatureConstraint*> constraints;
  for (UserAction* value : values)
    for (FeatureConstraint* constraint : value->GetConstraints()) constraints.insert(constraint);

  while (!settings_.IsEmpty()) {
    UserControl* setting = settings_.GetFirst();
    settings_.Remove(setting);
    delete setting;
  }
  for (UserAction* value : values) delete value;
  for (FeatureConstraint* constraint : constraints) delete constraint;
}

UserControl* Feature::FindUserControl(const AnsiString& name) const {
  for (UserControl* setting : settings_)
    if (setting->GetName() == name) return setting;
  return nullptr;
}
