#pragma once
// The DSP-family flag: set by InstallBuiltIns from the loaded device's name
// and read by the built-in features and the calculators, where it selects
// the family's constants. It keeps its value until the next installation.

bool IsDspFamily();
void SetDspFamily(bool dsp);
