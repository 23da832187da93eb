#pragma once
// The configuration in the host project's stream: the framework's part
// (the form's own properties) followed by the plug-in's strings: device
// name, package, the three range names, one record per placed peripheral
// (instance name, palette group and item, in use, setting names and
// values, "<<done>>"), and "<<DONE INSTANCES>>".
#include <cstdint>

#include "platform/core/Result.h"
#include "platform/core/Stream.h"
#include "platform/core/Text.h"

class FeatureInstance;
class Repository;
class TPXForm;

extern const char* const kDoneInstances;  // "<<DONE INSTANCES>>"

// The whole stream. A failed write ends the save with its result.
HRESULT SaveForm(Stream& stream, TPXForm& form, bool clearDirty);
// The whole stream. S_OK with request 7 set when the configuration was
// restored, S_OK with the request code unchanged when it was saved for
// another device; any other outcome is a failure code, never S_FALSE, and
// leaves the form as a fresh control's form: a new empty Repository, no
// restore list and the first load pending. When the configuration was not
// taken (another device's, or unreadable), a message box says why and that
// the project keeps it, and kept is set.
HRESULT LoadForm(Stream& stream, TPXForm& form, bool& kept);

// The walks.
HRESULT saveConfiguration(Stream& stream, TPXForm& form, bool clearDirty);
HRESULT saveInstances(Stream& stream, TPXForm& form, bool clearDirty);
HRESULT writePaletteIds(Stream& stream, FeatureInstance* instance);
// The plug-in's part; a read that ends early gives S_FALSE. The problem
// receives the words for a configuration that is not used although it was
// read (another device's) or whose device could not be loaded.
HRESULT loadConfiguration(Stream& stream, TPXForm& form, AnsiString& problem);
HRESULT reloadDevice(Repository* repository, const AnsiString& device, const AnsiString& package);
HRESULT loadInstances(Stream& stream, Repository* repository, TPXForm& form, AnsiString& problem);
// Both numbers must be plain signed decimal text.
HRESULT readPaletteIds(Stream& stream, std::int32_t& group, std::int32_t& item);
