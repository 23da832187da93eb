#include "host/FormLookup.h"

#include "platform/forms/Automation.h"

TForm* MainForm() { return Screen::FindForm("PXForm"); }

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

TImage* PlacedIcon(const std::string& caption) {
  for (TImage* icon : PlacedIcons())
    if (icon->Hint == caption) return icon;
  return nullptr;
}
