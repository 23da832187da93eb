#include "model/UserControl.h"

#include <utility>

#include "model/Constraints.h"
#include "model/ControlBinding.h"
#include "model/Repository.h"
#include "model/Resources.h"
#include "model/StreamText.h"

namespace {

void MarkRepositoryModified() {
  if (Repository* repository = GetRepository()) repository->SetModified(true);
}

}  // namespace

UserAction::UserAction(std::string_view name) : name_(name) {}

UserAction::~UserAction() = default;

bool UserAction::Apply(bool force, UserControl* control) {
  bool result = false;
  for (FeatureConstraint* constraint : constraints_)
    if (force || constraint->IsApplyAlways()) result = constraint->Apply(control);
  return result;
}

void UserAction::Release(UserControl* control) {
  for (FeatureConstraint* constraint : constraints_) constraint->Release(control);
}

UserControl::UserControl(AnsiString name, const AnsiString& groupName, std::uint8_t type, ObjectPool* pool)
    : definition_(pool ? std::allocate_shared<SettingDefinition>(PoolAllocator<SettingDefinition>(*pool))
                       : std::make_shared<SettingDefinition>()) {
  definition_->name = std::move(name);
  definition_->groupName = groupName;
  definition_->type = type;
}

UserControl::UserControl(const UserControl& other)
    : TFreeNotifiable(),
      definition_(other.definition_),
      editable_(other.editable_),
      enabled_(other.enabled_),
      visible_(other.visible_),
      owner_(other.owner_) {}

UserControl::~UserControl() {
  SetControl(nullptr);
  // No resource may keep a claimant whose setting is gone.
  ReleaseClaimants();
}

void UserControl::ReleaseClaimants() {
  while (!claimants_.IsEmpty()) {
    Claimant* claimant = claimants_.GetFirst();
    RemoveClaimant(claimant);
    if (ResourceType* resource = claimant->GetResource()) {
      resource->RemoveClaimant(claimant);
      resource->CheckConflicts();
    }
    delete claimant;
  }
}

void UserControl::SetControl(TControl* control) {
  if (control_ == control) return;
  if (control_) control_->RemoveFreeNotification(this);
  control_ = control;
  if (control_) control_->FreeNotification(this);
}

void UserControl::ComponentFreed(TComponent* component) {
  if (component == control_) control_ = nullptr;
}

void UserControl::ShowInControl() { refreshBoundControl(this); }

SettingDefinition& UserControl::OwnDefinition() {
  if (definition_.use_count() > 1) definition_ = std::make_shared<SettingDefinition>(*definition_);
  return *definition_;
}

HRESULT UserControl::Load(Stream& stream) {
  AnsiString saved;
  HRESULT hr = ReadString(stream, saved);
  if (hr == S_OK && !LoadValue(saved)) hr = E_FAIL;
  return hr;
}

Claimant* UserControl::FindClaimant(const FeatureConstraint* constraint) const {
  for (Claimant* claimant : claimants_)
    if (claimant->GetConstraint() == constraint) return claimant;
  return nullptr;
}

void UserControl::AddClaimant(Claimant* claimant) {
  if (claimants_.Add(claimant)) claimant->SetUserControl(this);
}

void UserControl::RemoveClaimant(Claimant* claimant) {
  if (claimants_.Remove(claimant)) claimant->SetUserControl(nullptr);
}

UserControlEnumeration::UserControlEnumeration(AnsiString name, const AnsiString& groupName, std::uint8_t type,
                                               ObjectPool* pool)
    : UserControl(std::move(name), groupName, type, pool) {}

UserControlEnumeration::~UserControlEnumeration() = default;

UserControl* UserControlEnumeration::Clone(ObjectPool* pool) const {
  return pool ? new (*pool) UserControlEnumeration(*this) : new UserControlEnumeration(*this);
}

bool UserControlEnumeration::Apply(bool force, UserControl* control) {
  return current_ ? current_->Apply(force, control) : true;
}

void UserControlEnumeration::CollectValues(std::vector<UserAction*>& values) const {
  for (UserAction* value : GetOptions()) value->CollectOnce(values);
}

