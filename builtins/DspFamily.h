#pragma once
// The DSP-family flag: set by InstallBuiltIns from the loaded device's name
// (and when a Repository is filled with a prepared device) and read by the
// built-in features and the calculators, where it selects the family's
// constants. It keeps its value until it is set again.

class Repository;

bool IsDspFamily();
void SetDspFamily(bool dsp);
// Sets the flag from the name of the device the Repository holds.
void SetDspFamilyOf(Repository& repository);
