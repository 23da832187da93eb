#pragma once
// A plain-text account of what the calculators derive for a loaded device,
// for the command line's check: for every feature instance (in the order of
// loading) each calculated register value its settings' current values
// would claim, and the display settings the calculators write, followed by
// the messages the calculations showed. It claims nothing and leaves the
// modified flag as it was. The same input gives the same bytes.
#include "platform/core/Text.h"

class Repository;

AnsiString RenderDerivedReport(Repository& repository);
