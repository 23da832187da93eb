#pragma once
// The peripheral palette: the fixed groups and entries of the list bar, of
// which each device shows the entries it has a feature instance for, and the
// record of the restore list that a configuration load leaves.
#include <cstdint>
#include <vector>

#include "platform/core/Text.h"

class FeatureInstance;
class FeatureInstances;
class KRBListBar;

struct PaletteEntry {
  AnsiString caption;
  AnsiString instanceName;
  std::int32_t group;
  std::int32_t image;
};

// The 17 group captions, in panel order.
const std::vector<AnsiString>& PaletteGroups();
// The 75 entries, in the order they are added.
const std::vector<PaletteEntry>& PaletteEntries();

// Group number of the two built-in peripherals, never in the palette.
constexpr std::int32_t kBuiltInGroup = 50;

// One entry of the restore list.
struct PaletteReference {
  std::int32_t group = 0;
  std::int32_t item = 0;
  AnsiString caption;
  FeatureInstance* fi = nullptr;
};

// Appends the entry to its group's panel when the device has the instance.
void AddPaletteEntry(KRBListBar& bar, const PaletteEntry& entry, const FeatureInstances* instances);
// Adds the 17 groups, then the entries the device has.
void FillPalette(KRBListBar& bar, const FeatureInstances* instances);
