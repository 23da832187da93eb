#pragma once
// The node of one peripheral placed on the chip. The workspace makes and
// owns it; its configuration dialog keeps it for the dialog's whole life
// and sets its instance link.
#include <cstdint>

#include "platform/core/Text.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"

class FeatureInstance;

// One peripheral placed on the chip.
struct PlacedPeripheral {
  std::uint8_t zoomOpen = 0;
  std::int32_t group = 0;
  std::int32_t item = 0;
  std::int32_t index = 0;
  std::int32_t slot = 0;
  AnsiString name;  // the caption, at most 39 characters
  AnsiString iconPath;
  TLabel* label1 = nullptr;
  TLabel* label2 = nullptr;
  TImage* icon = nullptr;
  TImage* zoomImage = nullptr;
  TMenuItem* defaultItem = nullptr;
  TForm* dialog = nullptr;
  FeatureInstance* fi = nullptr;
  std::uint8_t state = 0;      // 1 shown, 2 to be removed, 3 hidden, 4 zoom box clicked
  std::uint8_t iconState = 0;  // 3 not configured, 0 configured, 1 in conflict
  PlacedPeripheral* next = nullptr;
  PlacedPeripheral* prev = nullptr;
  TMenuItem* configureItem = nullptr;
  TMenuItem* errorItem = nullptr;
  // The colour the icon's status region was filled with, clNone when the
  // picture has been drawn since: the same fill again gives the same pixels.
  TColor statusFill = clNone;
};

constexpr std::uint8_t kNodeShown = 1;
constexpr std::uint8_t kNodeMarked = 2;
constexpr std::uint8_t kNodeHidden = 3;
constexpr std::uint8_t kNodeZoomClosed = 4;
