#pragma once
// Numbers read out of the display texts of list values with the platform's
// regular expressions. Each gives the digits it finds as a number, and none
// when the text does not hold them.
#include <optional>

#include "platform/core/Text.h"

std::optional<int> TrailingNumber(const AnsiString& text);  // "[0-9]+$"
std::optional<int> LeadingNumber(const AnsiString& text);   // "^[0-9]+"
std::optional<int> ParenNumber(const AnsiString& text);     // "[(][0-9]+", the digits after "("
// The digits before "Fcy" ("[0-9]+Fcy"); 1.0 when there are none.
double FcyMultiple(const AnsiString& text);
