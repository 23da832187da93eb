#pragma once
// What the developer views show of the loaded model, as text: the items of
// the repository view's lists and device tree, and of the feature view's
// settings tree, conflicts, claims and pins. Everything is only read.
#include <vector>

#include "model/Repository.h"
#include "platform/forms/ComCtrls.h"

using ViewLines = std::vector<AnsiString>;

// The repository view. Without a Repository the three lists of features,
// instances and groups read "BAD" and "REPOSITORY".
ViewLines FeatureListLines(Repository* repository);
// Each instance's name, then " " + its feature's name (" NO FEATURE").
ViewLines InstanceListLines(Repository* repository);
ViewLines GroupListLines(Repository* repository);
ViewLines PinListLines(const Repository& repository);
ViewLines IntListLines(const Repository& repository);
ViewLines RegListLines(const Repository& repository);
// Status panel 0: "modified" or "clean"; empty without a Repository.
AnsiString ModifiedText(const Repository* repository);
void FillDeviceTree(TTreeNodes& tree, DeviceInfo& device);

// The feature view of one instance.
void FillControlsTree(TTreeNodes& tree, const FeatureInstance& instance);
ViewLines ConflictLines(const FeatureInstance& instance);
ViewLines ClaimLines(const FeatureInstance& instance);
ViewLines PinNames(const LinkedList<PinResource>& pins);
