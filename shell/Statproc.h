#pragma once
// The conflict text of a placed peripheral: one block per conflict list of
// its instance, naming the pin or register and every claimer, as written to
// the plug-in's channel of the host's output window.
#include "platform/core/Text.h"
#include "platform/forms/StdCtrls.h"

class Claimant;
class ConflictList;
class FeatureInstance;

// The claimant's instance name, "SYS" for the built-in instances.
AnsiString ClaimOwnerName(const Claimant* claimant);

void WriteConflict(const ConflictList& list, TStrings& lines);
void WritePinConflict(const ConflictList& list, TStrings& lines);
void WriteRegisterConflict(const ConflictList& list, TStrings& lines);

// Appends the blocks of every conflict list of the instance, separated by
// one empty line.
void WriteConflictLines(const FeatureInstance& instance, TStrings& lines);
