#pragma once
// Finding the plug-in's forms and the icons on its chip as a person sees
// them, for the commands of more than one file.
#include <string>
#include <vector>

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"

// The plug-in's main form, null before it exists.
TForm* MainForm();
// The placed icons on the chip panel: the images with a caption hint and
// a pop-up menu.
std::vector<TImage*> PlacedIcons();
// The placed icon with this caption, null when none.
TImage* PlacedIcon(const std::string& caption);
