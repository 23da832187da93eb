#pragma once
// The error and warning boxes of the device model and the calculators.
#include "platform/core/Text.h"

void showErrorBox(const AnsiString& text, const AnsiString& caption);
void showWarningBox(const AnsiString& text, const AnsiString& caption);
// The application's box with an OK button and no icon.
void showPlainBox(const AnsiString& text, const AnsiString& caption);
