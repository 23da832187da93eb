#include "host/FormLookup.h"

#include <algorithm>

#include "host/Devices.h"
#include "host/Nearest.h"
#include "host/Session.h"
#include "platform/forms/Automation.h"

namespace {

const char kNotLoaded[] = "the device is not loaded yet: it loads on the first tick after start (run tick)";

}  // namespace

TForm* MainForm() { return Screen::FindForm("PXForm"); }

std::string NoDeviceReason(const Session& s) {
  if (!s.HasControl()) return "no control (run create first)";
  if (s.stopped)
    return "the plug-in was stopped, and a stopped control shows no device again: release it and create a new one";
  if (!s.started) return "the plug-in is not started (run sethost, then start): the first tick after start loads the device";
  if (!s.ticked) return kNotLoaded;
  const std::string again = ": release the control, then create, sethost, start and tick again";
  if (!s.ide.device.Selected() || s.ide.device.Name().empty())
    return "no device was chosen when the plug-in loaded (device NAME chooses one)" + again;
  if (std::string missing = DeviceMissing(s.InstallDir(), s.ide.device.Name()); !missing.empty()) return missing + again;
  return "the device " + s.ide.device.Name() + " did not load (the message above says why)";
}

bool DeviceShown(std::string& why) {
  TForm* form = MainForm();
  const Session* session = CurrentSession();
  // After a stop the form keeps what it showed, but nothing stands behind it.
  if (form && Automation::FindByName(form, "PXListBar") && !(session && session->stopped)) return true;
  why = session ? NoDeviceReason(*session) : form ? kNotLoaded : "no control (run create first)";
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
