#pragma once
// Settings of a feature: a choice among named values (UserControlEnumeration)
// or a free text (UserControlEdit). Each value is a UserAction holding the
// constraints applied while it is selected. Instances work on clones that
// share the feature's values and constraints, and the setting's definition.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "model/LinkedList.h"
#include "model/ObjectPool.h"
#include "platform/core/Result.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"
#include "platform/forms/Controls.h"

class Claimant;
class FeatureConstraint;
class FeatureInstance;
class UserControl;
class UserControlEdit;

// What the text of an edit setting must be for the calculator or the
// register field that reads it. The installers of the calculators give one
// to the setting's value; a setting without one takes any text.
class TextRule {
 public:
  virtual ~TextRule() = default;
  // The message for a typed text that cannot be used, naming the field and
  // what it accepts; none when the text is usable.
  virtual std::optional<AnsiString> Refusal(const UserControlEdit& setting, const AnsiString& text) const = 0;
  // Whether a saved text is one of the setting's values: of the rule's kind
  // (a number, hexadecimal digits) within the rule's own bounds (a range,
  // the field's bits); limits that the clock or other settings decide are
  // left to the calculation.
  virtual bool Readable(const AnsiString& text) const = 0;
  // The setting whose value the rule judges a text in (the baud rate's
  // unit), none when it judges the text alone: a change of that value asks
  // for the unchanged text to be judged again.
  virtual UserControl* JudgedIn(const UserControlEdit&) const { return nullptr; }
};

// One value of a setting with the constraints it applies. The constraints
// are listed, not owned: the feature owns them.
class UserAction : public Pooled {
 public:
  explicit UserAction(std::string_view name);
  virtual ~UserAction();
  UserAction(const UserAction&) = delete;
  UserAction& operator=(const UserAction&) = delete;

  const AnsiString& GetName() const { return name_; }
  const AnsiString& GetText() const { return text_; }
  void SetText(const AnsiString& text) { text_ = text; }
  LinkedList<FeatureConstraint>& GetConstraints() { return constraints_; }
  const LinkedList<FeatureConstraint>& GetConstraints() const { return constraints_; }

  // Applies every constraint (in list order) when force is true or the
  // constraint asks to be applied always; the result of the last one
  // applied, false when none was.
  bool Apply(bool force, UserControl* control);
  // Releases every constraint's claims made through the setting.
  void Release(UserControl* control);

  // The rule of the edit texts of the settings whose value this is; shared
  // by every clone, as the constraints are.
  const TextRule* GetTextRule() const { return rule_.get(); }
  const std::shared_ptr<const TextRule>& GetSharedTextRule() const { return rule_; }
  void SetTextRule(std::shared_ptr<const TextRule> rule) { rule_ = std::move(rule); }

  // Appends the value the first time only, so that the feature's teardown
  // collects each value once though several settings list it.
  void CollectOnce(std::vector<UserAction*>& values) {
    if (!std::exchange(collected_, true)) values.push_back(this);
  }

 private:
  AnsiString name_;
  LinkedList<FeatureConstraint> constraints_;
  AnsiString text_;
  std::shared_ptr<const TextRule> rule_;
  bool collected_ = false;
};

// The parts of a setting that its clones share and that no instance
// changes: the names, the type, the caption and a choice's values in
// visiting order. A setting that changes one of them while a clone shares
// its definition takes a copy of its own first.
struct SettingDefinition {
  AnsiString name;
  AnsiString groupName;
  AnsiString caption;
  LinkedList<UserAction> values;
  std::uint8_t type = 0;
};

class UserControl : public Pooled, private TFreeNotifiable {
 public:
  // Setting types: the dialog control that shows the setting.
  static constexpr std::uint8_t TypeComboBox = 1;
  static constexpr std::uint8_t TypeCheckBox = 2;   // values "enable" and "disable"
  static constexpr std::uint8_t TypeEdit = 3;
  static constexpr std::uint8_t TypeChoice = 4;     // never made; treated as a choice
  static constexpr std::uint8_t TypeNoControl = 5;

  // The definition is made in the pool when one is given: the pool must
  // outlive every clone of the setting.
  UserControl(AnsiString name, const AnsiString& groupName, std::uint8_t type, ObjectPool* pool = nullptr);
  // Shares the definition; copies the flags and the owner; no claimants and
  // no bound control.
  UserControl(const UserControl& other);
  UserControl& operator=(const UserControl&) = delete;
  // Takes back the claims still made through this setting.
  ~UserControl() override;

  // The copy an instance works on, made in the pool when one is given.
  virtual UserControl* Clone(ObjectPool* pool = nullptr) const = 0;
  virtual bool Apply(bool force, UserControl* control) = 0;
  virtual void RemoveAll() = 0;
  virtual void Reset() = 0;
  virtual UserAction* CurrentValue() const { return nullptr; }
  // Appends the values the setting lists that no setting appended before,
  // for the feature that owns them to delete; none by default.
  virtual void CollectValues(std::vector<UserAction*>&) const {}
  // Reads the saved value: E_FAIL when it is not one of the setting's
  // values (a value name it lacks, a text its rule cannot read), which then
  // stays as it was.
  HRESULT Load(Stream& stream);
  virtual HRESULT Save(Stream& stream) = 0;
  // Takes a saved value; false (and nothing changed) when it is not one of
  // the setting's values.
  virtual bool LoadValue(const AnsiString& saved) = 0;

