#pragma once
// What the configuration dialogs need of the workspace that holds the
// placed peripherals. The dialogs sit below the workspace, so it installs
// its implementation while it lives, as it installs the placed-peripheral
// host of the binding functions.
#include "platform/core/Text.h"

struct PlacedPeripheral;

class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // Writes the bound controls back when readControls, applies the node's
  // instance, refreshes its icon state and pin markers. False without an
  // instance or when the pins cannot be shown.
  virtual bool ApplyFeature(PlacedPeripheral* node, bool readControls) = 0;
  // The icon state from the instance's conflicts, and its pin markers.
  virtual void UpdateErrorState(PlacedPeripheral* node) = 0;
  virtual bool RedrawPins(PlacedPeripheral* node) = 0;
  // The package chosen in the system parameters, for the next device load.
  virtual void SetPendingPackage(const AnsiString& package) = 0;
  // Applies again every placed instance in use whose register values follow
  // the instruction clock, after the clock changed; the node given is left
  // out (the oscillator that changed it).
  virtual void ReapplyClockDependents(PlacedPeripheral* except) = 0;
};

// Installs the host (null removes it); returns the previous one.
DialogHost* SetDialogHost(DialogHost* host);
DialogHost* GetDialogHost();
