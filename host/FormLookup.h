#pragma once
// Finding the plug-in's forms and the icons on its chip as a person sees
// them, for the commands of more than one file.
#include <string>
#include <vector>

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"

class Session;

// The plug-in's main form, null before it exists.
TForm* MainForm();
// Why the session's control shows no device, and what to do.
std::string NoDeviceReason(const Session& session);
// Whether the first load has filled the main form (its palette exists);
// when not, false with the reason and what to do in why.
bool DeviceShown(std::string& why);
// The placed icons on the chip panel in placing order: the images with a
// caption hint and a pop-up menu.
std::vector<TImage*> PlacedIcons();
// The placed icon with this caption; null with why (the icons there are)
// otherwise.
TImage* FoundIcon(const std::string& caption, std::string& why);
// The placed icon with this caption that a person sees; null with why
// (the icons there are, or how to bring it into view) otherwise.
TImage* ShownIcon(const std::string& caption, std::string& why);
