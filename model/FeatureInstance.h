#pragma once
// One configured use of a feature: its own clones of the feature's
// settings, the pins it claims and has released, and the conflict lists it
// is in; and the container of all instances, grouped by group name.
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "model/LinkedList.h"
#include "model/ObjectPool.h"
#include "model/Vector.h"
#include "platform/core/Result.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"

class ConflictList;
class Feature;
class PinResource;
class UserControl;
struct PlacedPeripheral;  // the workspace's node of a placed peripheral

class FeatureInstance {
 public:
  // Clones every setting of the feature (when one is given); the clones
  // are held in the reverse of the feature's order and owned by the
  // instance, which makes them in its pool.
  FeatureInstance(const AnsiString& name, const AnsiString& groupName, const AnsiString& instanceText,
                  Feature* feature);
  // Takes back the claims of its settings and deletes its clones.
  ~FeatureInstance();
  FeatureInstance(const FeatureInstance&) = delete;
  FeatureInstance& operator=(const FeatureInstance&) = delete;

  const AnsiString& GetName() const { return name_; }
  const AnsiString& GetGroupName() const { return groupName_; }
  const AnsiString& GetInstanceText() const { return instanceText_; }
  Feature* GetFeature() const { return feature_; }
  PlacedPeripheral* GetPlacedPeripheral() const { return placed_; }
  bool IsAttached() const { return attached_ != 0; }
  bool IsInUse() const { return inUse_ != 0; }
  LinkedList<PinResource>& GetClaimedPins() { return claimedPins_; }
  const LinkedList<PinResource>& GetClaimedPins() const { return claimedPins_; }
  LinkedList<PinResource>& GetReleasedPins() { return releasedPins_; }
  const LinkedList<PinResource>& GetReleasedPins() const { return releasedPins_; }
  LinkedList<UserControl>& GetUserControls() { return settings_; }
  const LinkedList<UserControl>& GetUserControls() const { return settings_; }
  LinkedList<ConflictList>& GetConflicts() { return conflicts_; }
  const LinkedList<ConflictList>& GetConflicts() const { return conflicts_; }
  bool HasConflicts() const { return !conflicts_.IsEmpty(); }

  // The first setting whose name equals the text exactly, or null.
  UserControl* FindUserControl(const AnsiString& name) const;

  // Links the node (attached when not null); null also clears in use.
  void SetPlacedPeripheral(PlacedPeripheral* node);
  void SetAttached(bool flag);
  void SetInUse(bool flag) { inUse_ = flag ? 1 : 0; }
  void RemoveReleasedPin(PinResource* pin) { releasedPins_.Remove(pin); }

  // Both refresh the placed peripheral's icon, at once or, while a
  // ConflictRefresh is open, when it closes.
  void AddConflict(ConflictList* list);
  void RemoveConflict(ConflictList* list);

  // Applies every setting's current value; an attached instance is then in use.
  void Apply();
  // Takes back every claim and returns every setting to its default.
  void Reset();
  // "T"/"F", then each setting's name and value, then "<<done>>".
  HRESULT Save(Stream& stream, bool clearDirty = false);
  // Reads what Save wrote; E_FAIL for an in-use mark other than "T" or
  // "F", a setting the instance lacks or names twice, or a value that is not
  // one of the setting's, with what was wrong in the problem text.
  HRESULT Load(Stream& stream);
  HRESULT Load(Stream& stream, AnsiString& problem);

 private:
  // The copy of a Repository's device copies instances member by member.
  friend class Repository;
  friend class ConflictRefresh;

  ObjectPool pool_;  // first, so that it goes after the clones made in it
  AnsiString name_;
  AnsiString groupName_;
  AnsiString instanceText_;
  Feature* feature_;
  PlacedPeripheral* placed_ = nullptr;
  LinkedList<PinResource> claimedPins_;
  LinkedList<PinResource> releasedPins_;
  LinkedList<UserControl> settings_;
  LinkedList<ConflictList> conflicts_;
  std::uint8_t attached_ = 0;
  std::uint8_t inUse_ = 0;
  bool refreshPending_ = false;
};

// While one is open, an instance whose conflicts change is only noted; when
// the outermost one closes, each noted instance's icon is refreshed once:
// the one changed last comes last, so the output channel ends with the text
// it would have shown had every change refreshed at once. The instance
// given to the outermost one is left out: its caller refreshes it itself.
class ConflictRefresh {
 public:
  explicit ConflictRefresh(FeatureInstance* refreshedByCaller = nullptr);
  ~ConflictRefresh();
  ConflictRefresh(const ConflictRefresh&) = delete;
  ConflictRefresh& operator=(const ConflictRefresh&) = delete;

  // Whether one is open: a change of conflicts now only notes the instance.
  static bool IsOpen();

 private:
  friend class FeatureInstance;
  static void Note(FeatureInstance* instance);
  static void Forget(FeatureInstance* instance);

  bool outermost_;
};

using UserConflictList = LinkedList<ConflictList>;

class FeatureGroup {
 public:
  explicit FeatureGroup(const AnsiString& name) : name_(name) {}
  const AnsiString& GetName() const { return name_; }
  std::int32_t GetCount() const { return count_; }
  void Increment() { ++count_; }

 private:
  AnsiString name_;
  std::int32_t count_ = 0;
};

// Owns its groups and instances; both are kept in order of first adding,
// with an index by name beside each.
class FeatureInstances {
 public:
  FeatureInstances() = default;
  ~FeatureInstances();
  FeatureInstances(const FeatureInstances&) = delete;
  FeatureInstances& operator=(const FeatureInstances&) = delete;

  // Counts the instance in its group (made on first use) and appends it.
  void Add(FeatureInstance* instance);
  // The first instance added with that exact name, or null.
  FeatureInstance* Find(const AnsiString& name) const;
  Vector<FeatureGroup*>& GetGroups() { return groups_; }
  const Vector<FeatureGroup*>& GetGroups() const { return groups_; }
  Vector<FeatureInstance*>& GetInstances() { return instances_; }
  const Vector<FeatureInstance*>& GetInstances() const { return instances_; }

 private:
  Vector<FeatureGroup*> groups_;
  Vector<FeatureInstance*> instances_;
  // Keyed by the group's and the instance's own names, which never change;
  // an instance name added again keeps the first instance.
  std::unordered_map<std::string_view, FeatureGroup*> groupsByName_;
  std::unordered_map<std::string_view, FeatureInstance*> instancesByName_;
};
