#pragma once
// A plain-text account of a loaded device for the command line's check: the
// device's identity, family and package, the counts of what was loaded,
// every feature instance with its settings, and every message the load
// showed. The same input gives the same bytes.
#include <vector>

#include "platform/core/MessageBox.h"
#include "platform/core/Text.h"

class Repository;

AnsiString RenderDeviceReport(Repository& repository, const std::vector<MessageRecord>& messages);

// The claims of the instances' settings whose constant does not fit the
// register field it is claimed for, each said once, in instance and setting
// order: an applied claim sets the field's bits of it only.
std::vector<AnsiString> ClaimsThatDoNotFit(const Repository& repository);
