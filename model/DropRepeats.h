#pragma once
// Sorts pointers by address and drops repeats: each object once, in the
// order a set of them would visit, for freeing things that several lists
// may share.
#include <algorithm>
#include <functional>
#include <vector>

template <typename T>
void DropRepeats(std::vector<T*>& items) {
  std::sort(items.begin(), items.end(), std::less<T*>());
  items.erase(std::unique(items.begin(), items.end()), items.end());
}
