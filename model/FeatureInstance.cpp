#include "model/FeatureInstance.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/ControlBinding.h"
#include "model/Feature.h"
#include "model/Resources.h"
#include "model/StreamText.h"
#include "model/UserControl.h"

FeatureInstance::FeatureInstance(const AnsiString& name, const AnsiString& groupName, const AnsiString& instanceText,
                                 Feature* feature)
    : name_(name), groupName_(groupName), instanceText_(instanceText), feature_(feature) {
  if (!feature_) return;
  settings_.Reserve(feature_->GetUserControls().Count());
  for (UserControl* setting : feature_->GetUserControls()) {
    UserControl* clone = setting->Clone(&pool_);
    clone->SetFeatureInstance(this);
    settings_.AddNew(clone);
  }
}

FeatureInstance::~FeatureInstance() {
  ConflictRefresh::Forget(this);
  // Each clone takes back its own claims as it goes; the pins, conflict
  // lists and the node are only listed here.
  placed_ = nullptr;
  attached_ = 0;
  while (!settings_.IsEmpty()) {
    UserControl* setting = settings_.GetFirst();
    settings_.Remove(setting);
    delete setting;
  }
}

UserControl* FeatureInstance::FindUserControl(const AnsiString& name) const {
  for (UserControl* setting : settings_)
    if (setting->GetName() == name) return setting;
  return nullptr;
}

void FeatureInstance::SetPlacedPeripheral(PlacedPeripheral* node) {
  SetAttached(node != nullptr);
  placed_ = node;
}

void FeatureInstance::SetAttached(bool flag) {
  if (!flag) inUse_ = 0;
  attached_ = flag ? 1 : 0;
}

void FeatureInstance::AddConflict(ConflictList* list) {
  conflicts_.Add(list);
  ConflictRefresh::Note(this);
}

void FeatureInstance::RemoveConflict(ConflictList* list) {
  conflicts_.Remove(list);
  ConflictRefresh::Note(this);
}

void FeatureInstance::Apply() {
  {
    // Closed before the instance is in use, as each change saw it.
    ConflictRefresh once;
    for (UserControl* setting : settings_) setting->ApplyCurrent(true);
  }
  if (IsAttached()) SetInUse(true);
}

void FeatureInstance::Reset() {
  ConflictRefresh once;
  for (UserControl* setting : settings_) {
    setting->RemoveAll();
    setting->Reset();
  }
}

HRESULT FeatureInstance::Save(Stream& stream, bool) {
  HRESULT hr = WriteString(stream, IsInUse() ? "T" : "F");
  if (hr != S_OK) return hr;
  for (UserControl* setting : settings_) {
    hr = WriteString(stream, setting->GetName());
    if (hr != S_OK) return hr;
    hr = setting->Save(stream);
    if (hr != S_OK) return hr;
  }
  return WriteString(stream, "<<done>>");
}

HRESULT FeatureInstance::Load(Stream& stream) {
  AnsiString problem;
  return Load(stream, problem);
}

HRESULT FeatureInstance::Load(Stream& stream, AnsiString& problem) {
  AnsiString text;
  HRESULT hr = ReadString(stream, text);
  if (hr != S_OK) return hr;
  if (text != "T" && text != "F") {
    problem = "the in-use mark of " + name_ + " is neither T nor F";
    return E_FAIL;
  }
  SetInUse(text == "T");
  // A save names each setting once: a name that comes again is a record
  // run into the next one's settings.
  std::vector<const UserControl*> read;
  for (;;) {
    hr = ReadString(stream, text);
    if (hr != S_OK) return hr;
    if (text == "<<done>>") return S_OK;
    UserControl* setting = FindUserControl(text);
    if (!setting) {
      problem = name_ + " has no setting " + ShownText(text);
      return E_FAIL;
    }
    if (std::find(read.begin(), read.end(), setting) != read.end()) {
      problem = "the setting " + setting->GetName() + " of " + name_ + " is saved twice";
      return E_FAIL;
    }
    read.push_back(setting);
    AnsiString saved;
    if ((hr = ReadString(stream, saved)) != S_OK) return hr;
    // The setting shows a new value in its bound control itself.
    if (!setting->LoadValue(saved)) {
      problem = "the setting " + setting->GetName() + " of " + name_ + " has no value " + ShownText(saved);
      return E_FAIL;
    }
  }
}

namespace {

// The open refreshes: how deep, the instances noted in order of noting, the
// one changed last, and the one the outermost refresh leaves out.
struct PendingRefresh {
  int depth = 0;
  std::vector<FeatureInstance*> noted;
  FeatureInstance* last = nullptr;
  FeatureInstance* left = nullptr;
};

PendingRefresh& Pending() {
  static PendingRefresh pending;
  return pending;
}

}  // namespace

ConflictRefresh::ConflictRefresh(FeatureInstance* refreshedByCaller) : outermost_(Pending().depth++ == 0) {
  if (outermost_) Pending().left = refreshedByCaller;
}

ConflictRefresh::~ConflictRefresh() {
  PendingRefresh& p = Pending();
  if (--p.depth > 0) return;
  // Taken out first: a refresh may open another.
  std::vector<FeatureInstance*> noted;
  noted.swap(p.noted);
  FeatureInstance* last = std::exchange(p.last, nullptr);
  FeatureInstance* left = std::exchange(p.left, nullptr);
  for (FeatureInstance* instance : noted) instance->refreshPending_ = false;
  for (FeatureInstance* instance : noted)
    if (instance != last && instance != left) UpdatePlacedIcon(instance);
  if (last && last != left) UpdatePlacedIcon(last);
}

bool ConflictRefresh::IsOpen() { return Pending().depth > 0; }

void ConflictRefresh::Note(FeatureInstance* instance) {
  PendingRefresh& p = Pending();
  if (p.depth == 0) {
    UpdatePlacedIcon(instance);
    return;
  }
  if (!instance->refreshPending_) {
    instance->refreshPending_ = true;
    p.noted.push_back(instance);
  }
  p.last = instance;
}

void ConflictRefresh::Forget(FeatureInstance* instance) {
  PendingRefresh& p = Pending();
  if (instance->refreshPending_) p.noted.erase(std::find(p.noted.begin(), p.noted.end(), instance));
  if (p.last == instance) p.last = nullptr;
  if (p.left == instance) p.left = nullptr;
}

FeatureInstances::~FeatureInstances() {
  for (FeatureGroup* group : groups_) delete group;
  for (FeatureInstance* instance : instances_) delete instance;
  groups_.Clear();
  instances_.Clear();
}

void FeatureInstances::Add(FeatureInstance* instance) {
  auto found = groupsByName_.find(instance->GetGroupName());
  FeatureGroup* group = found == groupsByName_.end() ? nullptr : found->second;
  if (!group) {
    group = new FeatureGroup(instance->GetGroupName());
    groups_.Add(group);
    groupsByName_.emplace(group->GetName(), group);
  }
  group->Increment();
  const std::uint32_t before = instances_.Size();
  instances_.Add(instance);
  if (instances_.Size() > before) instancesByName_.try_emplace(instance->GetName(), instance);
}

FeatureInstance* FeatureInstances::Find(const AnsiString& name) const {
  auto found = instancesByName_.find(name);
  return found == instancesByName_.end() ? nullptr : found->second;
}
