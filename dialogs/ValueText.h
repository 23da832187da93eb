#pragma once
// What the dialogs' own checks read of a setting: the display text of its
// current value.
#include "platform/core/Text.h"

class FeatureInstance;
class UserControl;

// The display text of the setting's current value; empty without one.
AnsiString CurrentValueText(const UserControl* setting);
// The same for the instance's setting of that name; false when there is no
// such setting or it has no current value.
bool CurrentValueText(const FeatureInstance* instance, const AnsiString& name, AnsiString& text);

inline bool TextContains(const AnsiString& text, const char* part) { return text.find(part) != AnsiString::npos; }
