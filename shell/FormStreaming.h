#pragma once
// The framework's part of the control's persisted stream: the form's own
// properties (position, size, caption, colour, flags; no child components).
//
// Format, every string a 32-bit little-endian length and its bytes:
//   the 4 bytes "TPF0";
//   the class name ("TPXForm") and the component name of the form;
//   property records: a name and its value as text (integers in decimal,
//   flags "True" or "False"), in a fixed order;
//   an empty name ending the records.
// A reader accepts exactly that: the signature, the class name, known
// property names each at most once, values that parse strictly, and the end
// record. Nothing is applied to the form unless all of it was read.
#include "platform/core/Result.h"
#include "platform/core/Stream.h"

class TForm;

HRESULT WriteFormProperties(Stream& stream, const TForm& form, const char* className);
// S_OK when the whole part was read and applied; E_FAIL for a part that is
// not well-formed; the failing read's result (S_FALSE mapped to E_FAIL)
// when the stream ends early.
HRESULT ReadFormProperties(Stream& stream, TForm& form, const char* className);
