#pragma once
// The features that Repositories share once one was copied from another
// (see Repository::CopyDeviceFrom).
#include <algorithm>
#include <vector>

#include "model/Feature.h"
#include "model/Repository.h"

struct Repository::SharedFeatures {
  explicit SharedFeatures(const LinkedList<Feature>& list) : features(list.begin(), list.end()) {
    std::sort(features.begin(), features.end());
  }
  ~SharedFeatures() {
    for (Feature* feature : features) delete feature;
  }
  SharedFeatures(const SharedFeatures&) = delete;
  SharedFeatures& operator=(const SharedFeatures&) = delete;

  bool Holds(const Feature* feature) const {
    return std::binary_search(features.begin(), features.end(), feature);
  }

  std::vector<Feature*> features;  // sorted by address
};
