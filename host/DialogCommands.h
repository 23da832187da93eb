#pragma once
// The checks of the open dialog that the expect command offers.
#include <string>

class Session;

// The control's text, chosen item or on/off state equals the text.
bool ExpectControl(Session& session, const std::string& name, const std::string& text, std::string& why);
// The last context help asked for has this number.
bool ExpectHelp(Session& session, const std::string& number, std::string& why);
