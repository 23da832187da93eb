#pragma once
// Helpers of the builtins tests: the instruction clock and the family flag
// set for one test, and short ways to reach an instance's settings.
#include <gtest/gtest.h>

#include <string>

#include "builtins/DspFamily.h"
#include "builtins/InstructionClock.h"
#include "model/FeatureInstance.h"
#include "model/UserControl.h"
#include "testsupport/ModelFixture.h"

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

// A 16-bit register with its bit fields.
inline RegisterSpec Register16(const std::string& name, std::vector<FieldSpec> fields,
                               const std::string& por = "0000000000000000") {
  RegisterSpec spec;
  spec.name = name;
  spec.por = por;
  spec.fields = std::move(fields);
  return spec;
}

// The present value of a bit field: its register's claimed bits over the
// power-on value, at the field's place.
inline std::uint32_t FieldValue(const std::string& name) {
  BitField* field = GetRepository()->FindBitField(name);
  if (!field || !field->GetRegister()) return 0xDEADBEEF;
  RegisterBits value(16);
  field->GetRegister()->GetInitValue(value);
  return value.GetField(field->GetLowestBit(), field->GetHighestBit());
}
