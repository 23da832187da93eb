#pragma once
// Helpers of the builtins tests: the instruction clock and the family flag
// set for one test, and short ways to reach an instance's settings.
#include <gtest/gtest.h>

#include <string>

#include "builtins/DspFamily.h"
#include "builtins/InstructionClock.h"
#include "model/FeatureInstance.h"
#include "model/UserControl.h"

class ScopedFcy {
 public:
  explicit ScopedFcy(double megahertz) : old_(GetFcy()) { SetFcy(megahertz); }
  ~ScopedFcy() { SetFcy(old_); }
  ScopedFcy(const ScopedFcy&) = delete;
  ScopedFcy& operator=(const ScopedFcy&) = delete;

 private:
  double old_;
};

class ScopedDspFamily {
 public:
  explicit ScopedDspFamily(bool dsp) : old_(IsDspFamily()) { SetDspFamily(dsp); }
  ~ScopedDspFamily() { SetDspFamily(old_); }
  ScopedDspFamily(const ScopedDspFamily&) = delete;
  ScopedDspFamily& operator=(const ScopedDspFamily&) = delete;

 private:
  bool old_;
};

inline UserControlEdit* EditOf(FeatureInstance* instance, const std::string& name) {
  return dynamic_cast<UserControlEdit*>(instance->FindUserControl(name));
}

inline UserControlEnumeration* ChoiceOf(FeatureInstance* instance, const std::string& name) {
  return dynamic_cast<UserControlEnumeration*>(instance->FindUserControl(name));
}

inline std::string TextOf(FeatureInstance* instance, const std::string& name) {
  UserControlEdit* edit = EditOf(instance, name);
  return edit ? edit->GetText() : "<none>";
}

inline void SetText(FeatureInstance* instance, const std::string& name, const std::string& text) {
  UserControlEdit* edit = EditOf(instance, name);
  ASSERT_NE(edit, nullptr) << name;
  edit->SetText(text);
}

// Selects the value with that name in the instance's choice.
inline void Select(FeatureInstance* instance, const std::string& name, const std::string& value) {
  UserControlEnumeration* choice = ChoiceOf(instance, name);
  ASSERT_NE(choice, nullptr) << name;
  ASSERT_NE(choice->FindValue(value), nullptr) << name << " has no value " << value;
  choice->SetValue(choice->FindValue(value));
}