void UserControlEnumeration::RemoveAll() {
  for (UserAction* value : GetOptions()) value->Release(this);
}

void UserControlEnumeration::Reset() { SetByIndex(0); }

bool UserControlEnumeration::LoadValue(const AnsiString& saved) {
  UserAction* value = FindValue(saved);
  if (!value) return false;
  SetValue(value);
  return true;
}

HRESULT UserControlEnumeration::Save(Stream& stream) {
  return WriteString(stream, current_ ? current_->GetName() : AnsiString());
}

void UserControlEnumeration::AddValue(UserAction* value) {
  if (!OwnDefinition().values.Add(value)) return;
  // The new value is index 0: the current one moved down by one.
  if (current_) ++currentIndex_;
  if (!current_) SetValue(value);
}

void UserControlEnumeration::SetValue(UserAction* value) {
  if (value == current_) return;
  if (current_) current_->Release(this);
  std::int32_t index = 0;
  for (UserAction* candidate : GetOptions()) {
    if (candidate == value) {
      current_ = value;
      currentIndex_ = index;
      MarkRepositoryModified();
      ShowInControl();
      return;
    }
    ++index;
  }
}

void UserControlEnumeration::SetByIndex(std::int32_t index) { SetValue(GetValueAt(index)); }

UserAction* UserControlEnumeration::FindValue(const AnsiString& name) const {
  for (UserAction* value : GetOptions())
    if (value->GetName() == name) return value;
  return nullptr;
}

UserAction* UserControlEnumeration::GetValueAt(std::int32_t index) const {
  if (index < 0) return nullptr;
  for (UserAction* value : GetOptions())
    if (index-- == 0) return value;
  return nullptr;
}

UserControlEdit::UserControlEdit(AnsiString name, const AnsiString& groupName, std::uint8_t type, ObjectPool* pool)
    : UserControl(std::move(name), groupName, type, pool) {}

UserControlEdit::UserControlEdit(const UserControlEdit& other)
    : UserControl(other), text_(other.text_), action_(other.action_), defaultText_(other.defaultText_) {}

UserControlEdit::~UserControlEdit() = default;

UserControl* UserControlEdit::Clone(ObjectPool* pool) const {
  return pool ? new (*pool) UserControlEdit(*this) : new UserControlEdit(*this);
}

bool UserControlEdit::Apply(bool force, UserControl* control) {
  return action_ ? action_->Apply(force, control) : true;
}

void UserControlEdit::CollectValues(std::vector<UserAction*>& values) const {
  if (action_) action_->CollectOnce(values);
  for (UserAction* value : replaced_) value->CollectOnce(values);
}

void UserControlEdit::RemoveAll() {
  if (action_) action_->Release(this);
}

void UserControlEdit::Reset() { SetText(defaultText_); }

bool UserControlEdit::LoadValue(const AnsiString& saved) {
  const TextRule* rule = action_ ? action_->GetTextRule() : nullptr;
  // The text the setting holds is taken as it is, as an untouched edit is
  // written back: a default need not be one the rule would let be typed.
  if (rule && saved != text_ && !rule->Readable(saved)) return false;
  SetText(saved);
  return true;
}

std::optional<AnsiString> UserControlEdit::Refusal(const AnsiString& text) const {
  const TextRule* rule = action_ ? action_->GetTextRule() : nullptr;
  return rule ? rule->Refusal(*this, text) : std::nullopt;
}

UserControl* UserControlEdit::JudgedIn() const {
  const TextRule* rule = action_ ? action_->GetTextRule() : nullptr;
  return rule ? rule->JudgedIn(*this) : nullptr;
}

HRESULT UserControlEdit::Save(Stream& stream) { return WriteString(stream, text_); }

void UserControlEdit::SetText(const AnsiString& text) {
  if (text == text_) return;
  text_ = text;
  if (defaultText_.empty() && !text.empty()) defaultText_ = text;
  MarkRepositoryModified();
  ShowInControl();
}

void UserControlEdit::SetDefaultText(const AnsiString& text) {
  defaultText_ = text;
  SetText(text);
}

void UserControlEdit::SetAction(UserAction* action) {
  if (action_ && action_ != action) replaced_.Add(action_);
  action_ = action;
}
