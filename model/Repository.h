#pragma once
// The one in-memory store of the loaded device and the user's
// configuration: the interrupt, pin and register resources, the feature
// instances, the features, the device data, the wrapped host project and
// a modified flag. Reached through GetRepository.
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "model/DeviceInfo.h"
#include "model/Feature.h"
#include "model/FeatureInstance.h"
#include "model/LinkedList.h"
#include "model/ObjectPool.h"
#include "model/RegisterInfo.h"
#include "model/ResourceList.h"
#include "model/Resources.h"
#include "platform/core/Text.h"

class TavroProject;

class Repository {
 public:
  Repository();
  // Frees everything it holds, in an order that leaves nothing dangling:
  // the instances are detached and their claims taken back, then the
  // instances (with their clones), the resources (the registers with their
  // bit fields) and the features (with their settings, values and
  // constraints).
  ~Repository();
  Repository(const Repository&) = delete;
  Repository& operator=(const Repository&) = delete;

  // Fills this Repository, which holds no device yet, with a copy of the
  // device of the prepared one, as a load and the built-ins leave it: the
  // resources with their descriptions and bit fields, the instances with
  // their settings' values and claims, the device data and the modified
  // flag. The copy's instances are detached (a copy has no workspace). The
  // features, with their settings, values and constraints, are not copied
  // but shared: nothing changes them once a device is loaded, and they go
  // with the last Repository that shares them. False, with nothing changed,
  // when this Repository already holds a device, or the prepared one holds
  // what a copy cannot take (a placed peripheral, a claim of a feature's own
  // setting, a claim of an unknown kind). Defined in RepositoryCopy.cpp.
  bool CopyDeviceFrom(Repository& prepared);

  // Each replaces the current list by a new one and returns it; a list
  // whose allocation failed is empty.
  FeatureInstances* CreateFeatureInstances();
  ResourceList<InterruptResource>* CreateInterrupts(std::uint32_t n);
  ResourceList<PinResource>* CreatePins(std::uint32_t n);
  ResourceList<RegisterResource>* CreateRegisters(std::uint32_t n);

  ResourceList<InterruptResource>* GetInterrupts() const { return interrupts_; }
  ResourceList<PinResource>* GetPins() const { return pins_; }
  ResourceList<RegisterResource>* GetRegisters() const { return registers_; }
  // Room for the bit fields of the register list, made with the list and
  // freed with it once its fields were deleted.
  ObjectPool& GetRegisterRoom() { return *registerRoom_; }
  FeatureInstances* GetFeatureInstances() const { return instances_; }
  // The features; the Repository owns every feature added here.
  LinkedList<Feature>& GetFeatures() { return features_; }
  DeviceInfo& GetDeviceInfo() { return device_; }
  void SetProject(TavroProject* project) { project_ = project; }
  TavroProject* GetProject() const { return project_; }
  void SetModified(bool flag) { modified_ = flag ? 1 : 0; }
  bool IsModified() const { return modified_ != 0; }

  // Exact, case-sensitive look-ups; the first match wins, null when none.
  InterruptResource* FindInterrupt(const AnsiString& name) const;
  // Matches the pins' aliases (not their own names).
  PinResource* FindPin(const AnsiString& name) const;
  RegisterResource* FindRegister(const AnsiString& name) const;
  BitField* FindBitField(const AnsiString& name) const;
  Feature* FindFeature(const AnsiString& name) const;
  FeatureInstance* FindFeatureInstance(const AnsiString& name) const;

 private:
  // The features that Repositories share after a copy; the last to go
  // deletes them.
  struct SharedFeatures;

  // Takes back every claim of every instance (before resources go away).
  void ReleaseAllClaims();
  // The number of bit fields the registers list now.
  std::uint32_t CountBitFields() const;

  // The bit fields by name, first in visiting order, for FindBitField. The
  // load adds fields straight into the registers' lists, so the index is
  // built on a look-up and built again when the register list or the
  // number of fields it was built for has changed; fields are only deleted
  // with their register list.
  struct BitFieldIndex {
    const ResourceList<RegisterResource>* registers = nullptr;
    std::uint32_t count = 0;
    std::unordered_map<std::string_view, BitField*> byName;
  };

  ResourceList<InterruptResource>* interrupts_ = nullptr;
  ResourceList<PinResource>* pins_ = nullptr;
  ResourceList<RegisterResource>* registers_ = nullptr;
  std::unique_ptr<ObjectPool> registerRoom_ = std::make_unique<ObjectPool>();
  FeatureInstances* instances_ = nullptr;
  mutable BitFieldIndex bitFieldIndex_;
  FeatureList features_;
  std::shared_ptr<SharedFeatures> sharedFeatures_;  // null: the features are this Repository's own
  DeviceInfo device_;
  TavroProject* project_ = nullptr;
  std::uint8_t modified_ = 0;
};

// Creates the Repository with empty lists when there is none; returns it.
Repository* GetOrCreateRepository();
// The Repository, or null before creation and after deletion.
Repository* GetRepository();
// Deletes the Repository, when there is one.
void DeleteRepository();
