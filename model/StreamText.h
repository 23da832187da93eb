#pragma once
// One string of the project stream: a 32-bit little-endian length followed
// by that many 8-bit characters, no terminator.
#include "platform/core/Result.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"

// Writes the length, then (only when that succeeded) the bytes; the result
// of the last write made.
HRESULT WriteString(Stream& stream, const AnsiString& text);
// S_OK when the whole string was read. A length the stream cannot hold,
// or a stream that ends early, gives S_FALSE; a failing read gives its
// result; the text is unchanged when the length itself cannot be read.
HRESULT ReadString(Stream& stream, AnsiString& text);
