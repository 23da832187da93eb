#pragma once
// Binding dialog controls to the settings of a feature instance: a control
// is bound to the setting whose name equals the control's Name. An
// enable/disable setting drives a check box or a radio button alike. These
// functions show a setting's value in its control, copy a control's state
// back, select values by text, and report the icon state of the instance's
// placed peripheral to the workspace.
#include <cstddef>

#include "platform/core/Text.h"
#include "platform/forms/Controls.h"

class FeatureInstance;
class UserControl;
struct PlacedPeripheral;

// What the device model needs of the workspace that holds the placed
// peripherals. The workspace installs its implementation while it lives.
class PlacedPeripheralHost {
 public:
  virtual ~PlacedPeripheralHost() = default;
  // Icon states: 0 configured, 1 in conflict, 3 not in use.
  virtual void SetIconState(int state, PlacedPeripheral* node) = 0;
  // The node's palette group and item.
  virtual void GetPaletteIds(const PlacedPeripheral* node, int& group, int& item) = 0;
};

// Installs the host (null removes it); returns the previous one.
PlacedPeripheralHost* SetPlacedPeripheralHost(PlacedPeripheralHost* host);
PlacedPeripheralHost* GetPlacedPeripheralHost();

// The most characters a user can type into an edit bound to a setting: with
// every edit of a device full, its saved configuration stays well within
// what the host reads back (1 MiB).
constexpr std::size_t kLongestEditText = 255;

constexpr int kIconConfigured = 0;
constexpr int kIconInConflict = 1;
constexpr int kIconNotInUse = 3;

// Binds the control to the instance's setting of the same name and shows
// its value; a control that matches no setting is disabled (false).
bool associateControl(FeatureInstance* instance, TControl* control);
// The same for the setting of another name than the control's.
bool associateControlWith(FeatureInstance* instance, TControl* control, const AnsiString& settingName);
// Check-list rows bound to enable/disable settings: a row remembers the
// setting it was filled from (its key is the setting's name), and every way
// back from the row goes through that memory, whatever position the row has
// in its list. A setting bound to a check list is shown in, enabled with,
// and written back from its own row.
//
// Adds a row for the instance's setting of that name: checked when its
// current value is "enable", enabled as the setting is; the setting is bound
// to the list. No row when the instance has no such setting. Returns the
// row's index, or -1.
int addCheckListRow(FeatureInstance* instance, TCheckListBox* list, const AnsiString& settingName,
                    const AnsiString& text);
// Writes every row of the list back, in row order, into the setting it was
// filled from, enabled or not: "enable" when checked, else "disable". A
// setting without that value keeps its value; a row whose setting the
// instance lacks is reported ("UserControl <name> not found.").
void updateValuesFromCheckList(FeatureInstance* instance, TCheckListBox* list);

// Shows the setting's value in the control.
void setControlFromValue(TControl* control, UserControl* setting);
// Shows a changed value of the setting in its bound control, wherever it
// stands; a value the control cannot show leaves it as it is, silently.
void refreshBoundControl(UserControl* setting);
// Copies the bound control's state into an enabled setting; an edit text
// that the setting's rule refuses is reported and replaced in the edit by
// the setting's text.
void updateValueFromControl(UserControl* setting);
// Selects the value shown as (combo box) or named (check box) text and
// applies the setting.
void setEnumerationValue(UserControl* setting, const AnsiString& text);
// Sets the setting's enabled flag and its bound control's Enabled.
void setControlEnabled(UserControl* setting, bool flag);
// Shows 3 (not in use), 1 (in conflict) or 0 (configured) on the
// instance's placed peripheral; nothing for an instance that is not placed.
void UpdatePlacedIcon(FeatureInstance* instance);
// The placed peripheral's palette group and item, written to the outputs
// given; false without an instance or a placed peripheral.
bool getPlacedPeripheralIds(FeatureInstance* instance, int* group, int* item);
