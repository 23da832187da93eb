#pragma once
// The one table that chooses, for a palette entry placed on the chip, the
// configuration dialog to create, the instance name handed to it, the
// dialog's title, the icon file and whether the icon's Help item is enabled.
#include <cstdint>
#include <utility>

#include "platform/core/Text.h"

struct PlacingRow {
  // False when no row applies: the node gets no dialog, caption labels,
  // menu items or icon picture.
  bool matched = false;
  // Class of the dialog to create; empty when a row applies without one.
  AnsiString dialogClass;
  // The instance name handed to the dialog; empty when the dialog takes its
  // own (fixed, or the node's name).
  AnsiString instanceName;
  // The dialog's caption: empty leaves the dialog's own.
  AnsiString title;
  AnsiString iconFile;
  bool helpEnabled = false;
};

// caption: the palette caption (for group 50 the built-in's caption);
// deviceName: the device name of the package data.
PlacingRow ChoosePlacing(std::int32_t group, std::int32_t item, const AnsiString& caption,
                         const AnsiString& deviceName);

// The caption of a built-in peripheral (group 50): item 1 "Oscillator", item
// 2 "Interrupts and Traps", otherwise empty.
AnsiString BuiltInCaption(std::int32_t item);

// The one or two lines under an icon: words joined while a line stays below
// 12 characters; a third line's worth is cut to 10 characters and "..".
std::pair<AnsiString, AnsiString> CaptionLines(const AnsiString& caption);
