#include "model/Feature.h"

#include <vector>

#include "model/Constraints.h"

Feature::Feature(const AnsiString& name) : name_(name) {}

Feature::~Feature() {
  // Values and constraints may be shared between settings of the feature:
  // collect each once, then delete settings, values and constraints.
  // Room for a few values a setting and a claim or two a value, so that
  // the arrays rarely grow on the way.
  std::vector<UserAction*> values;
  values.reserve(4 * static_cast<std::size_t>(settings_.Count()));
  for (UserControl* setting : settings_) setting->CollectValues(values);
  std::vector<FeatureConstraint*> constraints;
  constraints.reserve(2 * values.size());
  for (UserAction* value : values)
    for (FeatureConstraint* constraint : value->GetConstraints()) constraint->CollectOnce(constraints);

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

bool FeatureList::Add(Feature* feature) {
  if (!LinkedList<Feature>::Add(feature)) return false;
  if (!feature) return true;
  // The newest comes first in the list, so it is the one found.
  Named& named = byName_.try_emplace(feature->GetName(), Named{feature, 0}).first->second;
  named.first = feature;
  ++named.count;
  return true;
}

bool FeatureList::Remove(Feature* feature) {
  if (!LinkedList<Feature>::Remove(feature)) return false;
  if (!feature) return true;
  auto found = byName_.find(feature->GetName());
  if (found == byName_.end()) return true;
  const std::uint32_t count = found->second.count - 1;
  const bool keyedHere = found->first.data() == feature->GetName().data();
  if (count == 0) {
    byName_.erase(found);
  } else if (found->second.first == feature || keyedHere) {
    // The first of the same name in visiting order is found from now on,
    // keyed by its own name.
    byName_.erase(found);
    for (Feature* other : *this)
      if (other && other->GetName() == feature->GetName()) {
        byName_.emplace(other->GetName(), Named{other, count});
        break;
      }
  } else {
    found->second.count = count;
  }
  return true;
}

Feature* FeatureList::Find(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second.first;
}