  const AnsiString& GetName() const { return definition_->name; }
  const AnsiString& GetGroupName() const { return definition_->groupName; }
  std::uint8_t GetType() const { return definition_->type; }
  const AnsiString& GetCaption() const { return definition_->caption; }
  bool IsEditable() const { return editable_ != 0; }
  bool IsEnabled() const { return enabled_ != 0; }
  bool IsVisible() const { return visible_ != 0; }
  FeatureInstance* GetFeatureInstance() const { return owner_; }
  // The bound dialog control; null when none is bound or it was destroyed.
  TControl* GetControl() const { return control_; }
  LinkedList<Claimant>& GetClaimants() { return claimants_; }
  const LinkedList<Claimant>& GetClaimants() const { return claimants_; }

  void SetCaption(AnsiString caption) { OwnDefinition().caption = std::move(caption); }
  void SetEditable(bool flag) { editable_ = flag ? 1 : 0; }
  void SetEnabled(bool flag) { enabled_ = flag ? 1 : 0; }
  void SetVisible(bool flag) { visible_ = flag ? 1 : 0; }
  void SetFeatureInstance(FeatureInstance* owner) { owner_ = owner; }
  // Binds the control (null unbinds); the binding ends by itself when the
  // control is destroyed.
  void SetControl(TControl* control);

  // The first claimant made through this setting by the constraint, or null.
  Claimant* FindClaimant(const FeatureConstraint* constraint) const;
  void AddClaimant(Claimant* claimant);
  void RemoveClaimant(Claimant* claimant);

  bool ApplyCurrent(bool force) { return Apply(force, this); }
  // Takes back every claim still made through this setting, whatever value
  // made it: each resource drops and re-checks it, and it is deleted.
  void ReleaseClaimants();

 private:
  void ComponentFreed(TComponent* component) override;

 protected:
  // A changed value reaches the bound control, in whichever dialog it
  // stands, so that no dialog later writes back a value it no longer holds.
  void ShowInControl();
  const SettingDefinition& Definition() const { return *definition_; }
  // The definition to change: this setting's own, copied first when a
  // clone shares it.
  SettingDefinition& OwnDefinition();

 private:
  std::shared_ptr<SettingDefinition> definition_;
  LinkedList<Claimant> claimants_;
  std::uint8_t editable_ = 1;
  std::uint8_t enabled_ = 1;
  std::uint8_t visible_ = 1;
  FeatureInstance* owner_ = nullptr;
  TControl* control_ = nullptr;
};

using UserControlList = LinkedList<UserControl>;

class UserControlEnumeration : public UserControl {
 public:
  UserControlEnumeration(AnsiString name, const AnsiString& groupName, std::uint8_t type,
                         ObjectPool* pool = nullptr);
  UserControlEnumeration(const UserControlEnumeration& other) = default;
  ~UserControlEnumeration() override;

  UserControl* Clone(ObjectPool* pool = nullptr) const override;
  bool Apply(bool force, UserControl* control) override;
  void RemoveAll() override;
  void Reset() override;
  UserAction* CurrentValue() const override { return current_; }
  void CollectValues(std::vector<UserAction*>& values) const override;
  HRESULT Save(Stream& stream) override;
  bool LoadValue(const AnsiString& saved) override;

  // Adds the value at index 0 (a value already listed is refused); the
  // first value added becomes the current value.
  void AddValue(UserAction* value);
  // Releases the old value's claims and selects the value when it is one of
  // this setting's; selecting the current value does nothing.
  void SetValue(UserAction* value);
  void SetByIndex(std::int32_t index);
  UserAction* FindValue(const AnsiString& name) const;
  // The value at an index of the visiting order, or null.
  UserAction* GetValueAt(std::int32_t index) const;
  std::int32_t GetSelectedIndex() const { return currentIndex_; }
  const LinkedList<UserAction>& GetOptions() const { return Definition().values; }

 private:
  UserAction* current_ = nullptr;
  std::int32_t currentIndex_ = -1;
};

class UserControlEdit : public UserControl {
 public:
  UserControlEdit(AnsiString name, const AnsiString& groupName, std::uint8_t type, ObjectPool* pool = nullptr);
  // Same text, action and default text (so that Reset of an instance's
  // clone returns to the feature's default).
  UserControlEdit(const UserControlEdit& other);
  ~UserControlEdit() override;

  UserControl* Clone(ObjectPool* pool = nullptr) const override;
  bool Apply(bool force, UserControl* control) override;
  void RemoveAll() override;
  void Reset() override;
  UserAction* CurrentValue() const override { return action_; }
  void CollectValues(std::vector<UserAction*>& values) const override;
  HRESULT Save(Stream& stream) override;
  bool LoadValue(const AnsiString& saved) override;

  // Stores the text; the first non-empty text becomes the default text.
  void SetText(const AnsiString& text);
  // Stores the text as the setting's default too, which Reset restores.
  void SetDefaultText(const AnsiString& text);
  // The message for a typed text that the calculator or register field
  // reading this setting cannot use; none when it can (or no rule is set).
  std::optional<AnsiString> Refusal(const AnsiString& text) const;
  // The setting whose value the rule judges this setting's text in; none
  // when no rule is set or it judges the text alone.
  UserControl* JudgedIn() const;
  const AnsiString& GetText() const { return text_; }
  const AnsiString& GetDefaultText() const { return defaultText_; }
  UserAction* GetAction() const { return action_; }
  // The action becomes the setting's; an action it replaces stays listed
  // in GetReplacedActions so that the feature can release it.
  void SetAction(UserAction* action);
  const LinkedList<UserAction>& GetReplacedActions() const { return replaced_; }

 private:
  AnsiString text_;
  UserAction* action_ = nullptr;
  AnsiString defaultText_;
  LinkedList<UserAction> replaced_;
};
