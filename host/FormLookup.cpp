#include "host/FormLookup.h"

#include <algorithm>

#include "host/Nearest.h"
#include "platform/forms/Automation.h"

TForm* MainForm() { return Screen::FindForm("PXForm"); }

bool DeviceShown(std::string& why) {
  TForm* form = MainForm();
  if (!form) why = "no control (run create first)";
  else if (!Automation::FindByName(form, "PXListBar"))
    why = "the device is not loaded yet: it loads on the first tick after start (run tick)";
  else
    return true;
  return false;
}

std::vector<TImage*> PlacedIcons() {
  std::vector<TImage*> icons;
  TForm* form = MainForm();
  auto* panel = form ? dynamic_cast<TControl*>(Automation::FindByName(form, "ChipPanel")) : nullptr;
  if (panel)
    for (int i = 0; i < panel->ControlCount(); ++i)
      if (auto* image = dynamic_cast<TImage*>(panel->Controls(i)); image && !image->Hint.empty() && image->PopupMenu)
        icons.push_back(image);
  return icons;
}

TImage* FoundIcon(const std::string& caption, std::string& why) {
  if (!DeviceShown(why)) return nullptr;
  std::vector<std::string> captions;
  for (TImage* icon : PlacedIcons()) {
    if (icon->Hint == caption) return icon;
    captions.push_back(icon->Hint);
  }
  why = "no icon " + caption + NamesThereAre(caption, captions, "icons");
  return nullptr;
}

TImage* ShownIcon(const std::string& caption, std::string& why) {
  TImage* icon = FoundIcon(caption, why);
  if (!icon || icon->Visible) return icon;
  const std::vector<TImage*> icons = PlacedIcons();
  auto at = std::find(icons.begin(), icons.end(), icon);
  // The zoom view hides every icon; else the icon area shows a page of
  // them, and the hidden icon stands before or after the page shown.
  if (Automation::FindByName(MainForm(), "ZoomBox")) {
    why = "the icon " + caption + " is not shown while the zoom view is open (zoom close)";
    return nullptr;
  }
  auto firstShown = std::find_if(icons.begin(), icons.end(), [](const TImage* icon) { return icon->Visible; });
  why = "the icon " + caption + " is on another page of the icon area (" +
        (at < firstShown ? "page up" : "page down") + ")";
  return nullptr;
}
