#pragma once
// Builds a small device in memory for tests: a fresh Repository with the
// pins, registers and interrupts given, features with settings whose values
// claim pins and register bit fields, and instances of those features. Every
// message box shown meanwhile is recorded (and answered OK) instead of
// being printed. Building leaves the Repository's modified flag false.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Constraints.h"
#include "model/ControlBinding.h"
#include "model/Feature.h"
#include "model/FeatureInstance.h"
#include "model/Repository.h"
#include "model/UserControl.h"
#include "platform/core/MessageBox.h"

struct PinSpec {
  std::string name;                  // the pin's own name
  std::vector<std::string> aliases{};  // the names claims find it by
  int number = 0;
};

struct FieldSpec {
  std::string name;  // full bit-field name, e.g. "i1_ON"
  std::uint32_t mask;
};

struct RegisterSpec {
  std::string name;
  std::string por;  // power-on text, most significant bit first
  std::vector<FieldSpec> fields;
  std::string group = "SFR";
  std::string address{};
};

struct InterruptSpec {
  std::string name;
  int number = 0;
  std::string source{};
};

// One claim made by a value: a pin with a direction or a bit field with a
// constant value.
struct ClaimSpec {
  enum class Kind { Pin, Register };
  Kind kind;
  std::string name;
  std::uint32_t value;  // the direction of a pin claim

  static ClaimSpec Pin(const std::string& name, std::uint8_t direction) { return {Kind::Pin, name, direction}; }
  static ClaimSpec Register(const std::string& name, std::uint32_t value) {
    return {Kind::Register, name, value};
  }
};

struct ValueSpec {
  std::string name;
  std::string text;  // display text
  std::vector<ClaimSpec> claims{};
};

class ModelFixture {
 public:
  // Replaces any Repository by a fresh one.
  ModelFixture();
  ~ModelFixture();
  ModelFixture(const ModelFixture&) = delete;
  ModelFixture& operator=(const ModelFixture&) = delete;

  Repository& Repo() const { return *GetRepository(); }
  RecordingMessageSink& Messages() { return messages_; }

  // Each replaces the Repository's list by the resources given, in order.
  void SetPins(const std::vector<PinSpec>& pins);
  void SetRegisters(const std::vector<RegisterSpec>& registers);
  void SetInterrupts(const std::vector<InterruptSpec>& interrupts);

  // A feature owned by the Repository.
  Feature* AddFeature(const std::string& name);
  // A choice of the feature. Values are added in the order given, so the
  // first one given is current and the last one given has index 0.
  UserControlEnumeration* AddChoice(Feature* feature, const std::string& name, std::uint8_t type,
                                    const std::vector<ValueSpec>& values);
  // An enable/disable choice (type 2); "disable" is current.
  UserControlEnumeration* AddCheck(Feature* feature, const std::string& name, const std::vector<ClaimSpec>& enable,
                                   const std::vector<ClaimSpec>& disable = {});
  // A text setting (type 3) whose action makes the claims given.
  UserControlEdit* AddEdit(Feature* feature, const std::string& name, const std::string& text,
                           const std::vector<ClaimSpec>& claims = {});
  // An instance named feature name + designator, in the feature's group.
  FeatureInstance* AddInstance(Feature* feature, const std::string& designator);

  // A value with the claims given, not yet added to any setting.
  static UserAction* MakeValue(const ValueSpec& spec);

  // The texts of the messages shown so far, "caption: text" each.
  std::vector<std::string> MessageTexts() const;

 private:
  RecordingMessageSink messages_;
};

// Stands in for the workspace: records the icon states the model asks it to
// show and answers palette ids. Installs itself for its lifetime.
class RecordingPlacedPeripheralHost : public PlacedPeripheralHost {
 public:
  RecordingPlacedPeripheralHost() { previous_ = SetPlacedPeripheralHost(this); }
  ~RecordingPlacedPeripheralHost() override { SetPlacedPeripheralHost(previous_); }
  RecordingPlacedPeripheralHost(const RecordingPlacedPeripheralHost&) = delete;
  RecordingPlacedPeripheralHost& operator=(const RecordingPlacedPeripheralHost&) = delete;

  void SetIconState(int state, PlacedPeripheral* node) override { states.push_back({node, state}); }
  void GetPaletteIds(const PlacedPeripheral*, int& group, int& item) override {
    group = paletteGroup;
    item = paletteItem;
  }

  std::vector<std::pair<PlacedPeripheral*, int>> states;
  int paletteGroup = 0;
  int paletteItem = 0;

 private:
  PlacedPeripheralHost* previous_;
};
